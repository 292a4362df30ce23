#include "levels/wave.h"

#include <string>

#include "combat/enemy_base.h"
#include "platform/log.h"

namespace rift {
namespace {
// Gaps of a quickening wave never fall below this nor rise above the cap.
constexpr float kMinGap = 0.3f;
constexpr float kMaxGap = 15.f;
}  // namespace

std::deque<float> Wave::Schedule(const WaveInfo& info) {
  std::deque<float> times;
  const float s = info.开始时间;
  const float g = info.生产间隔;
  const int n = info.数量;
  switch (info.方式) {
    case WaveInfo::生产方式::匀速生成:
      for (int k = 0; k < n; ++k) times.push_back(s + static_cast<float>(k) * g);
      break;
    case WaveInfo::生产方式::加速: {
      // The first enemy comes 1.5 intervals after the start; every later gap
      // is a count-th of the interval shorter than the one before.
      float a = s;
      for (int j = 0; j < n; ++j) {
        a += Mathf::Clamp(1.5f * g - (g / static_cast<float>(n)) * static_cast<float>(j), kMinGap, kMaxGap);
        times.push_back(a);
      }
      break;
    }
    case WaveInfo::生产方式::一次性生成:
      break;
  }
  return times;
}

Wave::Wave(const WaveInfo& curWave, CreatedCallback onCreated, WaveSpawner& spawner)
    : m_WaveInfo(curWave), OnCreated(std::move(onCreated)), spawner_(&spawner) {
  enemyId = spawner_->GetRandomEnemysIndexByDiff(m_WaveInfo.敌人难度);
  CreateTimes = Schedule(m_WaveInfo);
}

void Wave::Update(float t) {
  if (IsDone()) return;
  switch (m_WaveInfo.方式) {
    case WaveInfo::生产方式::匀速生成:
    case WaveInfo::生产方式::加速:
      // One enemy per wave per frame: times that fall in the same frame are
      // served on the frames that follow.
      if (!CreateTimes.empty() && t >= CreateTimes.front()) {
        CreateTimes.pop_front();
        CreateEnemy();
      }
      break;
    case WaveInfo::生产方式::一次性生成:
      if (t >= m_WaveInfo.开始时间 && m_WaveInfo.数量 > 0)
        for (int i = 0; i < m_WaveInfo.数量; ++i) CreateEnemy();
      break;
  }
}

void Wave::CreateEnemy() {
  Vector2 place = spawner_->GetPlaceAroundPlayer2();
  EnemyBase* enemy = spawner_->GetEnemyByIndex(enemyId, place);
  if (enemy) {
    enemy->InitByTime();
  } else {
    // Counted all the same, so a level whose data lacks a template still ends.
    Log::Error("wave: no enemy of difficulty " + std::string(EnumName(m_WaveInfo.敌人难度)) + " (template " +
               std::to_string(enemyId) + ") could be made");
  }
  ++count;
  if (OnCreated) OnCreated(enemy);
}

}  // namespace rift
