// The three buffs the ship grants itself: an attack bonus after 5 s without
// losing hit points, cheaper shots after 3 s standing still, and a short
// speed-up when a shot takes the energy below 20.
#include <limits>

#include "buffs/buff_pool.h"
#include "buffs/buff_system.h"
#include "buffs/move_up_buff.h"
#include "buffs/no_hurted_atk_up_buff.h"
#include "buffs/no_move_ep_down_buff.h"
#include "combat/player.h"
#include "platform/time.h"

namespace rift {
namespace {
constexpr float kEndless = std::numeric_limits<float>::infinity();
}  // namespace

void Player::NotHurtUpdate(float dt) {
  if (NotHurtAtkUpLevel <= 0.f || !(timeNoHurted < kNotHurtSeconds)) return;
  timeNoHurted += dt;
  if (timeNoHurted >= kNotHurtSeconds) {
    NoHurtedATKupBuff = MakeBuff<rift::NoHurtedATKupBuff>(*this, NotHurtAtkUpLevel, kEndless);
    GetSystem<BuffSystem>()->Add(NoHurtedATKupBuff);
  } else if (NoHurtedATKupBuff) {
    // Hit points were lost since the bonus was granted: it ends. Once handed
    // over it is forgotten, so it is ended only once.
    GetSystem<BuffSystem>()->RemoveBuff(*this, NoHurtedATKupBuff.get());
    NoHurtedATKupBuff.reset();
  }
}

void Player::NoMoveUpdate(float x, float y) {
  if (NotMoveEPdownValue == 0.f) return;
  const float now = Time::time();
  if (x != 0.f || y != 0.f) {
    noMoveTime_3 = now + kStandStillSeconds;
    if (NoMoveEPdownBuff) {
      GetSystem<BuffSystem>()->RemoveBuff(*this, NoMoveEPdownBuff.get());
      NoMoveEPdownBuff.reset();
    }
  } else if (now > noMoveTime_3 && !NoMoveEPdownBuff) {
    NoMoveEPdownBuff = MakeBuff<rift::NoMoveEPdownBuff>(*this, NotMoveEPdownValue, kEndless);
    GetSystem<BuffSystem>()->Add(NoMoveEPdownBuff);
  }
}

void Player::AddRunOutBuff() {
  auto buff = MakeBuff<MoveUPBuff>(*this, Ep_lowSpeedUpBuffValue, kRunOutBuffSeconds);
  buff->buffType = BuffBase::BuffType::同类延长时间;
  GetSystem<BuffSystem>()->Add(std::move(buff));
}

}  // namespace rift
