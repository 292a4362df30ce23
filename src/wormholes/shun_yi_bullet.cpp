/*
 * Moves what enters one hole of a linked pair by the vector between the two holes, provided the
 * landing point is clear. Active refuses everything while there is no partner, so the pair has to
 * be linked first. A hole with speedUpPct set takes a speed zone from the pool in OnEnable, which
 * reads the value at that moment, and OnDisable switches that zone off again.
 */
#include "wormholes/shun_yi_bullet.h"

#include <cmath>
#include <memory>

#include "buffs/buff_pool.h"
#include "buffs/buff_system.h"
#include "buffs/shun_yi_jing_du_buff.h"
#include "characters/arena.h"
#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "weapons/fan_huan_wormhole_cd.h"
#include "weapons/pool_mgr.h"
#include "weapons/speed_up_zone.h"
#include "weapons/zhang_ai_wu.h"
#include "wormholes/i_wormhole_ship.h"

namespace rift {
namespace {

// Half the larger side of what moves; nothing for an object of unknown size.
float LandingRadius(IWormholeEffectable& e) {
  // A size of 0.8 gives a radius of 0.4; an unknown size gives 0, so only the centre point is
  // tested against obstacles.
  const float size = e.MaxSize();
  return size >= BulletBase::kUnknownSize ? 0.f : size * 0.5f;
}

}  // namespace

// The hole this is called on becomes the leader and the other one does not, so a pair has one
// leader. Null drops this side only: a former partner keeps its own link.
void ShunYiBullet::Connected(ShunYiBullet* hole) {
  connected_ = hole;
  linkLeader = hole != nullptr;
  if (hole) {
    hole->connected_ = this;
    hole->linkLeader = false;
  }
}

void ShunYiBullet::OnEnable() {
  WormholeBulletBase::OnEnable();
  if (speedUpPct > 0.f) {
    PoolMgr* pools = PoolMgr::Instance();
    GameObject* zoneObject = pools ? pools->GetZoneByName(ZoneName::加速) : nullptr;
    if (rift::SpeedUpZone* zone = zoneObject ? zoneObject->GetComponent<rift::SpeedUpZone>() : nullptr) {
      zone->value = speedUpPct;
      zone->ownerType = OwnerType();
      SpeedUpZone = zone;
    }
  }
  OnHitChara().Clear();
  OnHitChara().Add([this](CharaBase* chara) { RaiseAccuracy(chara); });
}

void ShunYiBullet::OnDisable() {
  WormholeBulletBase::OnDisable();
  if (rift::SpeedUpZone* zone = SpeedUpZone.get()) zone->gameObject()->SetActive(false);
}

void ShunYiBullet::RaiseAccuracy(CharaBase* chara) {
  IWormholeShip* ship = IWormholeShip::Current();
  if (jingDuUpPct == 0.f || !ship || chara != &ship->ShipCharacter() || !IsPlayers()) return;
  GetSystem<BuffSystem>()->Add(MakeBuff<ShunYiJingDuBuff>(*chara, jingDuUpPct, kJingDuSeconds));
}

bool ShunYiBullet::SafeLanding(Vector2 point, float radius) {
  // The centre may lie on the arena's edge; the radius plays no part here, only in the obstacle
  // test.
  if (std::fabs(point.x) > kArenaHalfSize || std::fabs(point.y) > kArenaHalfSize) return false;
  return !ZhangAiWu::Covers(point, radius);
}

bool ShunYiBullet::Active(Collider2D* collision) {
  GameObject* object = collision->gameObject();
  const Entering parts = PartsOf(collision);
  BulletBase* b = parts.bullet;
  CharaBase* ch = parts.chara;
  ShunYiBullet* partner = Connected();
  if ((isImmunityFriendBullet && b && b->OwnerType() == OwnerType()) || !partner) return false;
  // From a hole at (1, 2) to a partner at (5, 2) the jump is (4, 0), so an object at (1.2, 2)
  // lands at (5.2, 2).
  const Vector2 jump = Vector2(partner->transform()->position()) - Vector2(transform()->position());
  Transform* moved = object->transform();
  IWormholeEffectable* e = parts.effectable;
  if (e && !SafeLanding(Vector2(moved->position()) + jump, LandingRadius(*e))) {
    // Refused, so not handled: once the landing is clear the character may
    // come through this hole after all.
    if (ch) std::erase(used(), ch);
    return false;
  }

  if (ch) partner->used().push_back(ch);
  moved->Translate(jump, Space::World);
  if (b) b->IsImmunity(true);
  // Raises the partner's count, thresholds included. This hole's own count follows in the shared
  // handling once true is returned, so one passage counts at both ends.
  partner->EffectedCount(partner->EffectedCount() + 1.f);
  IWormholeShip* ship = IWormholeShip::Current();
  if (shunYi_FirstEffctByFriendCDreducePct > 0.f && ship && ch == &ship->ShipCharacter())
    SendCommand(FanHuanWormHoleCD(shunYi_FirstEffctByFriendCDreducePct));
  return true;
}

}  // namespace rift
