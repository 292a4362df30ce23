// How the ship takes hits and dies.
#include "characters/hp_commands.h"
#include "combat/haptic_pulses.h"
#include "combat/player.h"
#include "frame/run_record.h"
#include "frame/set_game_state_cmd.h"
#include "weapons/bullet_base.h"
#include "weapons/difficute.h"
#include "platform/log.h"

namespace rift {

namespace {

// Who fired a bullet, for the run record: "boss" or the enemy's difficulty.
std::string_view ShooterOf(const IBullet& ibullet) {
  const auto* bullet = dynamic_cast<const BulletBase*>(&ibullet);
  if (!bullet || bullet->shooterDifficulty < 0) return ibullet.OwnerType() == CharaType::boss ? "boss" : "?";
  return EnumName(static_cast<Difficute>(bullet->shooterDifficulty));
}

}  // namespace

void Player::ChangeHP(IBullet& ibullet) {
  if (isLockHP) return;
  CharaBase::ChangeHP(ibullet);  // the hurt sound
  // The command lowers PlayerHP, whose handler has updated HP() by the time
  // it returns.
  const int before = HP();
  SendCommand(HPChangeCmd(*this, CharaType::player, ibullet));
  const auto* bullet = dynamic_cast<const BulletBase*>(&ibullet);
  const WeaponType movedBy = bullet ? bullet->movedByPlayerWormhole : WeaponType::无;
  RunRecord::Latest().AddDamageTaken(before - HP(), movedBy, ShooterOf(ibullet), EnumName(ibullet.WeaponType()));
  onHitByEnemy.Raise();
  if (HP() <= 0) Died();
}

void Player::ChangeHP(float value) {
  if (isLockHP) return;
  if (value > static_cast<float>(MIN_DMG2Invoke)) onHitByEnemy.Raise();
  CharaBase::ChangeHP(value);  // the hurt sound, above the same threshold
  const int before = HP();
  SendCommand(HPChangeCmd(*this, CharaType::player, value));
  RunRecord::Latest().AddDamageTaken(before - HP(), WeaponType::无, "zone", "");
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
