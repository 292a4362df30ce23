/*
 * Runs the contact between a wormhole and whatever enters it. OnTriggerEnter2D looks up the
 * object's parts, gives a bullet its riders and calls the kind's Active; only a true result leads
 * on to the sound, the flash, the first-effect bonuses and Count. Count feeds the EffectedCount
 * setter, which fires the refund and the growth when their thresholds are met. OnDisable resets
 * the count and the per-launch flags, so a pooled hole starts its next life at zero.
 */
#include "wormholes/wormhole_bullet_base.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "buffs/buff_pool.h"
#include "buffs/buff_system.h"
#include "buffs/fu_shi_buff.h"
#include "buffs/next_bullet_critical_buff_player.h"
#include "buffs/wormhole_effect_atk_up_buff.h"
#include "characters/chara_base.h"
#include "frame/audio_mgr.h"
#include "frame/cv_game.h"
#include "frame/economy_commands.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "weapons/fan_huan_wormhole_cd.h"
#include "weapons/pool_mgr.h"
#include "weapons/speed_up_zone.h"
#include "wormholes/i_wormhole_ship.h"

namespace rift {
namespace {

bool IsHostile(const BulletBase& b) { return b.OwnerType() != CharaType::player; }

// A point as the log shows it: "(x, y)" with two decimals.
std::string PointText(Vector2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

}  // namespace

// Bullets and characters answer for themselves; anything else may still
// carry the interface on a component of its own.
WormholeBulletBase::Entering WormholeBulletBase::FindParts(Collider2D* other) {
  // The parts are tried in the order bullet, character, bare interface, and effectable points to
  // the first one found. It stays null when the object has none of them, and the contact handling
  // then stops.
  GameObject* object = other->gameObject();
  Entering parts;
  parts.collider = other;
  // A bullet never is a character: one look-up for the common case.
  parts.bullet = BulletBase::Of(other);
  if (!parts.bullet) parts.bullet = object->GetComponent<BulletBase>();
  if (!parts.bullet) parts.chara = object->GetComponent<CharaBase>();
  if (parts.bullet) parts.effectable = parts.bullet;
  else if (parts.chara) parts.effectable = parts.chara;
  else parts.effectable = object->GetComponent<IWormholeEffectable>();
  return parts;
}

// The refund comes at 6 or more, the growths above 5. Counting up by ones, all of them fire at 6;
// in steps of 0.5 the growths already come at 5.5. Each happens once: the refund sets its flag,
// and a growth zeroes its own percentage.
void WormholeBulletBase::EffectedCount(float value) {
  effectedCount_ = value;
  if (Wh_effect_6_CD_reducePct > 0.f && value >= kRefundCount && IsPlayers() && !_Wh_effect_6_CD_flag) {
    _Wh_effect_6_CD_flag = true;
    SendCommand(FanHuanWormHoleCD(Wh_effect_6_CD_reducePct));
  }
  if (Wh_after5_SizeUpPct > 0.f && IsPlayers() && value > kGrowthCount) {
    SizeIncreasePercent(Wh_after5_SizeUpPct + SizeIncreasePercent());
    Wh_after5_SizeUpPct = 0.f;
  }
  if (Wh_after5_FlyTimeUpPct > 0.f && IsPlayers() && value > kGrowthCount) {
    MaxFlyTimeScale(MaxFlyTimeScale() + Wh_after5_FlyTimeUpPct);
    Wh_after5_FlyTimeUpPct = 0.f;
  }
}

void WormholeBulletBase::ResetWormhole() {
  // Zero lies below both thresholds, so this assignment can trigger neither refund nor growth.
  EffectedCount(0.f);
  isEffectedBulletHurtEnemy = false;
  worked = false;
  _Wh_effect_6_CD_flag = false;
}

void WormholeBulletBase::AddFuShiBuff(CharaBase& charaBase, const BulletBase& bullet) { Corrode(charaBase, bullet); }

void WormholeBulletBase::Corrode(CharaBase& charaBase, const BulletBase& bullet) {
  // A bullet with a final attack of 50 gives 5 per tick. For a rider the attack is read when the
  // bullet lands, not when it passed the hole.
  const float damage = kFuShiShare * static_cast<float>(bullet.FinalAtkValue());
  if (auto buffs = CVgame::Interface().GetSystem<BuffSystem>())
    buffs->Add(MakeBuff<FuShiBuff>(charaBase, damage, kFuShiSeconds, kFuShiInterval));
}

WormholeBulletBase::Entering WormholeBulletBase::PartsOf(Collider2D* collision) const {
  // entering_ is filled only while Active runs; a call at another time, or for another collider,
  // looks the parts up afresh.
  if (collision && entering_.collider == collision) return entering_;
  return collision ? FindParts(collision) : Entering{};
}

void WormholeBulletBase::OnEnable() {
  BulletBase::OnEnable();
  model_ = GetModel<RuntimeDataModel>();
}

void WormholeBulletBase::OnDisable() {
  BulletBase::OnDisable();
  // The call is virtual, so a kind's own ResetWormhole runs here and clears its fields too.
  ResetWormhole();
}

void WormholeBulletBase::FixedUpdate() {
  BulletBase::FixedUpdate();
  Fade();
}

void WormholeBulletBase::Fade() {
  SpriteRenderer* sprite = spriteRenderer();
  const float life = MaxFlyTime();
  // A hole that never expires keeps the alpha it has. With a life of 4 s, alpha is 0.75 one second
  // after birth.
  if (!sprite || std::isinf(life)) return;
  sprite->alpha(1.f - (Time::time() - birth()) / life);
}

void WormholeBulletBase::OnTriggerEnter2D(Collider2D* other) {
  GameObject* hit = other->gameObject();
  if (!HasTargetTag(*hit)) return;
  const Entering parts = FindParts(other);
  CharaBase* chara = parts.chara;
  if (chara) {
    std::vector<CharaBase*>& handled = used();
    if (std::find(handled.begin(), handled.end(), chara) != handled.end()) return;
    // Recorded before the damage and the handlers, so a character is handled once by this hole.
    // Both come ahead of the immunity and size checks below: a character too large for the hole is
    // still hurt.
    handled.push_back(chara);
    if (FinalAtkValue() != 0 && hit->CompareTag(TagEnemy)) chara->ChangeHP(*this);
    if (OnHitChara().HasHandlers()) OnHitChara().Raise(chara);
  }
  BulletBase* bullet = parts.bullet;
  IWormholeEffectable* effectable = parts.effectable;
  if (!effectable || effectable->IsImmunity()) return;
  // A wormhole acts only on what fits: the other's smaller side within its larger side.
  if (effectable->MinSize() > MaxSize()) return;
  // Given before Active is asked, so a bullet the kind then refuses keeps its riders, and the
  // first-few counters are spent all the same.
  GiveRiders(bullet);
  // How far the hole has travelled from its birth point; Count reads it to pick the far or the
  // close allowance.
  HitDistance(Vector2::Distance(transform()->position(), birthPos()));

  entering_ = parts;
  const bool acted = Active(other);
  entering_ = Entering{};
  if (!acted) return;
  if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayWormholeEffected();
  if (IsPlayers()) {
    ++RunRecord::Latest().wormholeEffects;
    if (bullet && IsHostile(*bullet)) bullet->movedByPlayerWormhole = WeaponType();
  }
  // The kind's effect may have sent the object back to its pool.
  if (bullet && bullet->gameObject()->activeSelf()) bullet->Flash(kindColor, kFlashSeconds);
  // The flag lasts until ResetWormhole, so the bonuses go to the first effect that took place, not
  // to the first contact.
  if (!worked) {
    worked = true;
    FirstEffectBonuses(other);
  }
  Count(bullet);
}

void WormholeBulletBase::GiveRiders(BulletBase* bullet) {
  if (!bullet) return;
  const bool hostile = IsHostile(*bullet);
  if (isEffectedBulletHurtEnemy && hostile) {
    bullet->AddTargetTag(TagEnemy);
    // What it now does to enemies is the player's wormhole's doing.
    if (IsPlayers()) bullet->turnedByPlayerWormhole = true;
  }
  if (Wh_effectExtraAtkToFar > 0.f) bullet->MW_FarEnemyAtkUpPct(bullet->MW_FarEnemyAtkUpPct() + Wh_effectExtraAtkToFar);
  if (hostile && WormholeFirstFewExtraFuShi > 0) {
    --WormholeFirstFewExtraFuShi;
    // The handler holds only the bullet and this hole's id, small enough to
    // sit inside the handler itself: giving the rider takes nothing from the
    // heap. The hole must still be there when the bullet lands.
    const ObjectId self = instanceId();
    bullet->OnHitChara().Add([self, bullet](CharaBase* target) {
      if (target && ObjectRegistry::IsAlive(self)) Corrode(*target, *bullet);
    });
  } else if (!hostile && WormholeFirstFewCritical > 0) {
    --WormholeFirstFewCritical;
    bullet->isCritical(true);
  }
}

void WormholeBulletBase::FirstEffectBonuses(Collider2D* other) {
  if (WormholeFrozenRange > 0.f) {
    PoolMgr* pools = PoolMgr::Instance();
    GameObject* zoneObject = pools ? pools->GetZoneByName(ZoneName::减速) : nullptr;
    SpeedUpZone* zone = zoneObject ? zoneObject->GetComponent<SpeedUpZone>() : nullptr;
    Collider2D* own = gameObject()->GetComponent<Collider2D>();
    const Vector2 otherPos = other->transform()->position();
    // The zone is centred on the point of the hole's collider nearest the object, or on the hole
    // itself when it has no collider.
    const Vector2 at = own ? own->ClosestPoint(otherPos) : Vector2(transform()->position());
    Log::Info(other->gameObject()->name() + " " + PointText(at));
    // Init takes a diameter, hence the doubling: a range of 1.5 makes a zone 3 across.
    if (zone)
      zone->Init(kFrozenZoneValue, TagEnemy, CharaType::player, 2.f * WormholeFrozenRange, kFrozenZoneLife, at);
  }
  IWormholeShip* ship = IWormholeShip::Current();
  if (Wh_AtkUpGetPct > 0.f && IsPlayers() && ship) {
    auto buff = MakeBuff<WormholeEffectATKUPBuff>(ship->ShipCharacter(), Wh_AtkUpGetPct, kAtkUpSeconds);
    buff->buffType = BuffBase::BuffType::同类延长时间;
    GetSystem<BuffSystem>()->Add(buff);
  }
}

void WormholeBulletBase::Count(BulletBase* bullet) {
  const bool hostile = bullet && IsHostile(*bullet);
  // Fetched here only when the hole holds no model yet; the next line needs one.
  if (!model_) model_ = GetModel<RuntimeDataModel>();
  const float friendlyCost = model_->FrientlyBltCostWhNum.Value();
  // At a friendly cost of 0.5, two friendly bullets make one effect. The early return also leaves
  // the far and close allowances untouched. At a cost of 0 a friendly bullet falls through and is
  // counted like the rest.
  if (IsPlayers() && bullet && !hostile && friendlyCost > 0.f) {
    EffectedCount(EffectedCount() + friendlyCost);
    return;
  }
  // An effect at 4 or more uses up the far allowance, one at 2 or less the close one, and the
  // count then stands still. At a distance of 3, or with the matching allowance spent, the count
  // rises by 1.
  if (HitDistance() >= kFarDistance && Wh_ExtraNumOnlyFromFarEnemy > 0.f) Wh_ExtraNumOnlyFromFarEnemy -= 1.f;
  else if (HitDistance() <= kCloseDistance && Wh_ExtraNumOnlyFromCloseEnemy > 0.f) Wh_ExtraNumOnlyFromCloseEnemy -= 1.f;
  else EffectedCount(EffectedCount() + 1.f);
  IWormholeShip* ship = IWormholeShip::Current();
  if (hostile) {
    // Adds up over the hole's contacts, whoever owns it: three hostile bullets add 0.3.
    extraIncreasePercent += kHostileDamageStep;
    if (IsPlayers() && Wh_EffectCriticalDuration > 0.f && ship)
      GetSystem<BuffSystem>()->Add(
          MakeBuff<NextBulletCriticalBuff_Player>(ship->ShipCharacter(), 1.f, Wh_EffectCriticalDuration, 0.f));
  }
  if (hostile && IsPlayers()) {
    if (ship) SendCommand(AddPlayerChargeCmd(ship->WormholeChargePerEffect()));
    // The bullet is certain to exist, since hostile is false without one. The doubling builds up:
    // from a scale of 1, two such effects give 4.
    bullet->MaxFlyTimeScale(bullet->MaxFlyTimeScale() * 2.f);
  }
}

}  // namespace rift
