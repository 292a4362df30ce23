#pragma once
// The persistent player record: diamonds, permanent upgrades, two one-time
// flags and the daily counters the missions measure. Read once at start-up,
// written at save points (see CVgame).
#include "frame/date_time.h"
#include "platform/architecture.h"
#include "platform/bindable.h"

namespace rift {

class PlayerData : public AbstractModel {
 public:
  // The ship's base values before permanent upgrades.
  static constexpr int standardHP = 100;
  static constexpr int standardATK = 100;
  static constexpr int standardEP = 100;

  bool isAgreeYinSi = false;       // privacy agreement accepted
  bool isShowXinShouYinD = false;  // beginner's guide shown
  BindableProperty<int> diamond{0};
  BindableProperty<int> PlayerBasicExtraHP{0};
  BindableProperty<int> PlayerBasicExtraATK{0};
  BindableProperty<int> PlayerBasicExtraEP{0};
  BindableProperty<int> PlayerBasicGold{0};
  BindableProperty<DateTime> LastPlayTime{DateTime::MinValue()};
  BindableProperty<int> NextHPUpgradeLevel{1};
  BindableProperty<int> NextEPUpgradeLevel{1};
  BindableProperty<int> NextATKUpgradeLevel{1};
  BindableProperty<int> NextGoldUpgradeLevel{1};
  BindableProperty<float> TimePlayToday{0.f};
  BindableProperty<float> GoldOnFeiJiToday{0.f};
  BindableProperty<float> GoldOnWormholeToday{0.f};
  BindableProperty<int> DiamondByMissionToday{0};
  BindableProperty<int> GoldToday{0};
  BindableProperty<int> AnyMainWeaponOutputToday{0};
  BindableProperty<int> JiQiangOutputToday{0};       // never cleared
  BindableProperty<int> MissleWeaponOutputToday{0};  // never cleared
  BindableProperty<int> UseAnyWormholeWeaponCountToday{0};
  BindableProperty<int> RaoDongWeaponCountToday{0};
  BindableProperty<int> YanMieWeaponCountToday{0};
  BindableProperty<int> ShunYiWeaponCountToday{0};
  BindableProperty<int> FanTanWeaponCountToday{0};
  BindableProperty<int> AnyFinWeaponOutputToday{0};
  BindableProperty<int> JuJiWeaponOutputToday{0};
  BindableProperty<int> BombWeaponOutputToday{0};
  BindableProperty<int> AutoJiQiangWeaponOutputToday{0};

  // A new day: clears the counters the daily missions follow, notifying
  // their handlers.
  void ResetTodayData();
  // Back to a fresh start of the permanent progress.
  void ResetOtherData();
};

}  // namespace rift
