// The kind-specific launch steps of the ship's wormholes (see the header).
#include "combat/player_wormhole_launch.h"

#include "combat/player.h"
#include "frame/runtime_data_model.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "weapons/player_weapon.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/yan_mie_bullet.h"

namespace rift {
namespace {

// Null when the projectile is null or of another type, which lets the launch steps test both at
// once.
template <class Kind>
Kind* As(BulletBase* projectile) {
  return dynamic_cast<Kind*>(projectile);
}

// A point of the ship's own space, in the world.
Vector2 ShipPoint(const Player& ship, Vector2 local) { return ship.transform()->TransformPoint(local); }

// Copies the heading alone; the position is set separately.
void TurnLikeShip(BulletBase& p, const Player& ship) { p.transform()->eulerZ(ship.transform()->eulerZ()); }

// Expects exactly one projectile of its type. On any other volley it returns false before changing
// anything.
bool LaunchDeflect(Player& ship, const RuntimeDataModel& m, WeaponType kind, float attack,
                   const std::vector<BulletBase*>& projectiles) {
  RaoDongBullet* w = projectiles.size() == 1 ? As<RaoDongBullet>(projectiles[0]) : nullptr;
  if (!w) return false;
  const Vector2 fire = ship.GetlocalFirePos();
  // The position is the projectile's centre, so it is moved forward by half its length to start at
  // the fire point rather than overlap the ship: a length of 2 moves it by 1. The sum is made in
  // the ship's space and then converted, so it follows the ship's heading.
  w->transform()->position(ShipPoint(ship, fire + BulletBase::BULLETMOVEDIR * (w->Size().y * 0.5f)));
  TurnLikeShip(*w, ship);
  w->Init(kind, attack, CharaType::player, BulletBase::TagOnlyBullet);
  w->RaoDong_FirstFewAimClosedEnemy = m.RaoDong_FirstFewAimClosedEnemy.Value();
  w->RaoDong_RangeWithPlayerAngleDouble = m.RaoDong_RangeWithPlayerAngleDouble.Value();
  w->angle = static_cast<float>(m.RaoDongAngle.Value());
  w->JingDuBuffDownValue = m.RaoDong_JingDuDownBuffValue.Value();
  return true;
}

// Also takes exactly one projectile. This kind is given the ship's transform and positions itself,
// so the owner must be set before InitPos, which is passed no position.
bool LaunchRebound(Player& ship, const RuntimeDataModel& m, WeaponType kind, float attack,
                   const std::vector<BulletBase*>& projectiles) {
  FanTanBullet* w = projectiles.size() == 1 ? As<FanTanBullet>(projectiles[0]) : nullptr;
  if (!w) return false;
  w->ownerTrans = ship.transform();
  w->InitPos();
  w->Init(kind, attack, CharaType::player, BulletBase::TagOnlyBullet);
  const float share = m.fanTan_FirstEnemyBltExtraWeaponAtk.Value();
  w->fanTan_FirstEnemyBltExtraWeaponAtk(share);
  // The extra damage comes from the main weapon, not this one: a share of 0.5, a main factor of 2
  // and a ship attack of 10 give 10. With an empty main slot it is 0.
  if (share > 0.f) {
    const PlayerWeapon* main = ship.mainWeapon.get();
    const float mainAtk = main ? main->BulletATK() : 0.f;
    w->extraFirstBltDamage = share * mainAtk * static_cast<float>(ship.FinalATK());
  }
  w->fanTanDir = m.fanTanDir.Value();
  return true;
}

// Launches two linked holes side by side. Both are checked before either is changed, so a false
// return leaves the volley as it came. Projectiles of this type beyond the second are set up too,
// but are neither placed nor linked here.
bool LaunchAnnihilatePair(Player& ship, const RuntimeDataModel& m, WeaponType kind, float attack,
                          const std::vector<BulletBase*>& projectiles) {
  if (projectiles.size() < 2) return false;
  YanMieBullet* first = As<YanMieBullet>(projectiles[0]);
  YanMieBullet* second = As<YanMieBullet>(projectiles[1]);
  if (!first || !second) return false;
  for (BulletBase* p : projectiles) {
    auto* hole = As<YanMieBullet>(p);
    if (!hole) continue;
    TurnLikeShip(*hole, ship);
    hole->yanMie_MainWeaponEneryRecoveryPct = m.yanMie_MainWeaponEneryRecovery.Value();
    hole->yanMie_blackHoleAtkDownPct = m.yanMie_blackHoleAtkDownPct.Value();
    hole->yanMie_NextNumberMustYanMie = m.yanMie_NextNumberMustYanMie.Value();
    hole->Init(kind, attack, CharaType::player, BulletBase::TagOnlyBullet);
  }
  // The pair sits level with the fire point, mirrored left and right of the ship's centre line.
  const float y = ship.GetlocalFirePos().y;
  first->transform()->position(ShipPoint(ship, {Player::yanMieStartX, y}));
  second->transform()->position(ShipPoint(ship, {-Player::yanMieStartX, y}));
  // Linked last, when both holes are initialised and in place; the call is made on the first one
  // alone.
  first->Connected(second);
  return true;
}

// Launches two linked holes along the ship's heading, with the same checks as the annihilate pair.
// Unlike the other three kinds, these are initialised with TagBulletEnemyPlayer instead of
// TagOnlyBullet.
bool LaunchTeleportPair(Player& ship, const RuntimeDataModel& m, WeaponType kind, float attack,
                        const std::vector<BulletBase*>& projectiles) {
  if (projectiles.size() < 2) return false;
  ShunYiBullet* first = As<ShunYiBullet>(projectiles[0]);
  ShunYiBullet* second = As<ShunYiBullet>(projectiles[1]);
  if (!first || !second) return false;
  for (BulletBase* p : projectiles) {
    auto* hole = As<ShunYiBullet>(p);
    if (!hole) continue;
    hole->shunYi_MaxShunYiDistance = m.shunYi_MaxShunYiDistance.Value();
    hole->shunYi_isPlaceShunYi2Sides = m.shunYi_isPlaceShunYi2Sides.Value();
    hole->jingDuUpPct = m.shunYi_JingDuUpPct.Value();
    hole->shunYi_FirstEffctByFriendCDreducePct = m.shunYi_FirstEffctByFriendCDreducePct.Value();
    hole->Init(kind, attack, CharaType::player, BulletBase::TagBulletEnemyPlayer);
    TurnLikeShip(*hole, ship);
  }
  const Vector2 up = BulletBase::BULLETMOVEDIR;
  // The gap in the ship's space is this distance in both layouts. With 6, the two-sided one puts
  // the holes 3 behind and 3 ahead of the ship's centre; the other puts the first
  // distancePlaceShunYi beyond the fire point and the second 6 further on.
  const float distance = ship.MaxShunYiDistance;
  if (ship.isPlaceShunYi2Sides) {
    first->transform()->position(ShipPoint(ship, up * (-distance / 2.f)));
    second->transform()->position(ShipPoint(ship, up * (distance / 2.f)));
  } else {
    const Vector2 fire = ship.GetlocalFirePos();
    first->transform()->position(ShipPoint(ship, fire + up * Player::distancePlaceShunYi));
    second->transform()->position(ShipPoint(ship, fire + up * (distance + Player::distancePlaceShunYi)));
  }
  first->Connected(second);
  return true;
}

}  // namespace

// Copies the upgrades that wormholes of every kind share. They are read at launch, so a later
// upgrade does not reach a projectile through this copy. A projectile that is not a wormhole is
// left alone.
void CopyWormholeUpgradeValues(BulletBase& projectile, const RuntimeDataModel& m) {
  auto* w = dynamic_cast<WormholeBulletBase*>(&projectile);
  if (!w) return;
  w->isEffectedBulletHurtEnemy = m.WormholeEffectedBulletHurtEnemy.Value();
  w->WormholeFirstFewExtraFuShi = m.WormholeFirstFewExtraFuShi.Value();
  w->WormholeFrozenRange = m.WormholeFrozenRange.Value();
  w->WormholeFirstFewCritical = m.WormholeFirstFewCritical.Value();
  w->Wh_EffectCriticalDuration = m.Wh_EffectCriticalDuration.Value();
  w->Wh_after5_SizeUpPct = m.Wh_after5_SizeUpPct.Value();
  w->Wh_effectExtraAtkToFar = m.Wh_effectExtraAtkToFar.Value();
  w->Wh_AtkUpGetPct = m.Wh_AtkUpGetPct.Value();
  w->Wh_after5_FlyTimeUpPct = m.Wh_after5_FlyTimeUpPct.Value();
  w->Wh_ExtraNumOnlyFromCloseEnemy = m.Wh_ExtraNumOnlyFromCloseEnemy.Value();
  w->Wh_ExtraNumOnlyFromFarEnemy = m.Wh_ExtraNumOnlyFromFarEnemy.Value();
  w->Wh_effect_6_CD_reducePct = m.Wh_effect_6_CD_reducePct.Value();
}

// Chooses the launch step by weapon kind. The attack is a share of the ship's own and leaves out
// the weapon's factor: 0.5 of 20 gives 10.
bool PlaceWormholesByKind(Player& ship, const RuntimeDataModel& model, WeaponType kind,
                          const std::vector<BulletBase*>& projectiles) {
  const float attack = model.WormholeAtkPct.Value() * static_cast<float>(ship.FinalATK());
  switch (kind) {
    case WeaponType::扰动: return LaunchDeflect(ship, model, kind, attack, projectiles);
    case WeaponType::反弹: return LaunchRebound(ship, model, kind, attack, projectiles);
    case WeaponType::消除: return LaunchAnnihilatePair(ship, model, kind, attack, projectiles);
    case WeaponType::瞬移: return LaunchTeleportPair(ship, model, kind, attack, projectiles);
    // Counts as success, so the caller still marks the projectiles as the wormhole slot's; they
    // are not initialised or moved here.
    default: return true;  // no kind-specific set-up
  }
}

}  // namespace rift
