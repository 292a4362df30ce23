// The ship's three weapon slots: equipping a row, the four starting
// loadouts, and one use of each slot with its checks, attack, criticals and
// bookkeeping.
#include <algorithm>
#include <array>
#include <string>

#include "buffs/buff_system.h"
#include "platform/float_to_int.h"
#include "combat/player.h"
#include "combat/player_weapon_commands.h"
#include "combat/player_wormhole_launch.h"
#include "frame/player_data.h"
#include "frame/saturating.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/player_weapon.h"
#include "weapons/weapon_system.h"

namespace rift {
namespace {

// Each starting loadout, equipped by type in this order; each weapon lands
// in the slot its table row names.
constexpr std::array<std::array<WeaponType, 3>, 4> kStartingLoadouts{{
    {WeaponType::强力炮, WeaponType::消除, WeaponType::炸弹},
    {WeaponType::扰动, WeaponType::虫洞能量炮, WeaponType::吸能炸弹},
    {WeaponType::瞬移, WeaponType::散射炮, WeaponType::腐蚀炸弹},
    {WeaponType::冷冻炮, WeaponType::冷冻炸弹, WeaponType::反弹},
}};

// The least cool-down a use books, so the count-down always reports it over.
constexpr float kShortestCoolDown = 0.01f;

// The in-level upgrade categories of the four wormhole kinds start here.
constexpr int kWormholeCategoryOffset = 17;

// Every launch raises the total, even of a kind with no counter of its own; the four wormhole
// kinds also raise theirs.
void CountWormholeLaunch(PlayerData& record, WeaponType kind) {
  // A counter at the int maximum stays there (a record edited or kept for ages).
  auto bump = [](BindableProperty<int>& counter) { counter.Value(SaturatingAdd(counter.Value(), 1)); };
  bump(record.UseAnyWormholeWeaponCountToday);
  switch (kind) {
    case WeaponType::扰动: bump(record.RaoDongWeaponCountToday); break;
    case WeaponType::反弹: bump(record.FanTanWeaponCountToday); break;
    case WeaponType::消除: bump(record.YanMieWeaponCountToday); break;
    case WeaponType::瞬移: bump(record.ShunYiWeaponCountToday); break;
    default: break;
  }
}

}  // namespace

// The row, not the caller, decides the slot. A null row, or one of kind none, changes no slot.
void Player::EquipWeapon(const WeaponConfigInfo* weaponConfig) {
  if (!weaponConfig) return;
  const WeaponConfigInfo& row = *weaponConfig;
  Log::Info("装备武器" + std::string(EnumName(row.武器类型)));
  RuntimeDataModel& m = *runtimeDataModel;
  switch (row.装备种类) {
    case PlayerWeaponType::主武器:
      // ReplaceSlot has to come first, since the next line reads the cool-down of the new weapon.
      // The id is published last, so whoever reacts to it finds the cool-down maximum already
      // updated.
      ReplaceSlot(mainWeapon, row);
      m.MainWeaponCDMax.Value(mainWeapon->m_curCDtime);
      m.MainWeaponId.Value(row);
      break;
    case PlayerWeaponType::特殊武器:
      // No cool-down maximum is published here: this slot becomes ready through its charge, not
      // through a timed count-down.
      ReplaceSlot(finalWeapon, row);
      m.FinalWeaponId.Value(row);
      break;
    case PlayerWeaponType::虫洞武器:
      ReplaceSlot(wormholeWeapon, row);
      m.WormholeWeaponCDMax.Value(wormholeWeapon->m_curCDtime);
      m.WormholeWeaponId.Value(row);
      break;
    case PlayerWeaponType::none: break;
  }
}

void Player::EquipWeapon(WeaponType weaponType) {
  if (weaponConfigInfos) EquipWeapon(weaponConfigInfos->GetConfigByType(weaponType));
}

// An index outside the table is ignored and leaves both the slots and the run record as they were.
void Player::EquipStartingLoadout(int r) {
  if (r < 0 || r >= static_cast<int>(kStartingLoadouts.size())) return;
  const auto& loadout = kStartingLoadouts[static_cast<std::size_t>(r)];
  for (WeaponType type : loadout) EquipWeapon(type);
  RunRecord::Latest().loadout = std::string(EnumName(loadout[0])) + "+" + std::string(EnumName(loadout[1])) + "+" +
                                std::string(EnumName(loadout[2]));
}

// Weapons are components on the ship's own object, so the old one is destroyed here or it would
// stay beside its successor. The handle is set only after InitWeapon has filled the new weapon
// from the row. An empty slot simply skips the destroy.
void Player::ReplaceSlot(Handle<PlayerWeapon>& slot, const WeaponConfigInfo& row) {
  if (PlayerWeapon* old = slot.get()) world().Destroy(old);
  PlayerWeapon* weapon = gameObject()->AddComponent<PlayerWeapon>();
  WeaponSystem::InitWeapon(*weapon, &row);
  slot = weapon;
}

// The gate for all three slots. Its check of runtimeDataModel is what lets the slot methods below
// dereference the model without testing it again, so they are to be reached through
// UsePlayerWeaponType.
bool Player::MayFire() const {
  if (isDead || Time::timeScale() <= 0.f || !runtimeDataModel) return false;
  const GameState state = runtimeDataModel->CurState.Value();
  return state != GameState::PlayerDead && state != GameState::GameEnd;
}

void Player::UsePlayerWeaponType(PlayerWeaponType kind) {
  if (!MayFire()) return;
  switch (kind) {
    case PlayerWeaponType::主武器: UseMainWeapon(); break;
    case PlayerWeaponType::特殊武器: UseSpecialWeapon(); break;
    case PlayerWeaponType::虫洞武器: UseWormholeWeapon(); break;
    case PlayerWeaponType::none: break;
  }
}

// Fires first, then settles whether the volley is critical, hands each bullet its attack and
// bonuses, and books cost and cool-down last. A refused shot returns before the cool-down flag is
// set, so the next attempt can succeed at once.
void Player::UseMainWeapon() {
  PlayerWeapon* weapon = mainWeapon.get();
  // The full cost must be covered, before any reduction.
  if (cooldowning_mainWeapon || !isCanUseMainWeapon || !weapon) return;
  // The energy must exceed the cost: with a cost of 10, exactly 10 is refused and 10.5 fires. The
  // time of the refusal is kept in mainWeaponRefusedAt.
  if (!(EP() > weapon->EPcost)) {
    mainWeaponRefusedAt = Time::time();
    return;
  }
  // Blocks further shots until CDOK clears it for this slot.
  cooldowning_mainWeapon = true;
  const std::vector<BulletBase*>& bullets =
      weapon->Fire(FinJingDu(), transform()->up(), GetlocalFirePos(), kMainWeaponSpacing);

  RuntimeDataModel& m = *runtimeDataModel;
  const float now = Time::time();
  bool critical = false;
  const float criticalCD = m.NextMainWeaponCritialCD.Value();
  // A value of -1 means there is no timed critical. Otherwise a value of 5 at time 12 makes this
  // volley critical and the next timed one possible from 17 on.
  if (criticalCD != -1.f && now >= nextCritialTime) {
    nextCritialTime = now + criticalCD;
    critical = true;
  }
  // A queued buff is spent even if the timed critical fell on the same shot; the volley is then
  // critical just once.
  if (!criticalQueue_.empty()) {
    // The buff leaves the queue when the buff system ends it.
    GetSystem<BuffSystem>()->RemoveBuff(*this, criticalQueue_.front().get());
    critical = true;
  }

  // Computed once, so every bullet of the volley carries the same attack.
  const float attack = weapon->BulletATK() * static_cast<float>(FinalATK());
  for (BulletBase* b : bullets) {
    if (!b) continue;
    b->isCritical(critical);
    b->Init(weapon->weaponType, attack, CharaType::player, BulletBase::TagOnlyEnemy);
    b->PlayerWeaponType(PlayerWeaponType::主武器);
    b->MW_CloseEnemyAtkUpPct(m.MainWeaponAtkUp_CloseEnemy.Value());
    b->MW_FarEnemyAtkUpPct(m.MainWeaponAtkUp_FarEnemy.Value());
    b->MainWeaponAtkUp_FuShiEnemy(m.MainWeaponAtkUp_FuShiEnemy.Value());
    b->MainWeaponAtkUp_SlowedEnemy(m.MainWeaponAtkUp_SlowedEnemy.Value());
  }
  // Truncation drops the fraction in the player's favour: a cost of 10 with a reduction of 0.25
  // gives 7.5 and books 7.
  const int cost = TruncToInt((1.f - playerEpDownPercent) * static_cast<float>(weapon->EPcost));
  SendCommand(UseMainWeaponCmd(cost, weapon->m_curCDtime));
}

void Player::UseSpecialWeapon() {
  const float now = Time::time();
  // A ready slot fires regardless of the time. Infinity mode also lets a slot that is not ready
  // fire, once infiniWeaponTimepoint has passed. The wormhole slot shares that moment, so using
  // either one delays the early use of both by kInfinityInterval.
  if (cooldowning_specWeapon2 && !(infinityWeaponMode && now > infiniWeaponTimepoint)) return;
  PlayerWeapon* weapon = finalWeapon.get();
  if (!weapon) return;
  infiniWeaponTimepoint = now + kInfinityInterval;
  cooldowning_specWeapon2 = true;
  const std::vector<BulletBase*>& bullets = weapon->Fire(FinJingDu(), transform()->up(), GetlocalFirePos(), 0.f);
  // The extra percentage is a fraction on top of the normal attack: 0.5 gives 1.5 times as much.
  const float attack = (1.f + extraFinAtkUpPct) * (weapon->BulletATK() * static_cast<float>(FinalATK()));
  for (BulletBase* b : bullets) {
    if (!b) continue;
    b->Init(weapon->weaponType, attack, CharaType::player, BulletBase::TagOnlyEnemy);
    b->PlayerWeaponType(PlayerWeaponType::特殊武器);
  }
  // Sent even if the volley held no bullets, so the charge is emptied by each use that gets this
  // far.
  SendCommand(UseFinalWeaponCmd());
}

// Same readiness rule as the special weapon, but a timed cool-down is booked instead of a charge.
void Player::UseWormholeWeapon() {
  const float now = Time::time();
  if (cooldowning_wormhole && !(infinityWeaponMode && now > infiniWeaponTimepoint)) return;
  PlayerWeapon* weapon = wormholeWeapon.get();
  if (!weapon) return;
  infiniWeaponTimepoint = now + kInfinityInterval;
  cooldowning_wormhole = true;
  // The launch turns and places every projectile itself, so the volley
  // leaves from the ship's centre along its heading.
  FireWormhole(weapon->Fire(0, transform()->up(), Vector2::zero(), 0.f));
  // A reduction of 100 % or more would leave nothing to count down, and the
  // slot would never hear that it is ready: it waits one short moment instead.
  const float reduce = runtimeDataModel->WormholeCDreducePct.Value();
  // With a cool-down of 10, a reduction of 0.3 books 7 s; a reduction of 1.2 would give -2 and
  // books 0.01 s.
  SendCommand(UseWormholeWeaponCmd(std::max((1.f - reduce) * weapon->m_curCDtime, kShortestCoolDown)));
}

// Relies on the caller having found a weapon in the wormhole slot, because the handle is
// dereferenced below without a test. Size, flight time and upgrade values are set on the
// projectiles before PlaceWormholesByKind places them.
void Player::FireWormhole(const std::vector<BulletBase*>& projectiles) {
  RuntimeDataModel& m = *runtimeDataModel;
  // The lasting and the one-time bonus add up rather than multiply: 0.2 and 0.3 give 0.5.
  const float size = m.WormholeSizeIncreasePct.Value() + extraWormholeSize.Value();
  const float lifeScale = 1.f + m.WormholeFlyTimeIncreasePct.Value();
  for (BulletBase* p : projectiles) {
    if (!p) continue;
    p->SizeIncreasePercent(size);
    p->MaxFlyTimeScale(lifeScale);
    CopyWormholeUpgradeValues(*p, m);
  }
  extraWormholeSize.Value(0.f);  // the bonus is used once
  const WeaponType kind = wormholeWeapon->weaponType;
  // Counted before placement, so a launch also counts when PlaceWormholesByKind returns false and
  // the slot mark below is left out.
  CountWormholeLaunch(*GetModel<PlayerData>(), kind);
  if (!PlaceWormholesByKind(*this, m, kind, projectiles)) return;
  for (BulletBase* p : projectiles)
    if (p) p->PlayerWeaponType(PlayerWeaponType::虫洞武器);
}

// Only clears the slot's flag, the counterpart of the line that sets it on use; energy and the
// other conditions are tested at the next shot.
void Player::CDOK(PlayerWeaponType kind) {
  switch (kind) {
    case PlayerWeaponType::虫洞武器: cooldowning_wormhole = false; break;
    case PlayerWeaponType::特殊武器: cooldowning_specWeapon2 = false; break;
    case PlayerWeaponType::主武器: cooldowning_mainWeapon = false; break;
    case PlayerWeaponType::none: break;
  }
}

// Returns the kind's enum number less 17, or 0 for an empty slot or a weapon that is no wormhole.
// The range test needs the wormhole kinds to stay contiguous in WeaponType, with 扰动 first and 瞬移
// last; reordering them there would change the result here.
int Player::GetWormholeType() const {
  const PlayerWeapon* weapon = wormholeWeapon.get();
  if (!weapon) return 0;
  const int type = static_cast<int>(weapon->weaponType);
  const bool isWormhole = type >= static_cast<int>(WeaponType::扰动) && type <= static_cast<int>(WeaponType::瞬移);
  return isWormhole ? type - kWormholeCategoryOffset : 0;
}

}  // namespace rift
