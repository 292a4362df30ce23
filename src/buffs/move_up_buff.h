#pragma once
// A speed change as a fraction of base speed; a slowing one tints the
// target blue while it lasts.
#include "buffs/buff_base.h"
#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace rift {

class MoveUPBuff : public BuffBase {
 public:
  MoveUPBuff(CharaBase& target, float speedFraction, float duration) : BuffBase(target, speedFraction, duration, 0.f) {}
  const char* TypeName() const override { return "MoveUPBuff"; }

  void Execute() override {
    CharaBase* t = Target();
    if (!t) return;
    t->movespeedExtraPct += value;
    if (value < 0.f) Tint(*t, Color::blue());
  }
  void RemoveBuff() override {
    CharaBase* t = Target();
    if (!t) return;
    t->movespeedExtraPct -= value;
    if (value < 0.f) Tint(*t, Color::white());
  }

 private:
  static void Tint(CharaBase& t, Color colour) {
    SpriteRenderer* sprite = t.spriterenderer.get();
    if (!sprite) sprite = t.gameObject()->GetComponent<SpriteRenderer>();
    if (sprite) sprite->color(colour);
  }
};

}  // namespace rift
