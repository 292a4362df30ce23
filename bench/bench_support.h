#pragma once
// Set-up shared by the game benchmarks: the source tree's data, the game
// systems plugged into the root, a scratch
// save folder, a quiet log and a fixed seed, and a count of pooled objects so
// a benchmark can tell the frames where a pool grew from steady ones.
#include <cstdint>
#include <filesystem>
#include <string>

#include "frame/cv_game.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/save_store.h"
#include "platform/world.h"
#include "ui/game_systems.h"
#include "weapons/pool_mgr.h"

namespace rift::bench {

// Returns the scratch save folder, for the benchmark to remove at the end.
inline std::filesystem::path PrepareGameBench(const std::string& name, std::uint32_t seed) {
  const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
  Assets::SetRoot(source / "assets");
  const std::filesystem::path saves = std::filesystem::temp_directory_path() / ("riftshot-" + name);
  std::filesystem::create_directories(saves);
  SaveStore::Use(saves);
  Log::SetVerbose(false);
  Random::InitState(seed);
  PlugInGameSystems();
  return saves;
}

// Ends what PrepareGameBench and the run started: the world, the root, the
// save store and the scratch folder.
inline void FinishGameBench(World& world, const std::filesystem::path& saves) {
  world.Shutdown();
  CVgame::Dispose();
  SaveStore::Reset();
  std::filesystem::remove_all(saves);
}

// Objects every pool of the pool manager has made so far.
inline std::size_t PooledObjectsMade(const PoolMgr& p) {
  std::size_t n = 0;
  for (const ObjectPool* pool :
       {p.commonBulletPool.get(), p.jaiQiangBulletPool.get(), p.missileBulletPool.get(), p.bombBulletPool.get(),
        p.raoDongBulletPool.get(), p.fanTanBulletPool.get(), p.shunYiBulletPool.get(), p.yanMieBulletPool.get(),
        p.SpeedUpZonePool.get(), p.BombZonePool.get(), p.SmallGoldCoinPool.get(), p.MidGoldCoinPool.get(),
        p.HeartPool.get(), p.HealDamageTextPool.get(), p.DamageTextPool.get(), p.CriticalDamageTextPool.get(),
        p.hitEffectPool.get(), p.diRenJingShiPool.get()})
    if (pool) n += pool->TotalCreated();
  return n;
}

}  // namespace rift::bench
