/*
 * Gives weapons their side effects in two ways. The cannon functions add a handler to a bullet's
 * hit event, called by WeaponBase::ApplyExtras for each fitting bullet of a volley, and their
 * effect happens when the bullet lands. The bomb functions act at once on the target or the game.
 * Corrosion and slows from both go through AddBuff to the buff system.
 */
#include "weapons/weapon_riders.h"

#include <memory>

#include "buffs/buff_pool.h"
#include "buffs/buff_system.h"
#include "buffs/fu_shi_buff.h"
#include "buffs/slow_buff.h"
#include "characters/chara_base.h"
#include "frame/cv_game.h"
#include "frame/economy_commands.h"
#include "platform/game_object.h"
#include "weapons/bullet_base.h"
#include "weapons/fan_huan_wormhole_cd.h"
#include "weapons/i_weapon_ship.h"

namespace rift::WeaponRiders {
namespace {

constexpr float kCannonCorrosionShare = 0.1f, kCannonCorrosionSeconds = 3.f;
constexpr float kCannonSlow = 0.3f, kCannonSlowSeconds = 1.f;
constexpr float kBombSlow = 0.4f, kBombSlowSeconds = 5.f;
constexpr float kBombCorrosionShare = 0.2f, kBombCorrosionSeconds = 5.f;
constexpr float kCorrosionTick = 1.f;
constexpr float kSiphonShare = 0.2f;
constexpr float kWormholeGrowth = 0.1f, kWormholeGrowthCap = 0.5f;

void AddBuff(std::shared_ptr<BuffBase> buff) {
  // Without a buff system the buff is dropped silently.
  if (auto buffs = CVgame::Interface().GetSystem<BuffSystem>()) buffs->Add(std::move(buff));
}

}  // namespace

void Corrode(BulletBase& bullet) {
  BulletBase* self = &bullet;  // the handler lives on the bullet and goes with its shot
  bullet.OnHitChara().Add([self](CharaBase* target) {
    // Computed inside the handler, so attack changes made after the launch still count. The result
    // stays a float: an attack of 25 gives 2.5 per tick.
    const float damage = static_cast<float>(self->FinalAtkValue()) * kCannonCorrosionShare;
    AddBuff(MakeBuff<FuShiBuff>(*target, damage, kCannonCorrosionSeconds, kCorrosionTick));
  });
}

void Slow(BulletBase& bullet) {
  // Captures nothing, since the slow does not depend on the bullet.
  bullet.OnHitChara().Add(
      [](CharaBase* target) { AddBuff(MakeBuff<SlowBuff>(*target, kCannonSlow, kCannonSlowSeconds)); });
}

void GrowShipWormhole(BulletBase& bullet, GameObject& ship) {
  Handle<GameObject> shipObject(&ship);  // the ship may be gone by the time the bullet lands
  bullet.OnHitChara().Add([shipObject](CharaBase*) {
    GameObject* go = shipObject.get();
    // A destroyed ship and an object without an IWeaponShip component both end here without
    // effect.
    IWeaponShip* carrier = go ? go->GetComponent<IWeaponShip>() : nullptr;
    if (!carrier) return;
    BindableProperty<float>& size = carrier->ExtraWormholeSize();
    // The cap is tested before the step, not applied to the result: 0.45 still grows to 0.55, and
    // only then do further hits add nothing.
    if (size.Value() < kWormholeGrowthCap) size.Value(size.Value() + kWormholeGrowth);
  });
}

void BombSlow(CharaBase& target) { AddBuff(MakeBuff<SlowBuff>(target, kBombSlow, kBombSlowSeconds)); }

void BombSiphon() {
  CVgame& root = CVgame::Interface();
  root.SendCommand(FanHuanWormHoleCD(kSiphonShare));
  root.SendCommand(AddEnergyCmd(0.f, kSiphonShare));
}

void BombCorrode(CharaBase& target, int bombAttack) {
  const float damage = static_cast<float>(bombAttack) * kBombCorrosionShare;
  AddBuff(MakeBuff<FuShiBuff>(target, damage, kBombCorrosionSeconds, kCorrosionTick));
}

}  // namespace rift::WeaponRiders
