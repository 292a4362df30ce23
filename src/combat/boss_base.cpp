#include "combat/boss_base.h"

#include "characters/enemy_roster.h"
#include "characters/hp_commands.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "platform/game_object.h"

namespace rift {

void BossBase::Start() {
  EnemyBase::Start();
  if (const IEnemyRoster* levels = IEnemyRoster::Current()) RunRecord::Latest().BossAppeared(levels->SecondsPlayed());
  GetModel<RuntimeDataModel>()
      ->BossHP.Register([this](int bossHP) { HPcheck(bossHP); })
      .UnRegisterWhenGameObjectDestroyed(gameObject());
}

// The bar follows only hits that took effect, so a locked boss keeps its bar.
void BossBase::ChangeHP(IBullet& ibullet) {
  if (ApplyBulletHit(ibullet)) SendCommand(HPChangeCmd(*this, CharaType::boss, ibullet));
}

void BossBase::ChangeHP(float value) {
  if (ApplyPlainHit(value)) SendCommand(HPChangeCmd(*this, CharaType::boss, value));
}

}  // namespace rift
