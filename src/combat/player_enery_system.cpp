#include "combat/player_enery_system.h"

#include "combat/player.h"
#include "frame/runtime_data_model.h"
#include "platform/math.h"
#include "platform/time.h"

namespace rift {

PlayerEnerySystem::~PlayerEnerySystem() {
  // The run model and the hub may outlive a replaced system.
  Retire();
}

void PlayerEnerySystem::Retire() {
  retired_ = true;
  stateToken_.UnRegister();
  energyToken_.UnRegister();
  stepToken_.UnRegister();
  CancelDelay();
  // The run model keeps a retired system alive for a while; holding the
  // model back would make a cycle that never frees either.
  runtimeDataModel.reset();
  maxEP = nullptr;
  PlayerEP = nullptr;
}

void PlayerEnerySystem::OnInit() {
  runtimeDataModel = GetModel<RuntimeDataModel>();
  maxEP = &runtimeDataModel->PlayerMaxEP;
  PlayerEP = &runtimeDataModel->PlayerEP;
  lastEp = PlayerEP->Value();
  energyToken_ = PlayerEP->Register([this](float v) { OnEnergyChanged(v); });
  stateToken_ = runtimeDataModel->CurState.RegisterWithInitValue([this](GameState s) { StateChange(s); });
}

void PlayerEnerySystem::StateChange(GameState state) {
  if (retired_) return;
  if (state == GameState::GameStart) {
    TimeSystem* hub = TimeSystem::Instance();
    if (!hub) return;
    stepToken_.UnRegister();
    stepToken_ = hub->onUpdate.Add([this] { RecoverStep(); });
  } else if (state == GameState::GameEnd) {
    stepToken_.UnRegister();
    stepToken_ = {};
  }
}

void PlayerEnerySystem::RecoverStep() {
  if (retired_) return;
  if (!Player::instance) return;
  const float max = static_cast<float>(maxEP->Value());
  float ep = PlayerEP->Value();
  if (isRecovering && ep < max) ep += Time::deltaTime() * epRecSpeed;
  PlayerEP->Value(Mathf::Clamp(ep, 0.f, max));
}

void PlayerEnerySystem::OnEnergyChanged(float value) {
  if (retired_) return;
  // Only a drop pauses recovery. Reaching the maximum needs nothing: the
  // step never climbs past it, and stopping there would strand recovery if
  // the maximum grew later.
  const float floor = maxEP ? kNoPauseBelow * static_cast<float>(maxEP->Value()) : 0.f;
  if (value < lastEp && value < floor) {
    // Running low: the energy comes back at once, so a held trigger keeps
    // firing as fast as it refills.
    CancelDelay();
    isRecovering = true;
  } else if (value < lastEp) {
    isRecovering = false;
    if (delayTask && !delayTask->isDone) {
      delayTask->SetDelay(epRecDelayTime);
    } else if (TimeSystem* hub = TimeSystem::Instance()) {
      delayTask = hub->AddDelay(epRecDelayTime, [this] { isRecovering = true; });
    } else {
      isRecovering = true;  // no hub to wait on: never strand recovery
    }
  }
  lastEp = value;
}

void PlayerEnerySystem::CancelDelay() {
  if (!delayTask || delayTask->isDone) return;
  if (TimeSystem* hub = TimeSystem::Instance()) hub->RemoveDelay(delayTask);
  delayTask.reset();
}

}  // namespace rift
