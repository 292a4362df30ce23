/*
 * Runs a pooled blast from set-up to return. Either Init stores the life's values and activates
 * the object, OnEnable starts growth and fade, and trigger contacts deal damage until FixedUpdate
 * ends the life. Deactivation by any route hands the object back to the pool.
 */
#include "weapons/bomb_zone.h"

#include <algorithm>

#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "weapons/bullet_base.h"
#include "weapons/pool_mgr.h"
#include "weapons/zone_shape.h"

namespace rift {

void BombZone::Init(Vector2 worldPosition, const BulletBase& bomb, float size, float life, float speed) {
  onHit_.Clear();
  maxLife = life;
  SetSize(size);
  shot_.CopyFrom(bomb, size);
  fromBomb_ = true;
  // With no tag the plain-amount branch cannot match, so `value` deals no damage here.
  targetTag.clear();
  moveSpeed = speed;
  // `maxLife` has to be set by now, because OnEnable takes the length of both tweens from it.
  gameObject()->SetActive(true);
  transform()->position(worldPosition);
  used_.clear();
}

void BombZone::Init(Vector2 worldPosition, float damage, float size, std::string_view tag, float life, float speed) {
  targetTag.assign(tag);
  value = damage;
  SetSize(size);
  maxLife = life;
  moveSpeed = speed;
  fromBomb_ = false;
  onHit_.Clear();
  used_.clear();
  gameObject()->SetActive(true);
  transform()->position(worldPosition);
}

void BombZone::SetSize(float size) { SetZoneDiameter(*gameObject(), size); }

void BombZone::OnEnable() {
  birth = Time::time();
  // Stops tweens left from an earlier life of this reused object.
  Tweens::Kill(gameObject());
  transform()->localScale(Vector2::zero());
  // The growth is fast at first: halfway through, the scale is already about 0.71, so a blast 3
  // wide is drawn about 2.1 wide.
  Tweens::Scale(transform(), 1.f, maxLife).SetEase(Ease::OutSine);
  if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) {
    sprite->alpha(1.f);
    Tweens::Fade(sprite, 0.f, maxLife).SetEase(Ease::OutSine);
  }
}

void BombZone::FixedUpdate() {
  if (Time::time() > birth + maxLife) {
    gameObject()->SetActive(false);
    return;
  }
  transform()->Translate(Vector2::right() * (Time::fixedDeltaTime() * moveSpeed), Space::Self);
}

void BombZone::OnTriggerEnter2D(Collider2D* other) {
  GameObject* hit = other->gameObject();
  CharaBase* chara = hit->GetComponent<CharaBase>();
  if (!chara || Reached(*chara)) return;
  // Noted before the tags are tested, so `used_` also holds characters that take no damage.
  used_.emplace_back(chara);  // once per life, even after leaving and coming back
  if (fromBomb_ && shot_.HasTargetTag(hit->tag())) {
    shot_.HitPos(other->ClosestPoint(transform()->position()));
    chara->ChangeHP(shot_);
  } else if (!targetTag.empty() && hit->CompareTag(targetTag)) {
    chara->ChangeHP(value);
  } else {
    return;
  }
  onHit_.Raise(chara);
}

void BombZone::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

bool BombZone::Reached(const CharaBase& chara) const {
  return std::any_of(used_.begin(), used_.end(), [&](const Handle<CharaBase>& h) { return h.get() == &chara; });
}

}  // namespace rift
