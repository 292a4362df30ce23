/*
 * Moves a pickup to the ship and pays it out. Each physics step looks the ship up afresh, latches
 * isPicked once it is near, steps toward its current position and pays on arrival. Paying ends in
 * deactivation, which returns the object to its pool through OnDisable.
 */
#include "weapons/gold_coin_or_heart.h"

#include "characters/chara_base.h"
#include "characters/hp_commands.h"
#include "frame/audio_mgr.h"
#include "frame/economy_commands.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "weapons/fx_pool.h"
#include "weapons/player_ship.h"
#include "weapons/pool_mgr.h"

namespace rift {

void GoldCoinOrHeart::OnEnable() { isPicked = false; }

void GoldCoinOrHeart::FixedUpdate() {
  CharaBase* ship = PlayerShip::Find(world());
  if (!ship) return;
  Vector2 target = ship->transform()->position();
  Vector2 here = transform()->position();
  if (!isPicked) {
    if (Vector2::Distance(here, target) >= kPickDistance) return;
    // Latched, so a ship that outruns the pickup is still followed. If the ship vanishes, the
    // flight halts and resumes when one is found.
    isPicked = true;
  }
  here = Vector2::MoveTowards(here, target, movespeed * Time::fixedDeltaTime());
  transform()->position(here);
  if (Vector2::Distance(here, target) < kArriveDistance) PayOut();
}

void GoldCoinOrHeart::PayOut() {
  if (isHeart) {
    // Healing is sent as a negative change: a value of 1 goes out as -1.
    if (CharaBase* ship = PlayerShip::Find(world())) SendCommand(HPChangeCmd(*ship, CharaType::player, -static_cast<float>(value)));
  } else {
    SendCommand(AddGoldCmd(value));
  }
  if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayCoin();
  if (FxPool* fx = FxPool::Instance())
    fx->Glint(transform()->position(), isHeart ? Color{1.f, 0.35f, 0.45f, 1.f} : Color{1.f, 0.85f, 0.3f, 1.f});
  // Comes last, after the glint has used the position, and stops further steps from paying again.
  gameObject()->SetActive(false);
}

void GoldCoinOrHeart::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

}  // namespace rift
