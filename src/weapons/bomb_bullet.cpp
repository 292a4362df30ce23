/*
 * Moves a bomb until it stays in contact with a target or its time runs out. Contact makes a
 * BombZone from the pool, loaded with this bomb's values and the extra effect of its weapon type;
 * either ending deactivates the bomb, which resets it for its next use.
 */
#include "weapons/bomb_bullet.h"

#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "weapons/bomb_zone.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_riders.h"

namespace rift {

void BombBullet::OnEnable() {
  BulletBase::OnEnable();
  createdZone = false;
}

void BombBullet::OnDisable() {
  Log::Info("隐藏");
  charaBase.reset();
  lianXuCount = 0;
  isBoom = false;
  BulletBase::OnDisable();
}

void BombBullet::Update() {
  if (Age() > MaxFlyTime()) {
    isBoom = true;
    gameObject()->SetActive(false);
  }
}

void BombBullet::Move() {
  // The stored place is converted from the host's space on each move, so the bomb follows the
  // host's turns too. Without a host it flies on.
  if (CharaBase* host = charaBase.get(); host && bombType == BombType::粘性) {
    transform()->position(host->transform()->TransformPoint(realtivePos));
    return;
  }
  MoveForward();
}

void BombBullet::OnTriggerStay2D(Collider2D* other) {
  if (createdZone || !HasTargetTag(other->gameObject()->tag())) return;
  // Set before the blast, so a second target touched in the same step cannot set off another one.
  createdZone = true;
  Explode();
  gameObject()->SetActive(false);
}

void BombBullet::Explode() {
  PoolMgr* pools = PoolMgr::Instance();
  GameObject* zoneObject = pools ? pools->GetZoneByName(ZoneName::炸弹) : nullptr;
  BombZone* zone = zoneObject ? zoneObject->GetComponent<BombZone>() : nullptr;
  Log::Info(std::string("创造zone") + (createdZone ? "true" : "false"));
  if (!zone) return;
  zone->value = static_cast<float>(FinalAtkValue());
  // Must come before the handlers below are added, because Init clears the zone's OnHit list.
  zone->Init(transform()->position(), *this, static_cast<float>(BombSize), BombLife, 0.f);
  switch (WeaponType()) {
    case rift::WeaponType::冷冻炸弹:
      zone->OnHit().Add([](CharaBase* target) { WeaponRiders::BombSlow(*target); });
      break;
    case rift::WeaponType::吸能炸弹:
      zone->OnHit().Add([](CharaBase*) { WeaponRiders::BombSiphon(); });
      break;
    case rift::WeaponType::腐蚀炸弹:
      // Reads the attack from the zone's own copy, since the bomb may already be back in use.
      zone->OnHit().Add([zone](CharaBase* target) { WeaponRiders::BombCorrode(*target, zone->shot().FinalAtkValue()); });
      break;
    default: break;
  }
}

}  // namespace rift
