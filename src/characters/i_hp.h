#pragma once
// How bullets, zones and pickups reach a character.
#include "characters/i_wormhole_effectable.h"
#include "platform/math.h"

namespace rift {

class IBullet;

class IHitable {
 public:
  virtual ~IHitable() = default;
  // A random point inside the character's sprite, relative to its position.
  virtual Vector2 GetSpriteRandomPos() = 0;
};

class IHP : public IWormholeEffectable, public IHitable {
 public:
  // A bullet or wormhole hit this character.
  virtual void ChangeHP(IBullet& ibullet) = 0;
  // A plain amount of damage; a negative amount heals.
  virtual void ChangeHP(float value) = 0;
  virtual void Heal(int value) = 0;
};

}  // namespace rift
