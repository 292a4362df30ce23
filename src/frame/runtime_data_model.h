#pragma once
// Everything about the current run, as bindables so screens and game objects
// follow changes without polling. Not saved. A fresh model is registered at
// root start-up and at the end of every run, so each run starts from these
// defaults.
#include <optional>

#include "frame/game_state.h"
#include "frame/tables/weapon_table.h"
#include "frame/weapon_kinds.h"
#include "platform/architecture.h"
#include "platform/bindable.h"
#include "platform/event.h"

namespace rift {


class RuntimeDataModel : public AbstractModel {
 public:
  using WeaponRow = std::optional<WeaponConfigInfo>;

  RuntimeDataModel() = default;
  ~RuntimeDataModel() override;

  BindableProperty<int> Gold{0};
  BindableProperty<int> BossHP{0};
  BindableProperty<int> BossMaxHP{0};
  BindableProperty<int> PlayerHP{0};
  BindableProperty<int> PlayerMaxHP{0};
  BindableProperty<float> PlayerNotHurtAtkValue{0.f};
  BindableProperty<float> PlayerNotMoveEPDownValue{0.f};
  BindableProperty<int> PlayerATK{0};
  BindableProperty<float> PlayerEP{0.f};
  BindableProperty<int> PlayerMaxEP{0};
  BindableProperty<float> WormholeWeaponChargeNum{4.f};
  BindableProperty<float> WormholeEftATKUPValue{0.f};
  BindableProperty<int> PlayerMWOutPut{0};
  BindableProperty<float> PlayerFinalWeaponCharge{0.f};  // 0 to 100
  BindableProperty<int> EnemyKilled{0};
  BindableProperty<float> MainWeaponCDremain{0.f};
  BindableProperty<float> MainWeaponCDMax{0.f};
  BindableProperty<float> WormholeWeaponCDremain{0.f};
  BindableProperty<float> WormholeWeaponCDMax{0.f};
  BindableProperty<WeaponRow> MainWeaponId;
  BindableProperty<WeaponRow> FinalWeaponId;
  BindableProperty<WeaponRow> WormholeWeaponId;
  BindableProperty<GameState> CurState{GameState::Home};
  // A weapon slot became ready. Receivers treat repeats as harmless: a charge
  // that overshoots and is clamped reports the special slot twice.
  Event<PlayerWeaponType> weaponCDok;
  BindableProperty<float> Ep_EPLowSpeedUpValue{0.f};
  BindableProperty<float> MainWeaponChargeNum{9.f};
  BindableProperty<float> NextMainWeaponCritialCD{-1.f};  // -1: off
  BindableProperty<float> FrientlyBltCostWhNum{0.f};
  BindableProperty<float> Wh_effect_6_CD_reducePct{0.f};
  BindableProperty<float> MainWeaponAtkUp_CloseEnemy{0.f};
  BindableProperty<float> MainWeaponAtkUp_FarEnemy{0.f};
  BindableProperty<float> MainWeaponAtkUp_FuShiEnemy{0.f};
  BindableProperty<float> MainWeaponAtkUp_SlowedEnemy{0.f};
  BindableProperty<float> WormholeMaxAvailableNum{3.f};
  BindableProperty<bool> WormholeEffectedBulletHurtEnemy{true};
  BindableProperty<float> WormholeCDreducePct{0.f};
  BindableProperty<float> WormholeSizeIncreasePct{0.f};
  BindableProperty<float> WormholeFlyTimeIncreasePct{0.f};
  BindableProperty<int> WormholeFirstFewExtraFuShi{0};
  BindableProperty<float> WormholeFrozenRange{0.f};
  BindableProperty<int> WormholeFirstFewCritical{0};
  BindableProperty<float> WormholeAtkPct{0.f};
  BindableProperty<float> Wh_EffectCriticalDuration{0.f};
  BindableProperty<float> Wh_after5_SizeUpPct{0.f};
  BindableProperty<float> Wh_effectExtraAtkToFar{0.f};
  BindableProperty<float> Wh_AtkUpGetPct{0.f};
  BindableProperty<float> Wh_after5_FlyTimeUpPct{0.f};
  BindableProperty<float> Wh_ExtraNumOnlyFromCloseEnemy{0.f};
  BindableProperty<float> Wh_ExtraNumOnlyFromFarEnemy{0.f};
  BindableProperty<float> Wh_speedUpPct{0.f};
  BindableProperty<int> RaoDongAngle{30};
  BindableProperty<int> RaoDong_JingDuDownBuffValue{0};
  BindableProperty<int> RaoDong_FirstFewAimClosedEnemy{0};
  BindableProperty<float> RaoDong_RangeWithPlayerAngleDouble{0.f};
  BindableProperty<FanTanDirection> fanTanDir{FanTanDirection::origin};
  BindableProperty<float> fanTan_FirstEnemyBltExtraWeaponAtk{0.f};
  BindableProperty<float> shunYi_JingDuUpPct{0.f};
  BindableProperty<float> shunYi_FirstEffctByFriendCDreducePct{0.f};
  BindableProperty<float> shunYi_MaxShunYiDistance{2.f};
  BindableProperty<bool> shunYi_isPlaceShunYi2Sides{false};
  BindableProperty<float> yanMie_MainWeaponEneryRecovery{0.f};
  BindableProperty<float> yanMie_blackHoleAtkDownPct{0.f};
  BindableProperty<int> yanMie_NextNumberMustYanMie{0};
  BindableProperty<float> mission_1startJIndu{0.f};
  BindableProperty<float> mission_2startJIndu{0.f};
  BindableProperty<float> mission_3startJIndu{0.f};
  Event<> Ep_tooLowEvent;  // the main weapon lacks energy
  BindableProperty<float> levelJinDu{0.f};  // 0 to 1

  // Raises the special slot's ready event once the charge reaches 100.
  void ChargeChange(float value);
  void OnStateChanged(GameState state);
  // The run's machinery: started at GameStart, stopped at GameEnd.
  void OnLevelStart();
  void OnLevelEnd();
  // Per frame during a run: counts the main and wormhole cool-downs down.
  void WeaponCD();

 protected:
  void OnInit() override;

 private:
  EventToken weaponCdToken_;
  // The energy system a new run replaced. A run start replaces the system
  // from inside the state event, where the old system's own handler is still
  // due to run, so the old one is stopped and kept alive until the next
  // replacement or this model's end.
  std::shared_ptr<void> retiredRunSystem_;
};

}  // namespace rift
