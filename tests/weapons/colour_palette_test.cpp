// Colour-blind palettes: each deficiency simulated on its own palette keeps
// the ship's and the enemies' bullets, pickups and the four wormhole kinds
// apart; and shots are dressed for their side, by shape as well as colour.
//
// The simulation is Machado, Oliveira and Fernandes (2009), "A
// Physiologically-based Model for Simulation of Color Vision Deficiency",
// severity 1.0 (full dichromacy), applied to linear RGB; distances are CIE76
// Delta E in CIELAB (D65). 30 is well past "clearly different" (about 10),
// so the pairs stay apart on a dim phone screen too.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "fire_fixture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/colour_palettes.h"
#include "weapons/player_weapon.h"

namespace rift::testing::fire {
namespace {

constexpr float kMinDeltaE = 30.f;

using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

struct Lab {
  double l, a, b;
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Lab Seen(Color colour, const Matrix& m) {
  const double in[3] = {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
  double rgb[3];
  for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE(Color p, Color q, const Matrix& m) {
  const Lab a = Seen(p, m), b = Seen(q, m);
  return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

TEST(ColourPaletteTest, EachPaletteKeepsItsPairsApartForTheEyesItIsFor) {
  struct Case {
    PaletteKind palette;
    const Matrix* vision;
    const char* name;
  };
  const Case cases[] = {{PaletteKind::Standard, &kNormal, "standard, normal vision"},
                        {PaletteKind::Protanopia, &kProtanopia, "protanopia"},
                        {PaletteKind::Deuteranopia, &kDeuteranopia, "deuteranopia"},
                        {PaletteKind::Tritanopia, &kTritanopia, "tritanopia"}};
  for (const Case& c : cases) {
    const ColourPalette& p = Palette(c.palette);
    EXPECT_GE(DeltaE(p.friendlyBullet, p.hostileBullet, *c.vision), kMinDeltaE) << c.name << ": ship vs enemy bullets";
    EXPECT_GE(DeltaE(p.pickup, p.hostileBullet, *c.vision), kMinDeltaE) << c.name << ": pickup vs enemy bullets";
    EXPECT_GE(DeltaE(p.pickup, p.friendlyBullet, *c.vision), kMinDeltaE) << c.name << ": pickup vs ship bullets";
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j)
        EXPECT_GE(DeltaE(p.wormholes[i], p.wormholes[j], *c.vision), kMinDeltaE)
            << c.name << ": wormholes " << kWormholeColourNames[i] << " vs " << kWormholeColourNames[j];
  }
  // The simulation itself: protanopia and deuteranopia fold red onto green.
  EXPECT_LT(DeltaE(Color{0.8f, 0.4f, 0.f, 1.f}, Color{0.55f, 0.5f, 0.f, 1.f}, kDeuteranopia),
            DeltaE(Color{0.8f, 0.4f, 0.f, 1.f}, Color{0.55f, 0.5f, 0.f, 1.f}, kNormal) / 2);
}

TEST(ColourPaletteTest, StoredNamesComeBackAndAnUnknownOneIsStandard) {
  for (int i = 0; i < static_cast<int>(PaletteKind::Count); ++i) {
    const auto kind = static_cast<PaletteKind>(i);
    EXPECT_EQ(PaletteByName(Palette(kind).name), kind);
  }
  EXPECT_EQ(PaletteByName("sepia"), PaletteKind::Standard);
}

class ShotDressTest : public FireTest {
 protected:
  void TearDown() override {
    ActivePalette(PaletteKind::Standard);
    FireTest::TearDown();
  }
  static const SpriteRenderer& Look(const BulletBase& b) { return *b.gameObject()->GetComponent<SpriteRenderer>(); }
};

TEST_F(ShotDressTest, EnemyShotsAreHollowDiamondsAndAPooledShotGetsItsOwnLookBack) {
  ActivePalette(PaletteKind::Tritanopia);
  auto* enemy = Gun(WeaponType::持久炮, BulletType::普通弹, FireMode::并行, 1);
  BulletBase* shot = Shoot(*enemy)[0];
  EXPECT_EQ(Look(*shot).sprite(), SpriteLibrary::Instance().Get(BulletBase::kHostileSprite));
  EXPECT_EQ(Look(*shot).color(), Palette(PaletteKind::Tritanopia).hostileBullet);

  shot->gameObject()->SetActive(false);  // back to the pool, to be fired by the ship next
  auto* ship = Gun<PlayerWeapon>(WeaponType::持久炮, BulletType::普通弹, FireMode::并行, 1, "player");
  BulletBase* own = Shoot(*ship)[0];
  EXPECT_EQ(own, shot) << "the pool hands the same bullet out again";
  EXPECT_NE(Look(*own).sprite(), SpriteLibrary::Instance().Get(BulletBase::kHostileSprite));
  EXPECT_NE(Look(*own).color(), Palette(PaletteKind::Tritanopia).hostileBullet);
}

}  // namespace
}  // namespace rift::testing::fire
