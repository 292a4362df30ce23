// The ship's first frame, its copies of the run model and the values it sets
// when a game starts.
#include "combat/player.h"

#include <string>

#include "buffs/buff_base.h"
#include "buffs/no_hurted_atk_up_buff.h"
#include "buffs/no_move_ep_down_buff.h"
#include "platform/float_to_int.h"
#include "characters/hp_commands.h"
#include "combat/player_touch_controls.h"
#include "frame/config_center.h"
#include "frame/player_data.h"
#include "frame/run_setup.h"
#include "frame/runtime_data_model.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"

namespace rift {

Player::Player() = default;
Player::~Player() = default;

// Publishes the ship before its first frame. Code that finds it through instance this early still
// sees runtimeDataModel as null, because Start fetches it.
void Player::Awake() { instance = this; }

void Player::Start() {
  CharaBase::Start();
  isCanUseMainWeapon = true;
  runtimeDataModel = GetModel<RuntimeDataModel>();
  controlScheme = ChooseControlScheme(PlayerSettings::Current().controls, world().input().touchSupported());
  // Needs runtimeDataModel, which it dereferences. Registering also delivers the current values,
  // so the ship's copies are filled before the loadout is equipped.
  BindRunModel();
  if (!weaponConfigInfos)
    if (ConfigCenter* config = ConfigCenter::Instance()) weaponConfigInfos = &config->WeaponConfigFile;
  // The draw is made even when a daily challenge names the loadout, so the
  // run's later draws do not depend on who chose it.
  startingLoadout = Random::Range(0, 4);
  // A named loadout replaces the draw, and startingLoadout then holds the one equipped, whichever
  // way it was chosen.
  if (const auto named = RunSetup::Current().loadout) startingLoadout = *named;
  EquipStartingLoadout(startingLoadout);
  if (controlScheme == ControlScheme::Touch) HookFireButtons();
}

// Each handler captures this, so every token goes into tokens_ for OnDestroy to end. CurState is
// bound last: its handler may run GameStateChanged at once, and the values written there must
// already reach the copies bound above.
void Player::BindRunModel() {
  RuntimeDataModel& m = *runtimeDataModel;
  tokens_.push_back(m.weaponCDok.Add([this](PlayerWeaponType kind) { CDOK(kind); }));
  tokens_.push_back(m.PlayerATK.RegisterWithInitValue([this](int v) { atk = v; }));
  // The comparison has to come before HP(v) overwrites the old value. Going from 100 to 90
  // restarts the unhurt clock, while 90 to 95, or the same value again, leaves it running.
  tokens_.push_back(m.PlayerHP.RegisterWithInitValue([this](int v) {
    if (v < HP()) timeNoHurted = 0.f;  // healing keeps the unhurt clock running
    HP(v);
  }));
  // The model keeps energy as a float, but the ship sees whole points: 7.9 is stored as 7.
  tokens_.push_back(m.PlayerEP.RegisterWithInitValue([this](float v) { ep_ = TruncToInt(v); }));
  tokens_.push_back(m.PlayerMaxEP.RegisterWithInitValue([this](int v) { maxEP = v; }));
  tokens_.push_back(m.shunYi_isPlaceShunYi2Sides.RegisterWithInitValue([this](bool v) { isPlaceShunYi2Sides = v; }));
  tokens_.push_back(m.shunYi_MaxShunYiDistance.RegisterWithInitValue([this](float v) { MaxShunYiDistance = v; }));
  tokens_.push_back(m.WormholeWeaponChargeNum.RegisterWithInitValue([this](float v) { wormholeWeaponChargeNum = v; }));
  tokens_.push_back(m.PlayerNotHurtAtkValue.RegisterWithInitValue([this](float v) { NotHurtAtkUpLevel = v; }));
  tokens_.push_back(m.PlayerNotMoveEPDownValue.RegisterWithInitValue([this](float v) { NotMoveEPdownValue = v; }));
  tokens_.push_back(m.Ep_EPLowSpeedUpValue.RegisterWithInitValue([this](float v) { Ep_lowSpeedUpBuffValue = v; }));
  tokens_.push_back(m.Ep_tooLowEvent.Add([this] { AddRunOutBuff(); }));
  tokens_.push_back(m.CurState.RegisterWithInitValue([this](GameState s) { GameStateChanged(s); }));
}

void Player::OnDestroy() {
  for (const EventToken& t : tokens_) t.UnRegister();
  tokens_.clear();
  // Clears the handle only while it still names this ship, so a successor that has already run
  // Awake stays published.
  if (instance.get() == this) instance.reset();
}

// Writes the run's opening values into the model, not into the ship's fields; those follow through
// the handlers from BindRunModel. States other than GameStart change nothing here.
void Player::GameStateChanged(GameState state) {
  if (state != GameState::GameStart) return;
  RuntimeDataModel& m = *runtimeDataModel;
  const PlayerData& record = *GetModel<PlayerData>();
  const int hp = PlayerData::standardHP + record.PlayerBasicExtraHP.Value();
  m.PlayerMaxHP.Value(hp);
  m.PlayerHP.Value(hp);
  m.PlayerATK.Value(PlayerData::standardATK + record.PlayerBasicExtraATK.Value());
  const int ep = PlayerData::standardEP + record.PlayerBasicExtraEP.Value();
  // The maximum goes in before the energy, because PlayerEnerySystem reads the maximum when the
  // energy changes to work out its low-energy floor.
  m.PlayerMaxEP.Value(ep);
  m.PlayerEP.Value(static_cast<float>(ep));
  m.Gold.Value(record.PlayerBasicGold.Value());
  m.PlayerFinalWeaponCharge.Value(0.f);
  m.WormholeWeaponCDremain.Value(0.f);
  Log::Info("atk:" + std::to_string(m.PlayerATK.Value()));
}

// Takes the new total, not an increment: 0.1 followed by 0.2 leaves 0.2, and the command carries
// that same total.
void Player::ExtraHPPercent(float total) {
  extraHPPercent = total;
  SendCommand(IncreaseMaxHPCmd(CharaType::player, total));
}

void Player::ExtraATKPercent(float total) {
  extraATKPercent = total;
  Log::Info("eatk" + FormatBuffNumber(total));
  SendCommand(IncreaseATKCmd(total));
}

float Player::EPpct() const {
  // Before the first game start the maximum is still 0.
  return maxEP > 0 ? static_cast<float>(ep_) / static_cast<float>(maxEP) : 0.f;
}

// The bonus is a fraction on top of 1 and the result loses its decimals: atk 10 with a bonus of
// 0.25 gives 12.5, returned as 12.
int Player::FinalATK() const { return TruncToInt((1.f + WormholeEffectATKUPBuffvalue) * static_cast<float>(atk)); }

}  // namespace rift
