#pragma once
// ShunYiBullet (瞬移, teleport): one hole of a linked pair that stands where
// it was placed. Whatever enters one hole (bullets, enemies, the ship) is
// moved to the other, keeping its offset from the hole and its heading.
// Nothing loops: a teleported bullet is immune to every wormhole for the
// rest of its life, and a teleported character is marked as handled by the
// partner, so it is not sent straight back. A jump that would land outside
// the arena or on an obstacle does not happen.
#include "platform/object.h"
#include "wormholes/wormhole_bullet_base.h"

namespace rift {

class SpeedUpZone;

class ShunYiBullet : public WormholeBulletBase {
 public:
  static constexpr float kJingDuSeconds = 5.f;

  bool isImmunityFriendBullet = false;  // template
  float speedUpPct = 0.f;               // template
  float jingDuUpPct = 0.f;
  Handle<rift::SpeedUpZone> SpeedUpZone;
  float shunYi_FirstEffctByFriendCDreducePct = 0.f;
  // Copied at launch; no rule of the hole reads them.
  float shunYi_MaxShunYiDistance = 0.f;
  bool shunYi_isPlaceShunYi2Sides = false;

  ShunYiBullet* Connected() const { return connected_.get(); }
  // Links this hole and `hole` both ways.
  void Connected(ShunYiBullet* hole);
  // Sets only this hole's partner.
  void Partner(ShunYiBullet* hole) { connected_ = hole; }
  WormholeBulletBase* PairPartner() const override { return Connected(); }

  bool Active(Collider2D* collision) override;

  // Whether an object reaching `radius` around it may arrive at `point`:
  // its centre inside the arena and nothing of it on an obstacle.
  static bool SafeLanding(Vector2 point, float radius);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Teleport holes stay where they were placed.
  void Move() override {}

 private:
  // The accuracy bonus for the ship passing through.
  void RaiseAccuracy(CharaBase* chara);

  Handle<ShunYiBullet> connected_;
};

}  // namespace rift
