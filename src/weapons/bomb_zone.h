#pragma once
// A short-lived round blast that damages each character it reaches once. It
// grows from nothing to its full size while it fades out, and may drift
// along its own right axis.
//
// Two set-ups, each of which sets the blast's whole state for its new life:
//   - from a bomb: damage by the damage formula with a copy of the bomb's
//     values taken now, to the characters whose tag is among the bomb's
//     targets;
//   - from a plain amount: `value` damage to characters tagged `targetTag`
//     (the annihilate wormhole's moving area, which raises `value` as it
//     absorbs bullets).
// OnHit runs once for every character the blast damages.
#include <string>
#include <string_view>
#include <vector>

#include "frame/cv_controller.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"
#include "weapons/bomb_shot.h"
#include "weapons/i_use_pool.h"

namespace rift {

class BulletBase;
class CharaBase;
class Collider2D;
class SpriteRenderer;

class BombZone : public CVcontroller, public IUsePool {
 public:
  using HitEvent = Event<CharaBase*>;

  BombZone() { used_.reserve(16); }

  void Init(Vector2 worldPosition, const BulletBase& bomb, float size, float life, float moveSpeed);
  void Init(Vector2 worldPosition, float damage, float size, std::string_view tag, float life, float moveSpeed);
  // Sprite size (size, size); circle collider radius size / 2.
  void SetSize(float size);
  HitEvent& OnHit() { return onHit_; }

  // The copy of the bomb this blast damages with, when it was set up from one.
  bool fromBomb() const { return fromBomb_; }
  const BombShot& shot() const { return shot_; }
  // Characters reached in this life.
  const std::vector<Handle<CharaBase>>& used() const { return used_; }

  float value = 0.f;      // the plain amount; from a bomb, its attack when it burst
  std::string targetTag;  // characters damaged by `value`; empty: none
  float maxLife = 0.f;    // seconds
  float birth = 0.f;      // game time of the activation
  float moveSpeed = 0.f;  // world units per second along the own right axis

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

 protected:
  // Grows from scale 0 to 1 and fades from opaque to clear over its life.
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnDisable() override;

 private:
  bool Reached(const CharaBase& chara) const;

  ObjectPool* pool_ = nullptr;
  HitEvent onHit_;
  BombShot shot_;
  bool fromBomb_ = false;
  std::vector<Handle<CharaBase>> used_;
};

}  // namespace rift
