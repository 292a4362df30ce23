#pragma once
// The effects some weapon types add to every character their bullets or
// blasts reach: corrosion, slows, the ship's wormhole growth, the energy
// refund. Each is one handler on the bullet's or blast's hit event.
#include "platform/event.h"

namespace rift {

class BulletBase;
class CharaBase;
class GameObject;

namespace WeaponRiders {

// 腐蚀炮: corrosion of 10 % of the bullet's attack at the moment of the hit,
// every second for 3 s.
void Corrode(BulletBase& bullet);
// 冷冻炮: a 30 % slow for 1 s.
void Slow(BulletBase& bullet);
// 虫洞能量炮 on the ship: each hit grows the ship's next wormhole by 0.1
// while the bonus is below 0.5.
void GrowShipWormhole(BulletBase& bullet, GameObject& ship);

// The blast riders of the three bomb types, given the bomb's attack.
// 冷冻炸弹: a 40 % slow for 5 s.
void BombSlow(CharaBase& target);
// 吸能炸弹: 20 % of the wormhole cool-down back, then 20 % of the maximum
// energy.
void BombSiphon();
// 腐蚀炸弹: corrosion of 20 % of the bomb's attack every second for 5 s.
void BombCorrode(CharaBase& target, int bombAttack);

}  // namespace WeaponRiders

}  // namespace rift
