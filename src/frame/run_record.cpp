/*
 * Gathers one run's totals in a single program-wide record and writes them out as JSON. Begin must
 * come before the run's first addition, since it wipes everything. SummaryJson wraps the object
 * ResultsJson builds, so both give the same figures.
 */
#include "frame/run_record.h"

#include <cmath>
#include <utility>


namespace rift {

// A slot beyond the array is ignored, as are zero and negative amounts, so a total never falls
// through here.
void RunRecord::AddDamage(PlayerWeaponType slot, int amount) {
  const auto i = static_cast<std::size_t>(slot);
  if (i < damageBySlot.size() && amount > 0) damageBySlot[i] += amount;
}

void RunRecord::AddPurchase(Purchase purchase, int price) {
  upgradesBought.push_back(std::move(purchase));
  goldSpent += price;
}

std::string RunRecord::SummaryJson(unsigned seed, int errorLines) const {
  nlohmann::ordered_json j;
  j["seed"] = seed;
  // Merged in after the seed; ordered_json keeps insertion order, which fixes the order of the
  // keys in the text.
  j.update(ResultsJson());
  j["error_lines"] = errorLines;
  j["run_started"] = started;
  return j.dump(2) + "\n";
}

nlohmann::ordered_json RunRecord::ResultsJson() const {
  auto at = [this](PlayerWeaponType slot) { return damageBySlot[static_cast<std::size_t>(slot)]; };
  nlohmann::ordered_json j;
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
  // Created before the loop so that a run without purchases still writes an empty array.
  j["upgrades_bought"] = nlohmann::ordered_json::array();
  for (const Purchase& p : upgradesBought)
    j["upgrades_bought"].push_back({{"kind", p.kind}, {"key", p.key}, {"level", p.level}});
  j["died"] = died;
  return j;
}

RunRecord& RunRecord::Latest() {
  static RunRecord record;
  return record;
}

void RunRecord::Begin() {
  // Assigns over the same object, so references already obtained from Latest stay valid and see
  // the cleared record.
  Latest() = RunRecord{};
  Latest().started = true;
}

}  // namespace rift
