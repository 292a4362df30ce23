/*
 * Each step either turns toward the held target or looks for one, then advances, so a missile
 * without a target still flies on. The target handle links the two halves: Search fills it and
 * Steer may empty it.
 */
#include "weapons/missile_bullet.h"

#include <cmath>

#include "characters/chara_base.h"
#include "characters/enemy_roster.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "weapons/player_ship.h"

namespace rift {

void MissileBullet::Move() {
  // A target found now is first steered at in the next step.
  if (GameObject* chased = target.get()) Steer(*chased);
  else Search();
  MoveForward();
}

void MissileBullet::Steer(GameObject& chased) {
  const Vector2 toTarget = chased.transform()->position() - transform()->position();
  const float bearing = Vector2::SignedAngle(transform()->up(), toTarget);
  curAngle = bearing;
  absAngle = std::fabs(bearing);
  if (bearing != 0.f && absAngle <= static_cast<float>(daoHangAngleZ)) {
    // The rate follows the bearing within limits: at -20 degrees it turns at 20 per second toward
    // the negative side, and at 4 it is raised to 10.
    const float rate = Mathf::Clamp(absAngle, kMinTurnRate, kMaxTurnRate);
    transform()->Rotate((bearing > 0.f ? rate : -rate) * Time::fixedDeltaTime());
  } else if (OwnerType() == CharaType::player) {
    target.reset();
  }
}

void MissileBullet::Search() {
  if (OwnerType() == CharaType::player) {
    IEnemyRoster* levels = IEnemyRoster::Current();
    // Without a roster the target stays empty and the search is repeated next step.
    if (!levels) return;
    float bearing = 0.f;
    Transform* found = levels->GetClosedEnemyInAngle(transform()->position(), transform()->up(),
                                                     static_cast<float>(daoHangAngleZ), bearing, kSearchRadius);
    target = found ? found->gameObject() : nullptr;
  } else if (CharaBase* ship = PlayerShip::Find(world())) {
    target = ship->gameObject();
  }
}

}  // namespace rift
