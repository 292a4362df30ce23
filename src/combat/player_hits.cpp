// How the ship takes hits and dies.
#include "characters/hp_commands.h"
#include "combat/haptic_pulses.h"
#include "combat/player.h"
#include "frame/set_game_state_cmd.h"
#include "platform/log.h"

namespace rift {

void Player::ChangeHP(IBullet& ibullet) {
  if (isLockHP) return;
  CharaBase::ChangeHP(ibullet);  // the hurt sound
  // The command lowers PlayerHP, whose handler has updated HP() by the time
  // it returns.
  SendCommand(HPChangeCmd(*this, CharaType::player, ibullet));
  onHitByEnemy.Raise();
  if (HP() <= 0) Died();
}

void Player::ChangeHP(float value) {
  if (isLockHP) return;
  if (value > static_cast<float>(MIN_DMG2Invoke)) onHitByEnemy.Raise();
  CharaBase::ChangeHP(value);  // the hurt sound, above the same threshold
  SendCommand(HPChangeCmd(*this, CharaType::player, value));
  if (HP() <= 0) Died();
}

void Player::Died() {
  if (isUndead || isDead) return;
  Log::Info("dead");
  isDead = true;
  BigPulse();
  SendCommand(SetGameStateCmd(GameState::PlayerDead));
}

}  // namespace rift
