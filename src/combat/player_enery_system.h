#pragma once
// "Enery" is the game's spelling of energy. (docs/glossary.md lists every such name.)
//
// The ship's energy. While a run is on, energy climbs `epRecSpeed` per second
// up to the maximum and is kept inside [0, maximum] every frame, on scaled
// time, so it stands still while the game is paused.
//
// Spending pauses the climb: whenever the energy drops (a main-weapon shot,
// or anything else that takes energy away), recovery stops and resumes
// `epRecDelayTime` seconds after the latest drop. That is what the in-level
// upgrade "能量恢复间隔n秒" shortens. The pause only holds while the energy
// left is at least kNoPauseBelow of the maximum: a drop below that line
// never pauses, and ends a pause that is running. So a player who fires in
// bursts and lets go with energy to spare waits out the pause, while one who
// holds the trigger until the bar runs low keeps firing at the rate the
// energy comes back, instead of the gun falling silent for the whole pause
// after every shot.
//
// A new system is registered in the root at every GameStart (by the run
// model) and replaces the previous one; its per-frame step runs from
// GameStart to GameEnd.
#include <memory>

#include "frame/game_state.h"
#include "frame/time_system.h"
#include "platform/architecture.h"
#include "platform/bindable.h"
#include "platform/event.h"

namespace rift {

class RuntimeDataModel;

class PlayerEnerySystem : public AbstractSystem {
 public:
  PlayerEnerySystem() = default;
  ~PlayerEnerySystem() override;

  std::shared_ptr<RuntimeDataModel> runtimeDataModel;
  BindableProperty<int>* maxEP = nullptr;       // the model's PlayerMaxEP
  BindableProperty<float>* PlayerEP = nullptr;  // the model's PlayerEP
  float lastEp = 0.f;           // the energy seen last, to notice drops
  float epRecDelayTime = 2.f;   // seconds without recovery after a drop
  float epRecSpeed = 9.f;       // energy regained per second
  // Below this share of the maximum a drop does not pause recovery.
  static constexpr float kNoPauseBelow = 0.25f;
  bool isRecovering = true;
  TimeSystem::Task delayTask;   // turns recovery back on; pending after a drop

  // GameStart hooks the per-frame step to the update hub; GameEnd unhooks it.
  void StateChange(GameState state);
  // Per frame while hooked: recover, then clamp. Nothing without a ship.
  void RecoverStep();
  // Every change of the energy: a drop pauses recovery (see above).
  void OnEnergyChanged(float value);
  // Whether recovery is paused now after a drop (the HUD marks it).
  bool RecoveryPaused() const { return !isRecovering; }
  // Stops for good: a newer system took over. Its handlers may still be
  // called in the event that is running, and then do nothing.
  void Retire();

 protected:
  void OnInit() override;

 private:
  void CancelDelay();

  bool retired_ = false;
  EventToken stateToken_;
  EventToken energyToken_;
  EventToken stepToken_;
};

}  // namespace rift
