// The level manager: level set-up and cycling, the clocks, the cleared-level
// and death transitions, the nearest-enemy queries and the spawn points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "levels/play_fixture.h"
#include "frame/tables/game_tables.h"
#include "platform/assets.h"
#include "platform/random.h"
#include "weapons/gold_coin_or_heart.h"
#include "weapons/zhang_ai_wu.h"

namespace rift::testing {
namespace {

using Mode = WaveInfo::生产方式;

// The defaults make a wave that comes all at once, so most tests give only a count and a start
// time. The start is in seconds of level time.
WaveInfo Wave_(Difficute d, int count, float start = 0.f, Mode mode = Mode::一次性生成, float interval = 1.f) {
  WaveInfo w;
  w.敌人难度 = d;
  w.数量 = count;
  w.开始时间 = start;
  w.方式 = mode;
  w.生产间隔 = interval;
  return w;
}

// Each inner list becomes one level. Table({{}}) is therefore one level without waves, which
// differs from a table without levels.
LevelConfigInfos Table(std::vector<std::vector<WaveInfo>> levels) {
  LevelConfigInfos t;
  for (auto& waves : levels) t.allLevels.push_back({std::move(waves)});
  return t;
}

class LevelTest : public PlayTest {
 protected:
  // Both panels start inactive, so an active one later shows that the manager opened it. The
  // manager must exist before the panels can be assigned to it.
  void Start(const LevelConfigInfos& t) {
    table = t;
    AddPools();
    AddLevels(table);
    upgradePanel = Make("InUpgradePanel");
    upgradePanel->SetActive(false);
    gameOverPanel = Make("GameOverPanel");
    gameOverPanel->SetActive(false);
    levels->InUpgradePanel = upgradePanel;
    levels->GameOverPanel = gameOverPanel;
  }
  // Frames until the first level has started (2 s after the first frame).
  void UntilPlaying() {
    // The limit of 200 frames is about 3.3 s, enough for the 2 s wait, and it ends the loop if the
    // level never starts.
    for (int i = 0; i < 200 && levels->gameState != GameState::LevelPlaying; ++i) Frames(1);
    ASSERT_EQ(levels->gameState, GameState::LevelPlaying);
  }
  // Frames are 1/60 s, so 1.9 s is 114 frames. Rounding keeps a product just under a whole number
  // from losing a frame.
  void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.f))); }
  void KillAll() {
    // Loops over a copy, because a dying enemy leaves livedEnemy while the loop runs.
    for (const auto& e : std::vector<Handle<EnemyBase>>(levels->livedEnemy))
      if (EnemyBase* enemy = e.get()) enemy->ChangeHP(1e6f);
  }

  LevelConfigInfos table;
  GameObject* upgradePanel = nullptr;
  GameObject* gameOverPanel = nullptr;
};

TEST_F(LevelTest, TheFirstLevelStartsTwoSecondsInAndOnlyPlayingTimeCounts) {
  // The wave is due at 100 s, so no enemy appears during the test.
  Start(Table({{Wave_(Difficute::低, 1, 100.f)}}));
  Play(1.9f);
  EXPECT_EQ(levels->LevelIndex(), -1);
  EXPECT_EQ(levels->gameState, GameState::Home);
  EXPECT_EQ(levels->timeGameStarted.Value(), 0.f);
  UntilPlaying();
  EXPECT_EQ(levels->LevelIndex(), 0);
  // The level's enemy count comes from its waves at the start, before an enemy has been made.
  EXPECT_EQ(levels->EnemyNumMaxThisLevel, 1);
  Play(1.f);
  // The tolerance is a little more than one frame of 1/60 s.
  EXPECT_NEAR(levels->timeGameStarted.Value(), 1.f, 0.02f);
  EXPECT_NEAR(levels->timeLevelStarted, 1.f, 0.02f);
  Send(GameState::PlayerDead);
  Play(1.f);
  EXPECT_NEAR(levels->timeGameStarted.Value(), 1.f, 0.02f);
}

// Summed as floats, both clocks would stand still from 2^19 s (six days) on,
// where a frame is less than half the spacing of floats.
TEST_F(LevelTest, BothClocksKeepAdvancingInARunOfDays) {
  // The start time lies far beyond the clock values set below, so the jump does not trigger the
  // wave.
  Start(Table({{Wave_(Difficute::低, 1, 1e9f)}}));
  UntilPlaying();
  levels->timeGameStarted.Value(524288.f);
  levels->timeLevelStarted = 524288.f;
  Play(10.f);
  // Floats near 524288 are 1/16 s apart, so the tolerance of 0.1 allows for one step of rounding
  // in the value read back.
  EXPECT_NEAR(levels->timeGameStarted.Value(), 524298.f, 0.1f);
  EXPECT_NEAR(levels->timeLevelStarted, 524298.f, 0.1f);
}

// With two levels in the table, number 2 plays entry 2 % 2 = 0, the one with a single wave of two
// enemies, while LevelIndex still reports 2.
TEST_F(LevelTest, LevelsRepeatAfterTheLastWhileTheLevelNumberKeepsCounting) {
  Start(Table({{Wave_(Difficute::低, 2)}, {Wave_(Difficute::低, 1), Wave_(Difficute::中, 2)}}));
  levels->LevelIndex(1);
  EXPECT_EQ(levels->EnemyNumMaxThisLevel, 3);
  EXPECT_EQ(levels->m_Waves.size(), 2u);
  // No frames run here to finish the level, so its remaining waves and count are emptied by hand
  // before the next one starts.
  levels->m_Waves.clear();
  levels->levelEnemyLeftToCrate = 0;
  levels->LevelIndex(2);
  EXPECT_EQ(levels->LevelIndex(), 2);
  EXPECT_EQ(levels->EnemyNumMaxThisLevel, 2);
  ASSERT_EQ(levels->m_Waves.size(), 1u);
  EXPECT_EQ(levels->m_Waves[0]->m_WaveInfo.数量, 2);
  EXPECT_EQ(Model()->levelJinDu.Value(), 0.f);
}

TEST_F(LevelTest, ALevelEndsOnlyWhenNothingIsLeftToMakeAndNothingLives) {
  // The second wave comes at 5 s, well after the first enemy can be killed, which leaves a gap
  // with nothing alive but one enemy still to make.
  Start(Table({{Wave_(Difficute::低, 1, 0.f), Wave_(Difficute::低, 1, 5.f)}}));
  UntilPlaying();
  Frames(1);
  // The first enemy is live behind its warning, and the second is still to come.
  ASSERT_EQ(levels->livedEnemy.size(), 1u);
  EXPECT_EQ(levels->levelEnemyLeftToCrate, 1);
  EXPECT_TRUE(levels->GetClosedEnemy({0.f, 0.f}, 100.f).empty());  // hidden enemies are skipped
  Play(3.2f);
  EXPECT_EQ(levels->GetClosedEnemy({0.f, 0.f}, 100.f).size(), 1u);  // out of its warning
  KillAll();
  // One of two enemies is dead. The progress changes with the kill itself, before another frame
  // runs.
  EXPECT_NEAR(Model()->levelJinDu.Value(), 0.5f, 1e-5f);
  Frames(1);
  EXPECT_EQ(levels->gameState, GameState::LevelPlaying);  // one still to come

  // Brings the level time to about 5.2 s, just past the second wave's start.
  Play(2.f);
  EXPECT_EQ(levels->levelEnemyLeftToCrate, 0);
  EXPECT_EQ(levels->livedEnemy.size(), 1u);
  EXPECT_EQ(levels->gameState, GameState::LevelPlaying);  // one alive, behind its warning
  Play(3.2f);
  EXPECT_EQ(levels->gameState, GameState::LevelPlaying);

  // Set up before the kill so that it catches the line logged when the level clears.
  LogCapture cleared;
  KillAll();
  EXPECT_NEAR(Model()->levelJinDu.Value(), 1.f, 1e-5f);
  // The manager notices the cleared level on its next frame, not during the kill.
  Frames(1);
  EXPECT_EQ(levels->gameState, GameState::InUpgrade);
  EXPECT_TRUE(cleared.Has("敌人全灭,关卡结束,升级:关卡0"));
  int coins = 0;
  for (GoldCoinOrHeart* p : world.FindObjectsOfType<GoldCoinOrHeart>()) {
    coins += !p->isHeart;
    EXPECT_EQ(p->isPicked, !p->isHeart);  // the coins fly to the ship
  }
  EXPECT_GT(coins, 0);
  // With the frame above this is just under 3 s after the clear, and the next 0.2 s cross the 3 s
  // at which the upgrade panel opens.
  Play(2.9f);
  EXPECT_FALSE(upgradePanel->activeSelf());
  Play(0.2f);
  EXPECT_TRUE(upgradePanel->activeSelf());

  // Leaving the upgrade starts the next level at once. The table has one level, so number 1 plays
  // the same entry again.
  levels->ExitInUpgrade();
  EXPECT_EQ(levels->gameState, GameState::LevelPlaying);
  EXPECT_FALSE(upgradePanel->activeSelf());
  EXPECT_EQ(levels->LevelIndex(), 1);
  EXPECT_EQ(levels->levelsCleared(), 1);
}

TEST_F(LevelTest, DeathDuringTheWaitOpensTheGameOverScreenInstead) {
  Start(Table({{Wave_(Difficute::低, 1)}}));
  UntilPlaying();
  // Long enough for the enemy to come out of its warning before it is killed.
  Play(3.5f);
  KillAll();
  Frames(1);
  ASSERT_EQ(levels->gameState, GameState::InUpgrade);
  // Neither the wait after a clear nor the time after death counts as play, so this value must be
  // what reaches the record.
  const float played = levels->timeGameStarted.Value();
  Send(GameState::PlayerDead);
  // Longer than the 3 s wait, so an upgrade panel still due would have opened by now.
  Play(4.f);
  EXPECT_FALSE(upgradePanel->activeSelf());
  EXPECT_TRUE(gameOverPanel->activeSelf());
  EXPECT_FLOAT_EQ(Record()->TimePlayToday.Value(), played);
  // The play time goes into the record once, also when the screen is closed.
  gameOverPanel->SetActive(false);
  Play(1.f);
  EXPECT_FLOAT_EQ(Record()->TimePlayToday.Value(), played);
}

TEST_F(LevelTest, AnEmptyLevelTableIsReportedInsteadOfDividingByZero) {
  Start(LevelConfigInfos{});
  LogCapture lines;
  // The index is wrapped by the number of levels, which is zero here.
  levels->LevelIndex(3);
  EXPECT_TRUE(levels->m_Waves.empty());
  EXPECT_EQ(lines.Texts(LogLevel::Error), (std::vector<std::string>{"the level table holds no level"}));
  TemplateLibrary library;
  GameTables tables;
  // Loading the templates with a GameTables left as constructed already fails with DataError.
  EXPECT_THROW(LoadPlayTemplates(library, tables, Assets::Path("templates")), DataError);
}

TEST_F(LevelTest, ALevelWithoutEnemiesIsClearedAtOnce) {
  // Nothing is left to make and nothing lives from the start, so the first check ends the level.
  Start(Table({{}}));
  UntilPlaying();
  Frames(1);
  EXPECT_EQ(levels->gameState, GameState::InUpgrade);
}

// Each call lowers the count, 2 to 1 to 0 to -1, while the list takes the same enemy once and no
// null. If a missing enemy did not count, the level would wait for it forever.
TEST_F(LevelTest, TheCreationCallbackCountsDownEvenForAMissingEnemy) {
  Start(Table({{Wave_(Difficute::低, 2)}}));
  levels->levelEnemyLeftToCrate = 2;
  EnemyBase* e = AddEnemy({3.f, 0.f});
  levels->Created(e);
  levels->Created(e);
  levels->Created(nullptr);
  EXPECT_EQ(levels->livedEnemy.size(), 1u);
  EXPECT_EQ(levels->levelEnemyLeftToCrate, -1);
}

TEST_F(LevelTest, PauseStopsTimeAndTheWayHomeEndsTheRun) {
  Start(Table({{Wave_(Difficute::低, 1)}}));
  GameObject* pause = Make("PausePanel");
  pause->SetActive(false);
  levels->pausePanel = pause;
  levels->PauseGame();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(pause->activeSelf());
  // Restored by hand, because the pause leaves the scale at 0.
  Time::timeScale(1.f);

  bool menuBuilt = false;
  world.RegisterScene("menu", [&](World&) { menuBuilt = true; });
  // Fetched before the way home, so the state can still be read once the run has ended.
  auto model = Model();
  levels->BackToMainMenu();
  EXPECT_EQ(model->CurState.Value(), GameState::GameEnd);
  // The scene changes on the next frame, and the manager goes with the old scene.
  Frames(1);
  EXPECT_TRUE(menuBuilt);
  EXPECT_EQ(LevelMgr::Instance(), nullptr);
}

// ---- queries ----

class QueryTest : public LevelTest {
 protected:
  // One level without waves, so the queries see just the enemies a test adds.
  QueryTest() { Start(Table({{}})); }
};

// The limit applies to each side of the direction and includes its edge, and the out value is the
// signed turn in degrees, or -1 when nothing is found. The first two enemies are both 1.41 away,
// so the order of the Created calls decides between them.
TEST_F(QueryTest, TheConeQueryMeasuresCounterClockwiseAndKeepsTheEarlierOfTwoAtTheSameDistance) {
  auto* left = AddEnemy({1.f, 1.f});     // +45° from +x
  auto* right = AddEnemy({1.f, -1.f});   // -45°
  auto* behind = AddEnemy({-3.f, 0.f});  // 180°
  for (EnemyBase* e : {left, right, behind}) levels->Created(e);
  float toward = 0.f;

  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {1.f, 0.f}, 30.f, toward, 10.f), nullptr);
  EXPECT_EQ(toward, -1.f);

  // Both near enemies lie exactly on the edge, at +45° and -45°, and the one registered first
  // wins.
  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {1.f, 0.f}, 45.f, toward, 10.f), left->transform());
  EXPECT_NEAR(toward, 45.f, 1e-3f);

  // Seen from +y, the right-hand one is a clockwise turn.
  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {0.f, -1.f}, 50.f, toward, 10.f), right->transform());
  EXPECT_NEAR(toward, 45.f, 1e-3f);
  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {0.f, 1.f}, 50.f, toward, 10.f), left->transform());
  EXPECT_NEAR(toward, -45.f, 1e-3f);

  // 360 takes anything in range: the nearest, here the earlier of the tie.
  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {1.f, 0.f}, 360.f, toward, 10.f), left->transform());
  // From x = -2 the third enemy is 1 away and the other two about 3.16.
  EXPECT_EQ(levels->GetClosedEnemyInAngle({-2.f, 0.f}, {1.f, 0.f}, 360.f, toward, 10.f), behind->transform());
  // A half turn may come out as +180 or -180, so only its size is checked.
  EXPECT_NEAR(std::fabs(toward), 180.f, 1e-3f);
  // Out of reach, or hidden, is nothing.
  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {1.f, 0.f}, 360.f, toward, 1.f), nullptr);
  left->gameObject()->SetActive(false);
  EXPECT_EQ(levels->GetClosedEnemyInAngle({}, {1.f, 0.f}, 360.f, toward, 10.f), right->transform());
}

// The enemy 4 away comes before the one 1 away, since the result is not sorted by distance. The
// one at 9 is outside the radius of 5.
TEST_F(QueryTest, GetClosedEnemyKeepsListOrderAndLogsTheCount) {
  auto* a = AddEnemy({4.f, 0.f});
  auto* b = AddEnemy({1.f, 0.f});
  AddEnemy({9.f, 0.f});
  for (EnemyBase* e : world.FindObjectsOfType<EnemyBase>()) levels->Created(e);
  LogCapture lines;
  EXPECT_EQ(levels->GetClosedEnemy({}, 5.f), (std::vector<Transform*>{a->transform(), b->transform()}));
  EXPECT_TRUE(lines.Has("5m范围内敌人数量:2"));
}

class ObstacleTest : public QueryTest {
 protected:
  // A fixed obstacle: `size` wide and high at scale 1, not turning.
  ZhangAiWu* AddObstacle(Vector2 at, Vector2 size) {
    GameObject* go = Make("ZhangAiWu");
    go->transform()->position(at);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->size(size);
    auto* obstacle = go->AddComponent<ZhangAiWu>();
    levels->allZhangAiWu.push_back(obstacle);
    return obstacle;
  }
  // Call this after AddObstacle and before measuring, since the given size holds only at scale 1
  // and without rotation.
  void Settle() {
    Frames(1);  // obstacles pick their own scale on their first frame: undo it
    for (ZhangAiWu* o : levels->allZhangAiWu) {
      o->transform()->localScale({1.f, 1.f});
      o->transform()->eulerZ(0.f);
    }
  }
};

// The rectangle spans x from 4 to 6 and y from -2 to 2. A hit reports the half-width as the
// offset, and a miss sets it to 0.
TEST_F(ObstacleTest, APointIsInsideOnlyStrictlyWithinTheRectangle) {
  AddObstacle({5.f, 0.f}, {2.f, 4.f});
  Settle();
  float offset = -1.f;
  EXPECT_TRUE(levels->IsInZhangAiWu({5.5f, 1.9f}, offset));
  EXPECT_FLOAT_EQ(offset, 1.f);  // the half-width
  EXPECT_FALSE(levels->IsInZhangAiWu({6.f, 0.f}, offset));  // on the edge
  EXPECT_EQ(offset, 0.f);
  EXPECT_FALSE(levels->IsInZhangAiWu({5.f, 2.5f}, offset));
}

// Each push moves the point by the draw times the half-width of 1. With u.x = 0.5 two pushes reach
// the edge, which already counts as outside.
TEST_F(ObstacleTest, ASpawnPointInsideAnObstacleIsPushedOutAlongItsDrawAtMostFiveTimes) {
  AddShip({1.f, 2.f});
  Frames(1);
  // Two draws: one that leaves in a few pushes and one too short to leave.
  for (bool wantShort : {false, true}) {
    std::uint32_t seed = 1;
    Vector2 u;
    for (;; ++seed) {
      Random::InitState(seed);
      u = Random::insideUnitCircle();
      // Below 0.15, five pushes move less than 0.75 and the point stays inside. Between 0.4 and
      // 0.9 it gets out in two or three.
      if (wantShort ? std::fabs(u.x) < 0.15f : (std::fabs(u.x) > 0.4f && std::fabs(u.x) < 0.9f)) break;
    }
    const Vector2 drawn = ship->transform()->position() + u * LevelMgr::kSpawnRadius;
    // Removes the obstacle of the previous round, which could otherwise push the point as well.
    levels->allZhangAiWu.clear();
    AddObstacle(drawn, {2.f, 1000.f});  // half-width 1; tall enough that only x matters
    Settle();
    // Seeded again after Settle, because the obstacle's first frame uses random numbers too. The
    // manager's first draw is then the same u.
    Random::InitState(seed);
    const Vector2 p = levels->GetPlaceAroundPlayer2();
    // The number of pushes needed to cover the half-width of 1, capped at five.
    const int pushes = std::min(5, static_cast<int>(std::ceil(1.f / std::fabs(u.x))));
    EXPECT_NEAR(p.x, drawn.x + u.x * static_cast<float>(pushes), 1e-3f) << "seed " << seed;
    EXPECT_NEAR(p.y, drawn.y + u.y * static_cast<float>(pushes), 1e-3f);
    float offset = 0.f;
    EXPECT_EQ(levels->IsInZhangAiWu(p, offset), wantShort);
  }
}

TEST_F(ObstacleTest, WithoutAShipTheSpawnPointIsTheOrigin) {
  EXPECT_EQ(levels->GetPlaceAroundPlayer2(), Vector2::zero());
}

TEST_F(ObstacleTest, TheUnusedPlacementsStayOnTheCircleAndInTheArena) {
  AddShip({0.f, 0.f});
  Frames(1);
  GameObject* e = Make("enemy");
  for (int i = 0; i < 50; ++i) {
    levels->PlaceInCircleAroundPlayer(e);
    // The ship stands at the origin, so the distance from the origin is the distance from the
    // ship.
    EXPECT_NEAR(e->transform()->position().magnitude(), 11.f, 1e-3f);
    levels->PlaceInRandomPositionInMap(e);
    const Vector2 p = e->transform()->position();
    EXPECT_LE(std::fabs(p.x), 15.f);
    EXPECT_LE(std::fabs(p.y), 15.f);
  }
}

// A spawn point, an enemy or a drop outside the walls is out of the ship's
// reach, and its level would never clear.
TEST_F(ObstacleTest, SpawnsEnemiesAndDropsStayInsideTheArenaWhenTheShipIsInACorner) {
  // Spawn points keep an inset from the wall, and the small extra allows for rounding.
  const float inside = LevelMgr::kArenaHalf - LevelMgr::kSpawnInset + 1e-4f;
  // Half a unit from two walls, so much of the circle around the ship lies outside the arena.
  AddShip({14.5f, -14.5f});
  Frames(1);
  GameObject* e = Make("enemy");
  for (int i = 0; i < 200; ++i) {
    const Vector2 p = levels->GetPlaceAroundPlayer2();
    EXPECT_LE(std::fabs(p.x), inside) << p.x;
    EXPECT_LE(std::fabs(p.y), inside) << p.y;
    levels->PlaceInCircleAroundPlayer(e);
    const Vector2 q = e->transform()->position();
    EXPECT_LE(std::fabs(q.x), inside) << q.x;
    EXPECT_LE(std::fabs(q.y), inside) << q.y;
  }
  // An enemy that got outside anyway is held at the wall as it chases.
  EnemyBase* stray = AddEnemy({20.f, -14.f}, Difficute::低, /*atkRange=*/0.5f);
  // 100 steps of 0.02 s are 2 s of chasing.
  Steps(100);
  EXPECT_LE(std::fabs(stray->transform()->position().x), LevelMgr::kArenaHalf);
  // Drops scatter around where an enemy dies, never past the walls.
  for (int i = 0; i < 50; ++i) {
    // One drop starts in the corner itself and the other already beyond the wall at x = -15.5, so
    // scatter alone cannot explain a position inside.
    for (GameObject* drop : {pools->GetHeart({15.f, 15.f}), pools->GetGold(1, {-15.5f, 15.f})}) {
      ASSERT_TRUE(drop);
      const Vector2 d = drop->transform()->position();
      EXPECT_LE(std::fabs(d.x), LevelMgr::kArenaHalf);
      EXPECT_LE(std::fabs(d.y), LevelMgr::kArenaHalf);
    }
  }
}

}  // namespace
}  // namespace rift::testing
