#include "frame/runtime_data_model.h"

#include <memory>
#include <string>

#include "frame/system_plugs.h"
#include "frame/time_system.h"
#include "platform/log.h"
#include "platform/time.h"

namespace rift {

RuntimeDataModel::~RuntimeDataModel() {
  // The hub may outlive a model that is dropped mid-run (the root ending).
  weaponCdToken_.UnRegister();
}

void RuntimeDataModel::OnInit() {
  CurState.SetValueWithoutEvent(GameState::Home);
  CurState.Register([this](GameState s) { OnStateChanged(s); });
  PlayerFinalWeaponCharge.Register([this](float v) { ChargeChange(v); });
}

void RuntimeDataModel::ChargeChange(float value) {
  if (value >= 100.f) weaponCDok.Raise(PlayerWeaponType::特殊武器);
}

void RuntimeDataModel::OnStateChanged(GameState state) {
  Log::Info("状态：" + std::string(EnumName(state)));
  if (state == GameState::GameStart) OnLevelStart();
  else if (state == GameState::GameEnd) OnLevelEnd();
}

void RuntimeDataModel::OnLevelStart() {
  // A fresh energy system for every run (recovery delay 2 s, recovery speed
  // 9, recovering on); its init step hooks its own per-frame step before the
  // cool-down step below.
  // The system it replaces may still be running its handler inside this
  // very event: it comes back retired, kept alive until the next start.
  if (SystemPlugs::RunRegistrar add = GameSystemPlugs().perRun) retiredRunSystem_ = add(GetArchitecture());
  else Log::Error("RuntimeDataModel: no energy system is plugged in; energy will not recover");
  if (TimeSystem* hub = TimeSystem::Instance()) {
    weaponCdToken_.UnRegister();
    weaponCdToken_ = hub->onUpdate.Add([this] { WeaponCD(); });
  } else {
    Log::Error("RuntimeDataModel: no TimeSystem in the loaded scenes; weapon cool-downs will not count down");
  }
  Log::Info("levelstart");
}

void RuntimeDataModel::OnLevelEnd() {
  weaponCdToken_.UnRegister();
  weaponCdToken_ = {};
  GetArchitecture().RegisterModel(std::make_shared<RuntimeDataModel>());
  Log::Info("OnLevelEnd");
}

void RuntimeDataModel::WeaponCD() {
  const float dt = Time::deltaTime();
  if (MainWeaponCDremain.Value() > 0.f) {
    MainWeaponCDremain.Value(MainWeaponCDremain.Value() - dt);
    if (MainWeaponCDremain.Value() <= 0.f) weaponCDok.Raise(PlayerWeaponType::主武器);
  }
  if (WormholeWeaponCDremain.Value() > 0.f) {
    WormholeWeaponCDremain.Value(WormholeWeaponCDremain.Value() - dt);
    if (WormholeWeaponCDremain.Value() <= 0.f) weaponCDok.Raise(PlayerWeaponType::虫洞武器);
  }
}

}  // namespace rift
