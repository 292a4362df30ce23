#include "weapons/weapon_base.h"

#include <algorithm>

#include "frame/audio_mgr.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "weapons/bullet_base.h"
#include "weapons/bullet_kinds.h"
#include "weapons/common_bullet.h"
#include "weapons/i_weapon_ship.h"
#include "weapons/jia_qiang_bullet.h"
#include "weapons/player_weapon.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_riders.h"
#include "weapons/weapon_system.h"

namespace rift {
namespace {

// The tints of the reinforced cannons, so a player tells their shells apart.
constexpr Color kPowerRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kCorrosionGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kFreezeBlue{0.f, 0.f, 1.f, 1.f};
constexpr Color kLongRangeCyan{0.f, 1.f, 1.f, 1.f};

// A uniform draw in [0, 1), for the random parallel row.
float UnitFraction() { return static_cast<float>(Random::NextBits() >> 8) * (1.f / 16777216.f); }

}  // namespace

const std::vector<BulletBase*>& WeaponBase::Fire(int charaJingDu, Vector2 direction, Vector2 localBirthPoint,
                                                 float jianGe) {
  if (m_curCDtime == 0.f) m_curCDtime = m_defaultCD;
  if (m_curCDtime == 0.f) m_curCDtime = 1.f;
  weaponLastUseTime = Time::time();

  fired_.clear();
  PoolMgr* pools = PoolMgr::Instance();
  if (!pools) {
    Log::Error("WeaponBase: no pool manager in the scene; " + std::string(EnumName(weaponType)) + " fires nothing");
    return fired_;
  }
  pools->GetBulletsByType(bulletType, std::max(m_bulletNum, 0), fired_);
  // A bullet type outside the pools gives empty entries; the shooter gets
  // only real bullets.
  std::erase(fired_, nullptr);

  PlaceVolley(charaJingDu, direction, localBirthPoint, jianGe);
  for (BulletBase* bullet : fired_) Launch(*bullet);
  if (!fired_.empty()) PlayFireSound();
  for (BulletBase* bullet : fired_) {
    bullet->isCritical(false);  // a critical belongs to the shot that makes it, never to an earlier life
    ClearKindMarks(*bullet);
    const bool tinted = ApplyExtras(*bullet);
    if (DressesForSide(bulletType)) bullet->DressForSide(!IsExactlyPlayerWeapon(), tinted);
  }
  return fired_;
}

bool WeaponBase::DressesForSide(BulletType type) {
  // Plain and reinforced shots are the ones both sides fire; missiles, bombs
  // and wormholes have looks of their own.
  return type == BulletType::普通弹 || type == BulletType::加强弹;
}

bool WeaponBase::IsExactlyPlayerWeapon() const { return dynamic_cast<const PlayerWeapon*>(this) != nullptr; }

void WeaponBase::ReserveVolley(std::size_t bullets) {
  fired_.reserve(bullets);
  slots_.reserve(bullets);
  randomFractions_.reserve(bullets);
}

void WeaponBase::PlaceVolley(int charaJingDu, Vector2 direction, Vector2 localBirthPoint, float jianGe) {
  const std::size_t n = fired_.size();
  slots_.resize(n);
  randomFractions_.resize(n);
  if (m_aimMode == FireMode::随机并行)
    for (float& r : randomFractions_) r = UnitFraction();

  const float aim = Vector2::SignedAngle(Vector2::up(), direction);
  if (!LayoutVolley(m_aimMode, aim, jianGe, randomFractions_, slots_)) return;  // unknown mode: left as they are

  // Only a shot short of full accuracy draws scatter, so a true weapon
  // leaves the random sequence alone.
  const int accuracy = jingDu + charaJingDu;
  const bool scatters = static_cast<float>(accuracy) < WeaponSystem::MaxJingDu;
  Transform* self = transform();
  for (std::size_t i = 0; i < n; ++i) {
    BulletBase& bullet = *fired_[i];
    const VolleySlot& slot = slots_[i];
    bullet.transform()->position(self->TransformPoint(localBirthPoint + Vector2{slot.localOffsetX, 0.f}));
    bullet.SetDirection(slot.heading + (scatters ? WeaponSystem::GetJingduAngle(accuracy) : 0.f));
    bullet.delayToFly = slot.delayToFly;
  }
}

void WeaponBase::Launch(BulletBase& bullet) const {
  bullet.gameObject()->SetActive(true);
  bullet.moveSpeedScale = bltSpeedScale_;
  bullet.MaxFlyTimeScale(bltTimeScale_);
  // Plain bullets fly exactly `range` at base speed and scale 1; wormholes
  // keep the life their kind gives them.
  if (!IsWormholeType(bulletType) && bullet.basicMoveSpeed > 0.f) bullet.basicMaxFlytime = range / bullet.basicMoveSpeed;
}

void WeaponBase::PlayFireSound() const {
  AudioMgr* audio = AudioMgr::instance.get();
  if (!audio) return;
  switch (bulletType) {
    case BulletType::普通弹: audio->PlayFireCommonBullet(); break;
    case BulletType::导弹:
    case BulletType::加强弹: audio->PlayFireQiangLiBullet(); break;
    case BulletType::炸弹: audio->PlayFireBombBullet(); break;
    case BulletType::扰动:
    case BulletType::反弹:
    case BulletType::消除:
    case BulletType::瞬移: audio->PlayFireWormhole(); break;
  }
}

void WeaponBase::ClearKindMarks(BulletBase& bullet) const {
  if (auto* common = dynamic_cast<CommonBullet*>(&bullet)) common->ClearWeaponMarks();
}

bool WeaponBase::ApplyExtras(BulletBase& bullet) {
  bool tinted = false;
  auto* common = dynamic_cast<CommonBullet*>(&bullet);
  auto* reinforced = dynamic_cast<JiaQiangBullet*>(&bullet);
  switch (weaponType) {
    case WeaponType::速射炮:
      if (!common) break;
      common->orderID = m_BulletOrderId;
      m_BulletOrderId = (m_BulletOrderId + 1) % kOrderIdCycle;
      common->lianXuAtkUpPct = lianXuAtkUpPct;
      break;
    case WeaponType::散射炮:
      if (common) common->extra2CloseEnemy = extra2CloseEnemy;
      break;
    case WeaponType::虫洞能量炮:
      if (common && IsExactlyPlayerWeapon()) WeaponRiders::GrowShipWormhole(bullet, *gameObject());
      break;
    case WeaponType::强力炮:
      if (!reinforced || !IsExactlyPlayerWeapon()) break;
      reinforced->Tint(kPowerRed);
      tinted = true;
      if (IWeaponShip* ship = gameObject()->GetComponent<IWeaponShip>()) bullet.extraIncreasePercent += ship->EPpct() * 0.3f;
      break;
    case WeaponType::腐蚀炮:
      if (!reinforced) break;
      reinforced->Tint(kCorrosionGreen);
      tinted = true;
      WeaponRiders::Corrode(bullet);
      break;
    case WeaponType::冷冻炮:
      if (!reinforced) break;
      reinforced->Tint(kFreezeBlue);
      tinted = true;
      WeaponRiders::Slow(bullet);
      break;
    case WeaponType::远程炮:
      if (!reinforced) break;
      reinforced->Tint(kLongRangeCyan);
      tinted = true;
      reinforced->extra2FarEnemy = extra2FarEnemy;
      break;
    default: break;
  }
  return tinted;
}

}  // namespace rift
