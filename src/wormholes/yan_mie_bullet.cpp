#include "wormholes/yan_mie_bullet.h"

#include <algorithm>

#include "frame/economy_commands.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/time.h"
#include "weapons/bomb_zone.h"
#include "weapons/pool_mgr.h"

namespace rift {

void YanMieBullet::Connected(YanMieBullet* hole) {
  connected_ = hole;
  linkLeader = hole != nullptr;
  if (hole) {
    hole->connected_ = this;
    hole->linkLeader = false;
  }
}

bool YanMieBullet::Active(Collider2D* collision) {
  YanMieBullet* partner = Connected();
  GameObject* object = collision->gameObject();
  BulletBase* b = PartsOf(collision).bullet;
  if (!partner || (b && b->IsWormhole()) || (!b && object->GetComponent<IWormhole>())) return false;
  if (b && std::find(colliders.begin(), colliders.end(), b) == colliders.end()) colliders.push_back(b);
  const bool friendly = b && b->OwnerType() == CharaType::player;

  if (yanMie_blackHoleAtkDownPct > 0.f && friendly)
    b->extraIncreasePercent += isBlack ? -(kWhiteHoleBase - yanMie_blackHoleAtkDownPct)
                                       : kWhiteHoleBase + yanMie_blackHoleAtkDownPct;
  if (yanMie_NextNumberMustYanMie > 0 && friendly && ++frendlyBlt_Num >= COST_MUST_YANMIE_NUM) {
    frendlyBlt_Num = 0;
    mustYanMieNum += yanMie_NextNumberMustYanMie;
  }
  if (!b) return false;

  // The match is another bullet: one that touches both holes (they may
  // overlap) is not its own pair.
  const Vector2 size = b->Size();
  auto match = std::find_if(partner->colliders.begin(), partner->colliders.end(),
                            [&](BulletBase* p) { return p != b && p->Size() == size; });
  if (match == partner->colliders.end()) return false;
  BulletBase* p = *match;
  partner->colliders.erase(match);
  colliders.erase(std::find(colliders.begin(), colliders.end(), b));
  object->SetActive(false);
  p->gameObject()->SetActive(false);
  AddEp();
  if (CreateBombAtkUpPct > 0.f) FeedBombZone(*p);
  partner->EffectedCount(partner->EffectedCount() + 1.f);
  partner->worked = true;
  return true;
}

void YanMieBullet::FeedBombZone(const BulletBase& partnerBullet) {
  if (!bombZone) {
    PoolMgr* pools = PoolMgr::Instance();
    GameObject* zoneObject = pools ? pools->GetZoneByName(ZoneName::炸弹) : nullptr;
    BombZone* zone = zoneObject ? zoneObject->GetComponent<BombZone>() : nullptr;
    if (!zone) return;
    const Vector2 middle = (Vector2(transform()->position()) + Vector2(Connected()->transform()->position())) * 0.5f;
    // The zone drifts along its own right axis: turn it to go with the holes.
    zone->transform()->eulerZ(transform()->eulerZ() + 90.f);
    zone->Init(middle, 0.f, kBombZoneSize, TagEnemy, birth() + basicMaxFlytime - Time::time(), Movespeed());
    bombZone = zone;
  }
  if (BombZone* zone = bombZone.get())
    zone->value += (CreateBombAtkUpPct + 1.f) * static_cast<float>(partnerBullet.FinalAtkValue());
}

void YanMieBullet::AddEp() {
  float v = yanMie_MainWeaponEneryRecoveryPct;
  if (v <= 0.f || epRecoverd >= MAX_MAINWEAPON_EP_RECOVER) return;
  v = std::min(v, MAX_MAINWEAPON_EP_RECOVER - epRecoverd);
  SendCommand(AddEnergyCmd(v, 0.f));
  epRecoverd += v;
  if (YanMieBullet* partner = Connected()) partner->epRecoverd = epRecoverd;
}

void YanMieBullet::OnTriggerExit2D(Collider2D* other) {
  // The leaving bullet is its collider's subject, found among those inside
  // without reading any of them; anything else is looked for by its object.
  GameObject* object = other->gameObject();
  BulletBase* leaving = BulletBase::Of(other);
  auto it = leaving ? std::find(colliders.begin(), colliders.end(), leaving)
                    : std::find_if(colliders.begin(), colliders.end(),
                                   [object](BulletBase* c) { return c->gameObject() == object; });
  BulletBase* b = it != colliders.end() ? *it : nullptr;
  if (b) colliders.erase(it);
  // Only an active hole annihilates: a hole being switched off (or ending its
  // life) hears the exits of everything inside before its reset runs.
  if (mustYanMieNum <= 0 || !isActiveAndEnabled()) return;
  if (!b) b = object->GetComponent<BulletBase>();
  // A bullet that leaves because it was switched off (annihilated, spent)
  // is gone already: a forced annihilation waits for one that leaves alive.
  if (!b || !object->activeInHierarchy() || b->OwnerType() == CharaType::player) return;
  --mustYanMieNum;
  object->SetActive(false);
  AddEp();
}

void YanMieBullet::ResetWormhole() {
  WormholeBulletBase::ResetWormhole();
  // The zone goes back to its pool; a reference kept past that would feed
  // whoever draws it next.
  if (BombZone* zone = bombZone.get()) zone->gameObject()->SetActive(false);
  bombZone = nullptr;
  CreateBombAtkUpPct = 0.f;
  connected_ = nullptr;
  linkLeader = false;
  colliders.clear();
  mustYanMieNum = 0;
  epRecoverd = 0.f;
  frendlyBlt_Num = 0;
}

}  // namespace rift
