#pragma once
// What characters and bullets ask of the level in play: the nearest live
// enemy in a cone (auto-aim, missiles), the run's playing time (an enemy's
// strength), and word that an enemy has left the field. The level manager,
// a floor above, answers; the shell plugs in how to find it.
#include "platform/math.h"

namespace rift {

class CharaBase;
class Transform;

class IEnemyRoster {
 public:
  virtual ~IEnemyRoster() = default;

  // The nearest live enemy within `r` of `pos` whose bearing is within
  // `angle` degrees of `dir`; `towardAngle` gets the signed turn toward it.
  virtual Transform* GetClosedEnemyInAngle(Vector2 pos, Vector2 dir, float angle, float& towardAngle, float r) = 0;
  // Seconds played in this run.
  virtual float SecondsPlayed() const = 0;
  // An enemy is gone (dead or switched off): it leaves the level's live list.
  virtual void EnemyLeft(const CharaBase& enemy) = 0;

  // The roster of the level in play, or null.
  static IEnemyRoster* Current() { return finder_ ? finder_() : nullptr; }
  using Finder = IEnemyRoster* (*)();
  static void PlugIn(Finder finder) { finder_ = finder; }

 private:
  static inline Finder finder_ = nullptr;
};

}  // namespace rift
