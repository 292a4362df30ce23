/*
 * Collects the figures of the latest run in one shared record and turns them into JSON. Begin
 * resets that record, the Add and Boss methods then update it as events arrive, and SummaryJson
 * wraps what ResultsJson builds from the fields. levelsCleared is read while events are recorded,
 * so it must be current before a hit or a boss is added, or they are filed under the wrong level.
 */
#include "frame/run_record.h"

#include <algorithm>
#include <cmath>
#include <utility>


namespace rift {

void RunRecord::AddDamage(PlayerWeaponType slot, int amount) {
  // A negative slot value turns into a huge index here, so the single bound check below rejects
  // both ends.
  const auto i = static_cast<std::size_t>(slot);
  if (i < damageBySlot.size() && amount > 0) damageBySlot[i] += amount;
}

void RunRecord::AddPurchase(Purchase purchase, int price) {
  upgradesBought.push_back(std::move(purchase));
  goldSpent += price;
}

void RunRecord::AddDamageTaken(int amount, WeaponType movedBy, std::string_view shooter, std::string_view weapon) {
  if (amount <= 0) return;
  damageTaken += amount;
  if (movedBy != WeaponType::无) {
    damageTakenFromMoved += amount;
    // Kinds are indexed by their distance from 扰动, the order ResultsJson relies on when it names
    // the four entries; a kind outside the array still counts in the moved total.
    const int kind = static_cast<int>(movedBy) - static_cast<int>(WeaponType::扰动);
    if (kind >= 0 && kind < static_cast<int>(damageTakenFromMovedByKind.size()))
      damageTakenFromMovedByKind[static_cast<std::size_t>(kind)] += amount;
  }
  // The level being played is the one after those cleared: with 2 cleared, a hit goes to index 2
  // and the list grows to 3 entries, levels without a hit holding 0.
  const auto level = static_cast<std::size_t>(std::max(levelsCleared, 0));
  if (damageTakenByLevel.size() <= level) damageTakenByLevel.resize(level + 1, 0);
  damageTakenByLevel[level] += amount;
  // Only the last hit matters for the cause; the copies are made once per
  // hit that lands, not per frame.
  killedBy.assign(shooter);
  killedByWeapon.assign(weapon);
}

void RunRecord::BossAppeared(float at) { bossFights.push_back({levelsCleared + 1, at, -1.f}); }

void RunRecord::BossFell(float at) {
  // Closes the earliest fight still standing; with none standing, nothing changes.
  for (BossFight& fight : bossFights)
    if (fight.fell < 0.f) {
      fight.fell = at;
      return;
    }
}

std::string RunRecord::SummaryJson(unsigned seed, int errorLines) const {
  nlohmann::ordered_json j;
  j["seed"] = seed;
  // Merged in after the seed, since ordered_json keeps insertion order.
  j.update(ResultsJson());
  j["error_lines"] = errorLines;
  j["run_started"] = started;
  return j.dump(2) + "\n";
}

nlohmann::ordered_json RunRecord::ResultsJson() const {
  auto at = [this](PlayerWeaponType slot) { return damageBySlot[static_cast<std::size_t>(slot)]; };
  nlohmann::ordered_json j;
  j["loadout"] = loadout;
  j["levels_cleared"] = levelsCleared;
  // Tenths of a second are plenty, and keep the file free of float noise.
  j["seconds_survived"] = std::round(static_cast<double>(secondsSurvived) * 10.0) / 10.0;
  j["enemies_killed"] = enemiesKilled;
  j["damage_by_slot"] = {{"main", at(PlayerWeaponType::主武器)},
                         {"special", at(PlayerWeaponType::特殊武器)},
                         {"wormhole", at(PlayerWeaponType::虫洞武器)},
                         {"other", at(PlayerWeaponType::none)}};
  j["wormhole_effects"] = wormholeEffects;
  j["gold_collected"] = goldCollected;
  j["gold_spent"] = goldSpent;
  j["upgrades_bought"] = nlohmann::ordered_json::array();
  for (const Purchase& p : upgradesBought)
    j["upgrades_bought"].push_back({{"kind", p.kind}, {"key", p.key}, {"level", p.level}});
  j["died"] = died;
  j["gold_left"] = goldLeft;
  j["damage_taken"] = {{"total", damageTaken},
                       {"from_own_wormholes", damageTakenFromMoved},
                       {"from_own_wormholes_by_kind",
                        {{"扰动", damageTakenFromMovedByKind[0]},
                         {"反弹", damageTakenFromMovedByKind[1]},
                         {"消除", damageTakenFromMovedByKind[2]},
                         {"瞬移", damageTakenFromMovedByKind[3]}}},
                       {"by_level", damageTakenByLevel}};
  // Every hit that lands fills these names, so they are written only for a run that ended in
  // death.
  if (died) j["killed_by"] = {{"shooter", killedBy}, {"weapon", killedByWeapon}};
  auto tenths = [](float s) { return std::round(static_cast<double>(s) * 10.0) / 10.0; };
  j["boss_fights"] = nlohmann::ordered_json::array();
  for (const BossFight& f : bossFights) {
    nlohmann::ordered_json fight{{"level", f.level}, {"appeared", tenths(f.appeared)}};
    // A boss still standing is written as null, not as -1.
    fight["fell"] = f.fell < 0.f ? nlohmann::ordered_json() : nlohmann::ordered_json(tenths(f.fell));
    j["boss_fights"].push_back(fight);
  }
  return j;
}

RunRecord& RunRecord::Latest() {
  static RunRecord record;
  return record;
}

void RunRecord::Begin() {
  // The ship of the new run may have equipped its loadout before the level
  // manager starts the record; whichever comes first, the loadout stays.
  std::string loadout = std::move(Latest().loadout);
  // Assigns into the same static object, so references taken from Latest() stay valid but see the
  // cleared fields.
  Latest() = RunRecord{};
  Latest().loadout = std::move(loadout);
  Latest().started = true;
}

}  // namespace rift
