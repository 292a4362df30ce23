/*
 * Turns a wormhole bullet type and its template into a component on the given object. AddKind
 * picks the class, copies in the template values that class takes and sets its colour.
 * AddWormholeClass then adds the pair link where the kind calls for one and hands the component
 * back as a plain BulletBase. The four ordinary bullet types add nothing and give null.
 */
#include "wormholes/wormhole_classes.h"

#include "frame/data_bounds.h"
#include "platform/game_object.h"
#include "weapons/template_reader.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/wormhole_link.h"
#include "wormholes/yan_mie_bullet.h"

namespace rift {
namespace {

// Each kind's colour, taken from the brightest line of its sprite.
constexpr Color kDeflectColor{0.75f, 0.55f, 1.f, 1.f};
constexpr Color kReboundColor{0.56f, 0.94f, 1.f, 1.f};
constexpr Color kAnnihilateColor{1.f, 0.48f, 0.6f, 1.f};
constexpr Color kTeleportColor{0.36f, 1.f, 0.77f, 1.f};

WormholeBulletBase* AddKind(GameObject& object, BulletType type, const TemplateReader& r) {
  switch (type) {
    case BulletType::扰动: {
      auto* w = object.AddComponent<RaoDongBullet>();
      w->kindColor = kDeflectColor;
      return w;
    }
    case BulletType::反弹: {
      auto* w = object.AddComponent<FanTanBullet>();
      // A key the template lacks leaves the member at its class default, here and in the cases
      // below.
      if (r.Has("PlayerAtkUpBuffV")) w->PlayerAtkUpBuffV = r.NonNegativeFloat("PlayerAtkUpBuffV");
      if (r.Has("InfiniteInShortTime"))
        w->InfiniteInShortTime = r.FloatIn("InfiniteInShortTime", 0.f, DataBounds::kSeconds);
      w->kindColor = kReboundColor;
      return w;
    }
    case BulletType::消除: {
      auto* w = object.AddComponent<YanMieBullet>();
      if (r.Has("isBlack")) w->isBlack = r.Bool("isBlack");
      // Left at its default of 0 when absent, which keeps YanMieBullet::Active from ever feeding a
      // bomb zone.
      if (r.Has("CreateBombAtkUpPct")) w->CreateBombAtkUpPct = r.NonNegativeFloat("CreateBombAtkUpPct");
      w->kindColor = kAnnihilateColor;
      return w;
    }
    case BulletType::瞬移: {
      auto* w = object.AddComponent<ShunYiBullet>();
      if (r.Has("isImmunityFriendBullet")) w->isImmunityFriendBullet = r.Bool("isImmunityFriendBullet");
      if (r.Has("speedUpPct")) w->speedUpPct = r.Float("speedUpPct");
      w->kindColor = kTeleportColor;
      return w;
    }
    // Listed without a default label, so a compiler that warns about unhandled enumerators can
    // point out a type added later.
    case BulletType::普通弹:
    case BulletType::导弹:
    case BulletType::加强弹:
    case BulletType::炸弹: break;
  }
  return nullptr;
}

}  // namespace

BulletBase* AddWormholeClass(GameObject& object, BulletType type, const TemplateReader& reader) {
  WormholeBulletBase* wormhole = AddKind(object, type, reader);
  // The null test skips the ordinary types; 扰动 and 反弹 get their class and colour but no link.
  if (wormhole && (type == BulletType::消除 || type == BulletType::瞬移)) object.AddComponent<WormholeLink>();
  return wormhole;
}

}  // namespace rift
