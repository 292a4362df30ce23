#pragma once
// The run history: one line per finished run, kept in the saved root
// "Records" beside the player record. It holds the last 200 runs and, beyond
// them, the 20 best runs ever (a best run never ages out) and each day's
// scored daily-challenge run (one a day), with totals that
// count every run played, pruned or not. Daily-challenge runs carry their
// day and whether they were the day's scored attempt; runs imported from
// other players are kept apart and never count in the totals.
//
// A stored root that cannot be used is moved aside with one warning and the
// history starts afresh; it is written back at every run's end.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_store.h"

namespace rift {

struct RunRecord;

struct RunEntry {
  std::string date;   // the calendar day the run was played, YYYY-MM-DD
  unsigned seed = 0;
  int loadout = -1;   // the starting loadout, 0 to 3
  int levelsCleared = 0;
  double seconds = 0.0;
  int kills = 0;
  // main, special, wormhole, other (as in the run summary)
  std::array<long long, 4> damageBySlot{};
  int gold = 0;
  std::string cause;  // "died" or "quit"
  bool daily = false;
  bool scored = false;  // the first attempt of its day
  std::string recording;  // the recording's file name in the recordings folder, "" for none
  std::string player;     // who played it, for imported runs ("" for the player's own)

  // Better runs clear more levels, then last longer, then kill more.
  static bool Better(const RunEntry& a, const RunEntry& b);
  SaveJson ToJson() const;
  // None when the object lacks a field or holds one of the wrong kind.
  static std::optional<RunEntry> FromJson(const SaveJson& j);
  // The entry for a finished run from its record.
  static RunEntry FromRecord(const RunRecord& r);
};

class RunHistory {
 public:
  static constexpr std::size_t kKeptRuns = 200;
  static constexpr std::size_t kBestKept = 20;
  static constexpr const char* kRoot = "Records";

  struct Totals {
    long runs = 0;
    double seconds = 0.0;
    long kills = 0;
  };

  // Appends a run, counts it in the totals and prunes what is neither among
  // the last 200, nor among the best 20, nor a day's scored daily run. Returns the recording names the
  // pruning let go, so their files can be removed.
  std::vector<std::string> Add(RunEntry entry);
  // A run from another player, shown beside the player's own; one per
  // recording name.
  bool AddImported(RunEntry entry);

  // Oldest first.
  const std::vector<RunEntry>& runs() const { return runs_; }
  const std::vector<RunEntry>& imported() const { return imported_; }
  const Totals& totals() const { return totals_; }

  // The best run of each loadout (none where no run used it).
  std::array<std::optional<RunEntry>, 4> BestPerLoadout() const;
  std::optional<RunEntry> Best() const;
  // The last `n` runs, oldest first.
  std::vector<RunEntry> Last(std::size_t n) const;
  // The scored daily run of `day`, if one was played.
  std::optional<RunEntry> DailyScore(const std::string& day) const;
  // Days with a daily run of the player's or an imported one, latest first.
  std::vector<std::string> DailyDays() const;
  // Whether a recording name belongs to a kept run.
  bool Keeps(const std::string& recording) const;

  // Reading: an absent root is an empty history; a root that cannot be used
  // is kept aside with one warning (the message says where it went).
  void Load(const SaveStore& store);
  // Commits the root; false (logged) when it could not be written.
  bool Save(const SaveStore& store) const;

  // The program's history, read from the current store on first use.
  static RunHistory& Current();
  // Forgets the program's history (tests, a new store).
  static void Reset();

 private:
  std::vector<std::string> Prune();

  std::vector<RunEntry> runs_;
  std::vector<RunEntry> imported_;
  Totals totals_;
};

}  // namespace rift
