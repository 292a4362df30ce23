#pragma once
// One wave of a level: a number of enemies of one difficulty, brought in near
// the ship one by one at an even pace, one by one at a quickening pace, or
// all at once, from a start time on the level clock.
#include <deque>
#include <functional>

#include "frame/tables/level_table.h"
#include "platform/math.h"

namespace rift {

class EnemyBase;

// Where a wave's enemies come from. In the play scene the level manager
// answers, asking the pool manager for the enemies; tests stand in for it.
class WaveSpawner {
 public:
  virtual ~WaveSpawner() = default;
  // A random template index of that difficulty, or -1 when there is none.
  virtual int GetRandomEnemysIndexByDiff(Difficute difficute) = 0;
  // A spawn point near the ship.
  virtual Vector2 GetPlaceAroundPlayer2() = 0;
  // A new enemy of template `id` at `position` (still hidden behind its
  // warning), or null when it could not be made.
  virtual EnemyBase* GetEnemyByIndex(int id, Vector2 position) = 0;
};

class Wave {
 public:
  using CreatedCallback = std::function<void(EnemyBase*)>;

  // Picks the wave's template once (every enemy of a wave looks alike) and
  // lays out the spawn times. `spawner` must outlive the wave.
  Wave(const WaveInfo& curWave, CreatedCallback onCreated, WaveSpawner& spawner);

  // The per-frame step on the level clock `timeLevelStarted`.
  void Update(float timeLevelStarted);
  bool IsDone() const { return count >= m_WaveInfo.数量; }
  void CreateEnemy();

  // Spawn times of a description, earliest first (empty for all-at-once).
  static std::deque<float> Schedule(const WaveInfo& info);

  int count = 0;
  WaveInfo m_WaveInfo;
  std::deque<float> CreateTimes;
  CreatedCallback OnCreated;
  int enemyId = -1;

 private:
  WaveSpawner* spawner_;
};

}  // namespace rift
