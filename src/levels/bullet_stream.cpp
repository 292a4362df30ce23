/*
 * Counts down scaled time and, at each expiry, takes one pooled bullet, sets it up and launches
 * it, swapping sides after each launch.
 */
#include "levels/bullet_stream.h"

#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "weapons/bullet_base.h"
#include "weapons/pool_mgr.h"

namespace rift {

void BulletStream::Update() {
  // Negative means not started; the loop below leaves the timer above zero, so phase applies once.
  if (untilNext_ < 0.f) untilNext_ = phase;
  untilNext_ -= Time::deltaTime();
  // Catches up after long frames: 0.1 left, a 0.6 step and interval 0.25 fire three. The interval
  // must be positive.
  while (untilNext_ <= 0.f) {
    untilNext_ += interval;
    FireOne();
  }
}

void BulletStream::FireOne() {
  PoolMgr* pools = PoolMgr::Instance();
  if (!pools) return;
  scratch_.clear();
  pools->GetBulletsByType(BulletType::普通弹, 1, scratch_);
  BulletBase* b = scratch_.empty() ? nullptr : scratch_[0];
  if (!b) return;
  b->transform()->position(transform()->position());
  b->SetDirection(heading);
  b->gameObject()->SetActive(true);
  b->basicMaxFlytime = life;
  b->MaxFlyTimeScale(1.f);
  // Speed 3 on a basic speed of 6 gives scale 0.5.
  b->moveSpeedScale = b->basicMoveSpeed > 0.f ? speed / b->basicMoveSpeed : 0.f;
  const bool hostile = hostileNext_;
  hostileNext_ = !hostileNext_;
  b->Init(WeaponType::速射炮, 10.f, hostile ? CharaType::enemy : CharaType::player,
          hostile ? BulletBase::TagOnlyPlayer : BulletBase::TagOnlyEnemy);
  if (SpriteRenderer* sprite = b->spriteRenderer()) sprite->color(hostile ? kHostileColor : kFriendlyColor);
}

}  // namespace rift
