/*
 * Keeps one shared list of the enabled obstacles, so Covers can test a point against all of them,
 * while each one turns and takes the bullets that touch it out of play. The list holds raw
 * pointers, so an obstacle must leave it on disable and on destruction alike.
 */
#include "weapons/zhang_ai_wu.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/random.h"
#include "platform/time.h"
#include "weapons/bullet_base.h"
#include "weapons/pool_mgr.h"

namespace rift {

void ZhangAiWu::Start() {
  float scale = Random::Range(0.3f, 1.f);
  transform()->localScale({scale, scale});
  collider2D1 = gameObject()->GetComponent<Collider2D>();
}

void ZhangAiWu::OnEnable() { live_.push_back(this); }

void ZhangAiWu::OnDisable() { Forget(); }

void ZhangAiWu::Forget() { live_.erase(std::remove(live_.begin(), live_.end(), this), live_.end()); }

bool ZhangAiWu::Covers(Vector2 point, float radius) {
  for (const ZhangAiWu* obstacle : live_) {
    // The list is filled on enable but the collider is cached only in Start, so an obstacle that
    // has not started yet is looked up here.
    const Collider2D* shape = obstacle->collider2D1 ? obstacle->collider2D1
                                                    : obstacle->gameObject()->GetComponent<Collider2D>();
    if (shape && Vector2::Distance(shape->ClosestPoint(point), point) <= radius) return true;
  }
  return false;
}

void ZhangAiWu::FixedUpdate() { transform()->Rotate(speed * Time::fixedDeltaTime()); }

void ZhangAiWu::OnTriggerEnter2D(Collider2D* other) {
  GameObject* hit = other->gameObject();
  if (!hit->CompareTag(BulletBase::TagBullet)) return;
  Vector2 bulletPos = hit->transform()->position();
  hit->SetActive(false);
  if (PoolMgr* pools = PoolMgr::Instance())
    pools->GetHitEft(collider2D1 ? collider2D1->ClosestPoint(bulletPos) : bulletPos);
}

}  // namespace rift
