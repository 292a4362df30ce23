#include "weapons/zhang_ai_wu.h"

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
