#pragma once
// Where a change of hit points shows its floating number. The numbers come
// from the play scene's pools, a floor above the characters, so the shell
// plugs the two requests in at start-up; with nothing plugged in (or no pools
// in the scene) a change shows no number.
namespace rift {

class CharaBase;

struct HitNumberPlug {
  // Shows `amount` over `who` (the number picks its own spot on the sprite).
  using Show = void (*)(CharaBase& who, int amount);
  Show damage = nullptr;  // a red number: `amount` lost
  Show heal = nullptr;    // a green number: `amount` gained

  void ShowDamage(CharaBase& who, int amount) const {
    if (damage) damage(who, amount);
  }
  void ShowHeal(CharaBase& who, int amount) const {
    if (heal) heal(who, amount);
  }
};

HitNumberPlug& HitNumbers();

}  // namespace rift
