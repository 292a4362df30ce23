#pragma once
// The commands that move hit points, maximum hit points and attack in the
// run model. The ship's and the boss bar's hit points change only through
// these; enemies keep their own.
#include "characters/chara_type.h"
#include "platform/architecture.h"

namespace rift {

class CharaBase;
class IBullet;

// A hit or a heal on the ship or the boss bar. With a bullet the damage is
// the damage formula's; without one it is `value` (negative heals). The
// model's hit points stay within [0, maximum]; for the ship a damage or heal
// number appears at the character, and the player's own bullets' damage is
// recorded.
class HPChangeCmd : public AbstractCommand {
 public:
  HPChangeCmd(CharaBase& chara, CharaType target, float amount)
      : charaBase(&chara), targettype(target), value(amount) {}
  HPChangeCmd(CharaBase& chara, CharaType target, IBullet& bullet)
      : charaBase(&chara), targettype(target), ibullet(&bullet) {}

  CharaBase* charaBase;
  CharaType targettype;
  float value = 0.f;
  IBullet* ibullet = nullptr;

 protected:
  void OnExecute() override;

 private:
  void ShowNumber(float dmg) const;
};

// Hit points += value for the ship or the boss bar, unclamped.
class HPIncreaseCmd : public AbstractCommand {
 public:
  HPIncreaseCmd(int amount, CharaType target) : type(target), value(amount) {}

  CharaType type;
  int value;

 protected:
  void OnExecute() override;
};

// Boss: maximum and current hit points both become `value`. Ship: the
// maximum becomes (1 + value) x the base maximum, and hit points grow by a
// tenth of the base maximum (not clamped; the next hit clamps).
class IncreaseMaxHPCmd : public AbstractCommand {
 public:
  IncreaseMaxHPCmd(CharaType target, float amount) : charaType(target), value(amount) {}

  CharaType charaType;
  float value;

 protected:
  void OnExecute() override;
};

// The ship's attack becomes (1 + value) x its base attack; `value` is the
// total extra fraction, not an increment.
class IncreaseATKCmd : public AbstractCommand {
 public:
  explicit IncreaseATKCmd(float amount) : value(amount) {}

  float value;

 protected:
  void OnExecute() override;
};

}  // namespace rift
