#pragma once
// A round area that changes the move speed of the characters of one tag
// while they are inside: entering adds `value` to the character's speed
// bonus and tints it blue, leaving takes the value off again and tints it
// white. Overlapping zones add up. The wormholes lay them as freezing areas.
#include <string>
#include <string_view>
#include <vector>

#include "characters/chara_type.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "weapons/i_use_pool.h"

namespace rift {

class CharaBase;
class Collider2D;

class SpeedUpZone : public Component, public IUsePool {
 public:
  SpeedUpZone() { used.reserve(16); }

  // Sets the zone up and activates it at `worldPos`. A life of 0 or less
  // keeps the end time of the previous life.
  void Init(float speedValue, std::string_view tag, CharaType owner, float diameter, float life, Vector2 worldPos);

  // Diameter in world units: sprite size (size, size), circle radius size / 2.
  float Size() const { return size_; }
  void Size(float size);

  float value = 0.f;              // added to movespeedExtraPct inside; negative slows
  std::string targetTag;          // only characters with this tag are affected
  CharaType ownerType = CharaType::none;
  float Life = 0.f;               // seconds
  float DeadTime = 0.f;           // game time at which the zone ends
  std::vector<Handle<CharaBase>> used;  // characters inside and affected

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  // Switching the zone off ends its contacts, so everyone inside is let go
  // here as well.
  void OnTriggerExit2D(Collider2D* other) override;
  void OnDisable() override;

 private:
  ObjectPool* pool_ = nullptr;
  float size_ = 1.f;
};

}  // namespace rift
