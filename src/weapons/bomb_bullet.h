#pragma once
// The bomb: flies like a bullet but never strikes. The first time it stays
// in contact with one of its targets it turns into a blast (a BombZone from
// the pool) of diameter 3 that lasts 0.24 s, and disappears; a bomb that
// touches nothing of its targets ends its life silently. A sticky bomb
// rides along with the character it has been attached to.
#include <cstdint>

#include "frame/enum_names.h"
#include "platform/object.h"
#include "weapons/bullet_base.h"

namespace rift {

class BombBullet : public BulletBase {
 public:
  enum class BombType : std::int32_t { 普通 = 0, 粘性 = 1 };

  static constexpr int BombSize = 3;        // blast diameter, world units
  static constexpr float BombLife = 0.24f;  // blast life, seconds

  BombType bombType = BombType::普通;  // template
  int lianXuCount = 0;                // cleared at deactivation; no rule counts with it yet
  Handle<CharaBase> charaBase;        // what a sticky bomb clings to; cleared at deactivation
  // Blast-size tuning kept with the bomb; the blast is BombSize wide whatever they hold.
  float bombZoneSize = 1.f;
  float nianXingLianJiRangeUpPct = 0.f;
  float extraBombRangeUpPct = 0.f;
  Vector2 realtivePos;                // the sticky bomb's place in charaBase's own space
  bool isBoom = false;                // the life ran out (cleared at deactivation)
  bool createdZone = false;           // the blast has been made (cleared at activation)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A bomb's life ends without a blast; its start delay does not extend it.
  void Update() override;
  void Move() override;
  // A contact that begins does nothing: the blast comes from a contact that stays.
  void OnTriggerEnter2D(Collider2D*) override {}
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void Explode();
};

template <>
struct EnumNames<BombBullet::BombType> {
  static constexpr std::array<std::string_view, 2> names{"普通", "粘性"};
};

}  // namespace rift
