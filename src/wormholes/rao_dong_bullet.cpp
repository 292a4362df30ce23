/*
 * Turns what enters the hole by Angle() degrees and can lower the accuracy of the characters it
 * hits. OnEnable gives each launch a fresh number, by which Turned and Remember recognise objects
 * already deflected. FixedUpdate sets the bonus angle that Active then reads through Angle().
 */
#include "wormholes/rao_dong_bullet.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "buffs/buff_pool.h"
#include "buffs/buff_system.h"
#include "buffs/rao_dong_buff.h"
#include "characters/chara_base.h"
#include "characters/enemy_roster.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "wormholes/i_wormhole_ship.h"

namespace rift {

void RaoDongBullet::OnEnable() {
  WormholeBulletBase::OnEnable();
  // The hole is pooled and enabled again for each launch; without this clearing, LowerAccuracy
  // would be added once more each time.
  OnHitChara().Clear();
  OnHitChara().Add([this](CharaBase* chara) { LowerAccuracy(chara); });
  usedIWE_.Clear();
  static std::uint64_t launches = 0;
  launch_ = ++launches;
}

// The object's note has room for one launch only, so a second hole overwrites it; the set still
// answers for the first hole.
bool RaoDongBullet::Turned(const IWormholeEffectable& e) const {
  return e.deflectedByLaunch == launch_ || usedIWE_.Contains(&e);
}

void RaoDongBullet::Remember(IWormholeEffectable& e) {
  if (e.deflectedByLaunch == launch_) return;  // in the set already
  usedIWE_.Insert(&e);
  e.deflectedByLaunch = launch_;
}

void RaoDongBullet::LowerAccuracy(CharaBase* chara) {
  if (JingDuBuffDownValue <= 0 || !chara) return;
  GetSystem<BuffSystem>()->Add(
      MakeBuff<RaoDongBuff>(*chara, static_cast<float>(JingDuBuffDownValue), kJingDuDownSeconds));
}

void RaoDongBullet::FixedUpdate() {
  WormholeBulletBase::FixedUpdate();
  if (RaoDong_RangeWithPlayerAngleDouble <= 0.f) return;
  IWormholeShip* ship = IWormholeShip::Current();
  const bool near = ship && Vector2::Distance(transform()->position(), ship->ShipCharacter().transform()->position()) <=
                                RaoDong_RangeWithPlayerAngleDouble;
  tempAngle = near ? angle : 0.f;
}

bool RaoDongBullet::Active(Collider2D* collision) {
  GameObject* object = collision->gameObject();
  IWormholeEffectable* effectable = PartsOf(collision).effectable;
  // A hole of infinite life skips this refusal and turns the same object at each entry.
  if (effectable && Turned(*effectable) && !std::isinf(MaxFlyTime())) return false;
  if (effectable) Remember(*effectable);

  Transform* moved = object->transform();
  const Vector2 pos = moved->position();
  float side = transform()->InverseTransformPoint(pos).x;
  const float a = Angle();
  if (RaoDong_FirstFewAimClosedEnemy > 0) {
    // Spent even when no enemy is found; the turn then goes by the object's side of the hole.
    --RaoDong_FirstFewAimClosedEnemy;
    float toward = 0.f;
    IEnemyRoster* roster = IEnemyRoster::Current();
    if (roster && roster->GetClosedEnemyInAngle(pos, moved->up(), a, toward, kAimRadius)) {
      moved->Rotate(toward);
      return true;
    }
  } else if (IWormholeShip* ship = IWormholeShip::Current()) {
    // Which side of the bullet the player is on: turning away from it.
    side = moved->InverseTransformPoint(ship->ShipCharacter().transform()->position()).x;
  }
  // With angle 30 and the player near, a is 60: a side above 0 turns by +60, zero or less by -60.
  moved->Rotate(side > 0.f ? a : -a);
  return true;
}

void RaoDongBullet::ResetWormhole() {
  WormholeBulletBase::ResetWormhole();
  tempAngle = 0.f;
  JingDuBuffDownValue = 0;
}

}  // namespace rift
