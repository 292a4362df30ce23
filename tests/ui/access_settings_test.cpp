// The controls and comfort page: each choice is stored, survives a restart
// through the stored settings, and takes effect (the dead zone on the pad,
// the flash's strength and the hitbox on the ship, the text size on labels).
#include <gtest/gtest.h>

#include "combat/player_hit_feedback.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "shell_fixture.h"
#include "ui/access_settings.h"
#include "ui/seting.h"
#include "weapons/colour_palettes.h"

namespace rift::testing {
namespace {

// Drives the page through its own calls and then reads the result where it takes effect: the
// input, the label scale, the palette and the ship.
class AccessSettingsTest : public ShellTest {
 protected:
  // The text scale and the palette are set without any object, so they outlive a test's world;
  // unless they go back to 1 and Standard here, the next test in this binary starts with the last
  // one's choices.
  void TearDown() override {
    Text::scale(1.f);
    ActivePalette(PaletteKind::Standard);
    ShellTest::TearDown();
  }
  // Consent is recorded before Home() so that the privacy screen does not stand in the way.
  // front() needs a Seting to exist by then, hence the order.
  AccessSetings* OpenPage() {
    Record()->isAgreeYinSi = true;
    Home();
    Seting* seting = world.FindObjectsOfType<Seting>(true).front();
    seting->Open();
    Tap(ButtonOf("access.open"));
    return Find<AccessSetings>();
  }
};

TEST_F(AccessSettingsTest, ChoicesAreStoredAndComeBackAtTheNextStart) {
  AccessSetings* page = OpenPage();
  ASSERT_NE(page, nullptr) << "the settings screen opens the page";
  page->SetPercent(AccessSetings::DeadZone, 0.35f);
  page->SetPercent(AccessSetings::Shake, 0.f);
  page->SetPercent(AccessSetings::Flash, 0.5f);
  page->ToggleHitbox();
  page->NextTextSize();
  page->NextTextSize();
  page->NextPalette();
  EXPECT_NEAR(world.input().padDeadZone(), 0.35f, 1e-6f);
  EXPECT_FLOAT_EQ(Text::scale(), 1.5f);
  page->Close();

  // A fresh program reads them back from the store.
  PlayerSettings::Current() = {};
  // Clearing the live values and reading into a new InputState leaves the store as the one source
  // of 0.35, 0.5 and 1.5; otherwise what the page had just set would satisfy the checks below.
  Text::scale(1.f);
  ActivePalette(PaletteKind::Standard);
  InputState input;
  ApplyAccessSettings(UserSettings(&SaveStore::Current()), input);
  EXPECT_NEAR(input.padDeadZone(), 0.35f, 1e-6f);
  EXPECT_EQ(PlayerSettings::Current().shakeStrength, 0.f);
  EXPECT_NEAR(PlayerSettings::Current().flashStrength, 0.5f, 1e-6f);
  EXPECT_TRUE(PlayerSettings::Current().showHitbox);
  EXPECT_FLOAT_EQ(Text::scale(), 1.5f);
  EXPECT_EQ(ActivePalette(), PaletteKind::Protanopia);

  // The limit applies to the value in use: 1 would swallow the whole stick, so 0.9 arrives.
  page->SetPercent(AccessSetings::DeadZone, 1.f);
  EXPECT_FLOAT_EQ(world.input().padDeadZone(), 0.9f) << "a stick keeps some travel";
}

TEST_F(AccessSettingsTest, TheFlashFollowsItsStrengthAndTheHitboxIsTheCollider) {
  PlayerSettings::Current().flashStrength = 0.5f;
  PlayerSettings::Current().showHitbox = true;
  Record()->isAgreeYinSi = true;
  Home();
  StartRun();
  Player* ship = Player::instance.get();
  ASSERT_NE(ship, nullptr);
  auto* feedback = ship->gameObject()->GetComponent<PlayerHitFeedback>();
  ASSERT_NE(feedback, nullptr);
  feedback->OnHit();
  EXPECT_NEAR(feedback->flashAlpha(), PlayerHitFeedback::kFlashAlpha * 0.5f, 1e-5f);

  Transform* mark = nullptr;
  // Looks at direct children of the ship; a mark nested deeper would not be found.
  for (Transform* child : ship->transform()->children())
    if (child->gameObject()->name() == "Hitbox") mark = child;
  ASSERT_NE(mark, nullptr) << "the hitbox is drawn";
  const ColliderDesc& shape = ship->gameObject()->GetComponent<Collider2D>()->desc();
  // The sprite is sized by diameter and the collider by radius: a radius of 0.25 has to give a
  // mark 0.5 wide.
  EXPECT_NEAR(mark->gameObject()->GetComponent<SpriteRenderer>()->size().x, shape.radius * 2.f, 1e-6f);
}

}  // namespace
}  // namespace rift::testing
