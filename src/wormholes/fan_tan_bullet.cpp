/*
 * Holds a rebound hole in front of its ship and turns whatever enters it, either by half a turn or
 * onto the hole's own heading. The shared contact handling calls Active; a false result there
 * means the object was turned but is not counted, so a permanent or still free hole gathers no
 * effects. Move needs ownerTrans, which ResetWormhole clears.
 */
#include "wormholes/fan_tan_bullet.h"

#include <memory>

#include "buffs/buff_pool.h"
#include "buffs/buff_system.h"
#include "buffs/fan_tan_atk_buff.h"
#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/time.h"
#include "wormholes/i_wormhole_ship.h"

namespace rift {

void FanTanBullet::OnEnable() {
  WormholeBulletBase::OnEnable();
  firstEnemyBult = false;
}

WeakTransform& WeakTransform::operator=(Transform* t) {
  object_ = t ? t->gameObject() : nullptr;
  return *this;
}

WeakTransform::operator Transform*() const {
  GameObject* object = object_.get();
  return object ? object->transform() : nullptr;
}

void FanTanBullet::Move() {
  const Transform* ship = ownerTrans;
  if (!ship) return;
  transform()->position(ship->TransformPoint(BULLETMOVEDIR * offset));
  transform()->eulerZ(ship->eulerZ());
}

void FanTanBullet::SetAlwaysInifinity() {
  isAlwaysOpenButNoMainWeapon = true;
  if (IWormholeShip* ship = IWormholeShip::Current()) ship->MainWeaponUsable(false);
  basicMaxFlytime = kInfinity;
}

bool FanTanBullet::Active(Collider2D* collision) {
  IWormholeShip* ship = IWormholeShip::Current();
  if (PlayerAtkUpBuffV > 0.f && ship)
    GetSystem<BuffSystem>()->Add(MakeBuff<FanTanATKBuff>(ship->ShipCharacter(), PlayerAtkUpBuffV, kAtkUpSeconds));
  GameObject* object = collision->gameObject();
  BulletBase* bullet = PartsOf(collision).bullet;
  // One hostile bullet per activation gets the extra damage: the flag shuts this branch until
  // OnEnable clears it.
  if (firstEnemyBltExtraWeaponAtk_ > 0.f && !firstEnemyBult && bullet && bullet->OwnerType() != CharaType::player) {
    firstEnemyBult = true;
    bullet->extraDamage(extraFirstBltDamage);
  }
  Transform* turned = object->transform();
  if (fanTanDir == FanTanDirection::front) turned->eulerZ(transform()->eulerZ());
  else turned->Rotate(180.f);
  if (isAlwaysOpenButNoMainWeapon) return false;
  // The turn is already done here, so false only keeps it uncounted. With InfiniteInShortTime at
  // 2, an entry 1.5 s after birth is free and one at 2 s counts.
  if (InfiniteInShortTime > 0.f && Time::time() - birth() < InfiniteInShortTime) return false;
  return true;
}

void FanTanBullet::ResetWormhole() {
  WormholeBulletBase::ResetWormhole();
  ownerTrans = nullptr;
  isAlwaysOpenButNoMainWeapon = false;
  PlayerAtkUpBuffV = 0.f;
  InfiniteInShortTime = 0.f;
}

}  // namespace rift
