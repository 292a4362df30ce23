/*
 * Puts the player record back to starting values in two independent groups, the daily counters and
 * the lasting balance, upgrades and flags; neither reset touches the other's fields.
 */
#include "frame/player_data.h"

namespace rift {

void PlayerData::ResetTodayData() {
  TimePlayToday.Value(0.f);
  GoldOnFeiJiToday.Value(0.f);
  GoldOnWormholeToday.Value(0.f);
  DiamondByMissionToday.Value(0);
  GoldToday.Value(0);
  AnyMainWeaponOutputToday.Value(0);
  UseAnyWormholeWeaponCountToday.Value(0);
  RaoDongWeaponCountToday.Value(0);
  YanMieWeaponCountToday.Value(0);
  ShunYiWeaponCountToday.Value(0);
  FanTanWeaponCountToday.Value(0);
  AnyFinWeaponOutputToday.Value(0);
}

void PlayerData::ResetOtherData() {
  diamond.Value(0);
  PlayerBasicExtraATK.Value(0);
  PlayerBasicExtraHP.Value(0);
  PlayerBasicExtraEP.Value(0);
  PlayerBasicGold.Value(0);
  // The next upgrade levels restart at 1, while the bonuses they go with restart at 0.
  NextHPUpgradeLevel.Value(1);
  NextEPUpgradeLevel.Value(1);
  NextATKUpgradeLevel.Value(1);
  NextGoldUpgradeLevel.Value(1);
  isAgreeYinSi = false;
  isShowXinShouYinD = false;
}

}  // namespace rift
