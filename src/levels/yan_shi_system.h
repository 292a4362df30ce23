#pragma once
// YanShiSystem (演示, demonstration): the showcase of the four wormhole kinds.
// Placed wormholes of every kind stand in the arena for ever, act only on
// bullets, and one kind at a time is shown, switching every 10 s of scaled
// time: deflect, the teleport pair, rebound, the annihilation pair, then
// deflect again. A hole is shown at local scale 1 and hidden at 0; a hidden
// hole's collider is switched off with it, so it touches nothing.
#include "platform/component.h"

namespace rift {

class FanTanBullet;
class RaoDongBullet;
class ShunYiBullet;
class WormholeBulletBase;
class YanMieBullet;

class YanShiSystem : public Component {
 public:
  static constexpr float kSwitchSeconds = 10.f;
  static constexpr float kDeflectAngle = 20.f;

  RaoDongBullet* raoDong = nullptr;
  FanTanBullet* fanTan = nullptr;
  YanMieBullet* yanMie = nullptr;
  YanMieBullet* yanMie2 = nullptr;
  ShunYiBullet* shunYi = nullptr;
  ShunYiBullet* shunYi2 = nullptr;
  float timer = 0.f;
  bool isPauseChange = false;

  // Whether a hole is shown (its local scale is about 1).
  static bool Shown(const WormholeBulletBase* hole);
  static void Show(WormholeBulletBase* hole, bool shown);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Switch();
};

}  // namespace rift
