#pragma once
// The level manager of the play scene. It sets up each level's waves from the
// level table, counts the run's and the level's playing time, notices when a
// level's enemies are all gone (then the upgrade state, and 3 s later the
// upgrade screen), moves to the next level when that screen closes, notices
// the ship's death (then the game-over screen) and leads back home. Levels
// repeat through the table, so a run is endless.
//
// It also answers the spatial questions others ask: the nearest live enemy
// in a cone (auto-aim, missiles, deflect wormholes) and spawn points near the
// ship that avoid the obstacles.
#include <memory>
#include <vector>

#include "characters/enemy_roster.h"
#include "frame/cv_controller.h"
#include "frame/game_state.h"
#include "frame/tables/level_table.h"
#include "levels/wave.h"
#include "platform/bindable.h"
#include "platform/object.h"

namespace rift {

class EnemyBase;
class GameObject;
class RuntimeDataModel;
class Transform;
class ZhangAiWu;

class LevelMgr : public CVcontroller, public WaveSpawner, public IEnemyRoster {
 public:
  // Radius of the disc around the ship in which enemies appear.
  static constexpr float kSpawnRadius = 11.f;
  // Pushes out of an obstacle a spawn point gets before it is used anyway.
  static constexpr int kMaxObstaclePushes = 5;
  // Seconds after the first frame at which level 0 starts.
  static constexpr float kFirstLevelDelay = 2.f;
  // Seconds between a cleared level and the upgrade screen.
  static constexpr float kUpgradeDelay = 3.f;
  // Half the side of the square arena.
  static constexpr float kArenaHalf = 15.f;
  // Spawn points lie at least this far inside the walls.
  static constexpr float kSpawnInset = 1.f;
  // `p` moved to the nearest point at least kSpawnInset inside the walls.
  static Vector2 KeepInArena(Vector2 p);

  // `table` is the level table (it must outlive the manager and hold at
  // least one level).
  explicit LevelMgr(const LevelConfigInfos& table);
  ~LevelMgr() override;

  // The level manager of the loaded play scene, or null.
  static LevelMgr* Instance();

  int LevelIndex() const { return levelIndex; }
  // Sets up level `value` (levels past the table's end start it again).
  void LevelIndex(int value);

  void InitLevel();
  void UpdateLevelJinDu(int v);
  // The waves' creation callback: the enemy joins the live list (null stands
  // for one that could not be made and only counts down).
  void Created(EnemyBase* enemy);
  void PauseGame();
  void BackToMainMenu();
  void ExitInUpgrade();
  void EnterGameOverPanel();
  void EnterInUpPanelCheckState();
  // Opens the upgrade screen with three fresh offers (IInUpgradeScreen),
  // unless `ignorestate` is false and the state is not InUpgrade.
  void EnterInUpPanel(bool ignorestate);

  // Transforms of the active live enemies within `r` of `worldPos`, in list
  // order. The filling form reuses `out`'s storage.
  void GetClosedEnemy(Vector2 worldPos, float r, std::vector<Transform*>& out);
  std::vector<Transform*> GetClosedEnemy(Vector2 worldPos, float r);
  // The nearest of those whose signed angle from `dir` (degrees, positive
  // counter-clockwise) is within ±angle; `towardAngle` gets that angle, or
  // -1 when nothing qualifies (then the answer is null). Ties keep the
  // earlier enemy.
  Transform* GetClosedEnemyInAngle(Vector2 pos, Vector2 dir, float angle, float& towardAngle, float r) override;
  // IEnemyRoster: the run's playing time, and an enemy leaving the live list
  // (which advances the level's progress by one).
  float SecondsPlayed() const override { return timeGameStarted.Value(); }
  void EnemyLeft(const CharaBase& enemy) override;

  // WaveSpawner: spawn points near the ship, enemies from the pool manager.
  Vector2 GetPlaceAroundPlayer2() override;
  int GetRandomEnemysIndexByDiff(Difficute difficute) override;
  EnemyBase* GetEnemyByIndex(int id, Vector2 position) override;

  // Whether `pos` lies inside an obstacle's rectangle (rotation ignored); the
  // first such obstacle's half-width goes to `offset` (else 0).
  bool IsInZhangAiWu(Vector2 pos, float& offset);
  // Two further placements the game's own rules do not use.
  void PlaceInCircleAroundPlayer(GameObject* enemy);
  void PlaceInRandomPositionInMap(GameObject* enemy);

  BindableProperty<float> timeGameStarted{0.f};  // seconds played in this run
  float timeLevelStarted = 0.f;                  // the waves' clock
  Handle<GameObject> pausePanel;
  // Creation order; enemies leave when they are disabled. Weak, so an enemy
  // that went without being disabled (a scene unload) reads as empty.
  std::vector<Handle<EnemyBase>> livedEnemy;
  GameState gameState = GameState::Home;
  int levelEnemyLeftToCrate = 0;
  const LevelConfigInfos* m_LevelConfigInfos;
  std::vector<std::unique_ptr<Wave>> m_Waves;
  Handle<GameObject> InUpgradePanel;
  Handle<GameObject> GameOverPanel;
  int EnemyNumMaxThisLevel = 0;
  std::vector<ZhangAiWu*> allZhangAiWu;
  std::vector<Wave*> done;

  // Levels cleared in this run (each entry into the upgrade state).
  int levelsCleared() const { return levelsCleared_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RunWaves();
  void ClearLevel();
  void CollectObstacles();
  void KeepRunRecord(RuntimeDataModel& model);

  int levelIndex = -1;
  int levelsCleared_ = 0;
  // The exact sums behind timeGameStarted and timeLevelStarted.
  double secondsPlayed_ = 0.0, levelSeconds_ = 0.0;
  bool runEndRecorded_ = false;  // the run's play time went into the record
  std::vector<Transform*> nearScratch_;
  static inline Handle<LevelMgr> instance_;
};

}  // namespace rift
