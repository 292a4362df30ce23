#pragma once
// The homing missile. A player's missile looks for the nearest enemy within
// 10 units inside its guidance cone and steers at it; an enemy's missile
// chases the ship. Each step it turns toward the target at a rate equal to
// the bearing (between 10 and 90 degrees per second) while the bearing is
// inside the cone, then flies on along its heading. A player's missile
// whose target leaves the cone lets it go and searches again; an enemy's
// keeps the ship and flies straight until the ship is back in the cone.
#include "platform/object.h"
#include "weapons/bullet_base.h"

namespace rift {

class GameObject;

class MissileBullet : public BulletBase {
 public:
  // The search distance the missile declares; the search itself reaches
  // kSearchRadius.
  static constexpr float DistanceToGetEnemy = 5.f;
  // How far a player's missile looks for an enemy.
  static constexpr float kSearchRadius = 10.f;
  // Turn rate limits, degrees per second.
  static constexpr float kMinTurnRate = 10.f;
  static constexpr float kMaxTurnRate = 90.f;

  Handle<GameObject> target;  // what it steers at; a destroyed target counts as none
  Vector2 vlook, localTargetPos;  // no step reads them
  int daoHangAngleZ = 30;     // half-angle of the guidance cone, degrees
  float curAngle = 0.f;       // signed bearing of the target in the last step
  float absAngle = 0.f;

 protected:
  void Move() override;

 private:
  void Steer(GameObject& chased);
  void Search();
};

}  // namespace rift
