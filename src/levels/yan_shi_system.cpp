/*
 * Runs the wormhole showcase with local scale as its record of which kind is visible. Start gives
 * the holes endless limits, links the pairs and matches colliders to scales; Update counts time,
 * and Switch passes visibility from one kind to the next.
 */
#include "levels/yan_shi_system.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/time.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/yan_mie_bullet.h"

namespace rift {
namespace {

bool Approximately(Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 1e-5f; }

}  // namespace

bool YanShiSystem::Shown(const WormholeBulletBase* hole) {
  return hole && Approximately(hole->transform()->localScale(), {1.f, 1.f});
}

void YanShiSystem::Show(WormholeBulletBase* hole, bool shown) {
  if (!hole) return;
  hole->transform()->localScale(shown ? Vector2{1.f, 1.f} : Vector2{0.f, 0.f});
  if (Collider2D* collider = hole->gameObject()->GetComponent<Collider2D>()) collider->enabled(shown);
}

void YanShiSystem::Start() {
  WormholeBulletBase* all[] = {raoDong, fanTan, yanMie, yanMie2, shunYi, shunYi2};
  for (WormholeBulletBase* hole : all) {
    if (!hole) continue;
    hole->MaxEffect = WormholeBulletBase::kInfinity;
    hole->basicMaxFlytime = WormholeBulletBase::kInfinity;
    hole->Init(hole->WeaponType(), static_cast<float>(hole->InitAtkValue()), hole->OwnerType(), BulletBase::TagOnlyBullet);
    // A hole that starts hidden touches nothing either.
    Show(hole, Shown(hole));
  }
  if (raoDong) raoDong->angle = kDeflectAngle;
  // The teleport pair is linked both ways, but only shunYi leads; with either hole unset, neither
  // gets a partner here.
  if (shunYi && shunYi2) {
    shunYi2->Partner(shunYi);
    shunYi->Partner(shunYi2);
    shunYi->linkLeader = true;
  }
  if (yanMie) yanMie->Connected(yanMie2);
}

void YanShiSystem::Update() {
  if (isPauseChange) return;
  timer += Time::deltaTime();
  if (timer > kSwitchSeconds) {
    // The overshoot is dropped: at 10.02 s the timer restarts from 0, not from 0.02.
    timer = 0.f;
    Switch();
  }
}

// Acts on the first kind found shown in this order, testing only the first hole of a pair. When
// none is shown nothing changes, so the cycle needs one kind visible from the start.
void YanShiSystem::Switch() {
  if (Shown(raoDong)) {
    Show(raoDong, false);
    Show(shunYi, true);
    Show(shunYi2, true);
  } else if (Shown(shunYi)) {
    Show(shunYi, false);
    Show(shunYi2, false);
    Show(fanTan, true);
  } else if (Shown(fanTan)) {
    Show(fanTan, false);
    Show(yanMie, true);
    Show(yanMie2, true);
  } else if (Shown(yanMie)) {
    Show(yanMie, false);
    Show(yanMie2, false);
    Show(raoDong, true);
  }
}

}  // namespace rift
