#pragma once
// What the latest run achieved, kept beyond the run itself (the run model is
// replaced when the run ends), for the run summary and the bot that reads
// it. The level manager starts a record when its play scene starts and keeps
// it up to date; enemies add the damage the player deals them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/weapon_kinds.h"

namespace rift {

struct RunRecord {
  bool started = false;
  int levelsCleared = 0;
  float secondsSurvived = 0.f;  // the run's play time
  int enemiesKilled = 0;
  int goldCollected = 0;        // gold picked up (spending does not lower it)
  bool died = false;
  // Damage dealt by the player, by weapon slot; `none` holds damage that
  // came without a slot (bomb blasts, corrosion).
  std::array<long long, 4> damageBySlot{};
  // In-level upgrades bought, in order: the offer's kind, its key (a
  // weapon's type for a weapon) and the level it reached.
  struct Purchase {
    std::string kind;
    std::string key;
    int level = 0;
  };
  std::vector<Purchase> upgradesBought;
  int goldSpent = 0;
  // Times a wormhole of the player's acted on something (its kind's effect
  // took place).
  long long wormholeEffects = 0;
  // Hit points the ship lost, and the part of it from hostile bullets that a
  // wormhole of the ship's own had moved (turned, bent, sent on) first.
  long long damageTaken = 0;
  long long damageTakenFromMoved = 0;
  std::array<long long, 4> damageTakenFromMovedByKind{};  // deflect, rebound, annihilate, teleport
  // Hit points lost on each level of the run, the first level first.
  std::vector<int> damageTakenByLevel;
  // What dealt the last hit before the ship was lost: the shooter's kind
  // ("boss", an enemy difficulty, or "zone" for damage without a bullet) and
  // the weapon type; empty while the ship lives.
  std::string killedBy;
  std::string killedByWeapon;
  // The weapons the ship started with, joined by "+".
  std::string loadout;
  // Gold the ship held when the run ended.
  int goldLeft = 0;
  // Each boss met: the level it came on (1 for the first), the run times it
  // appeared and fell (-1 while it stands).
  struct BossFight {
    int level = 0;
    float appeared = 0.f;
    float fell = -1.f;
  };
  std::vector<BossFight> bossFights;

  void AddDamage(PlayerWeaponType slot, int amount);
  void AddPurchase(Purchase purchase, int price);
  // A hit the ship took: the hit points it lost, the kind of the ship's own
  // wormhole that had moved the bullet (无 for none), and who dealt it (see
  // killedBy).
  void AddDamageTaken(int amount, WeaponType movedBy, std::string_view shooter, std::string_view weapon);
  void BossAppeared(float at);
  void BossFell(float at);

  // The run summary: one JSON object with the seed, this record (damage by
  // slot as main, special, wormhole and other) and the error lines logged.
  std::string SummaryJson(unsigned seed, int errorLines) const;
  // This record alone (levels, time, kills, damage, gold, death), as in the
  // summary.
  nlohmann::ordered_json ResultsJson() const;

  // The record of the latest run (empty before the first).
  static RunRecord& Latest();
  // Starts a fresh record for a new run.
  static void Begin();
};

}  // namespace rift
