#pragma once
// What a shooter asks of its weapon: one volley per trigger.
#include <vector>

#include "platform/math.h"

namespace rift {

class BulletBase;

class IWeapon {
 public:
  virtual ~IWeapon() = default;
  // Takes, places, aims and activates one volley and hands it back for the
  // shooter to give it owner, attack and targets. `charaJingDu` is the
  // shooter's accuracy, `direction` the aim in world space,
  // `localBirthPoint` the spawn point in the shooter's own space and
  // `jianGe` the spacing of the parallel modes. The list is the weapon's own
  // and is overwritten by its next volley.
  virtual const std::vector<BulletBase*>& Fire(int charaJingDu, Vector2 direction, Vector2 localBirthPoint,
                                               float jianGe) = 0;
};

}  // namespace rift
