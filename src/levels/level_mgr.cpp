#include "levels/level_mgr.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/player_data.h"
#include "frame/record_commands.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/set_game_state_cmd.h"
#include "levels/in_upgrade_screen.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/world.h"
#include "weapons/gold_coin_or_heart.h"
#include "weapons/pool_mgr.h"
#include "weapons/zhang_ai_wu.h"

namespace rift {
namespace {

// The ship, when there is one in the scene.
const Player* Ship() { return Player::instance.get(); }

// Adds a frame to a clock shown as a float but summed in double: a float sum
// stops moving once the clock's spacing outgrows half a frame (at 2^19 s for
// 60 frames a second), and a run may last that long. A value set from
// outside (a test, the console) is taken over as it stands.
float Advance(double& exact, float shown, float dt) {
  if (static_cast<float>(exact) != shown) exact = shown;
  exact += dt;
  return static_cast<float>(exact);
}

}  // namespace

// Only the table's address is kept, so the table must outlive the manager.
LevelMgr::LevelMgr(const LevelConfigInfos& table) : m_LevelConfigInfos(&table) {}

LevelMgr::~LevelMgr() = default;

LevelMgr* LevelMgr::Instance() { return instance_.get(); }

// Takes a departing enemy off the live list and reports one step of progress. An enemy that is not
// listed changes nothing, so a second call for the same departure is not counted twice.
void LevelMgr::EnemyLeft(const CharaBase& enemy) {
  auto it = std::find_if(livedEnemy.begin(), livedEnemy.end(),
                         [&](const Handle<EnemyBase>& e) { return e.get() == &enemy; });
  if (it == livedEnemy.end()) return;
  livedEnemy.erase(it);
  UpdateLevelJinDu(1);
}

void LevelMgr::Awake() { instance_ = this; }

void LevelMgr::OnDestroy() {
  // Clears the shared handle only if it still points here, so a manager that has since taken over
  // stays registered.
  if (instance_ == this) instance_.reset();
}

void LevelMgr::Start() {
  Invoke("InitLevel", [this] { InitLevel(); }, kFirstLevelDelay);
  auto model = GetModel<RuntimeDataModel>();
  // The local gameState is a mirror of the model's state, and the level flow below tests this
  // mirror. The registration ends with the object because the callback captures this.
  model->CurState.Register([this](GameState state) { gameState = state; })
      .UnRegisterWhenGameObjectDestroyed(gameObject());
  CollectObstacles();
  KeepRunRecord(*model);
}

void LevelMgr::KeepRunRecord(RuntimeDataModel& model) {
  RunRecord::Begin();
  model.EnemyKilled.RegisterWithInitValue([](int killed) { RunRecord::Latest().enemiesKilled = killed; })
      .UnRegisterWhenGameObjectDestroyed(gameObject());
  // Gold counts as collected when it arrives during play; the run's starting
  // gold and the spending between levels do not.
  RunRecord::Latest().goldLeft = model.Gold.Value();
  model.Gold.Register([this, last = model.Gold.Value()](int gold) mutable {
    const bool playing = gameState == GameState::LevelPlaying || gameState == GameState::InUpgrade;
    if (playing && gold > last) RunRecord::Latest().goldCollected += gold - last;
    RunRecord::Latest().goldLeft = gold;
    last = gold;
  }).UnRegisterWhenGameObjectDestroyed(gameObject());
}

void LevelMgr::CollectObstacles() {
  allZhangAiWu.clear();
  for (ZhangAiWu* obstacle : world().FindObjectsOfType<ZhangAiWu>(true)) allZhangAiWu.push_back(obstacle);
}

// ---- Level flow ----

void LevelMgr::LevelIndex(int value) {
  // Stores the running number unwrapped; only the table lookup below wraps, so play goes on past
  // the last level by repeating the table.
  levelIndex = value;
  const auto& levels = m_LevelConfigInfos->allLevels;
  const int n = static_cast<int>(levels.size());
  if (n == 0) {
    // The start-up checks refuse such a table; a level without waves is the
    // harmless reading of one that got here anyway.
    Log::Error("the level table holds no level");
    timeLevelStarted = 0.f;
    EnemyNumMaxThisLevel = levelEnemyLeftToCrate;
    SendCommand(SetLevelJinDuCmd(0.f, false));
    return;
  }
  // The double remainder also brings negative values into range: with three levels, 4 picks entry
  // 1 and -1 picks entry 2.
  const LevelInfo& level = levels.at(static_cast<std::size_t>(((value % n) + n) % n));
  for (const WaveInfo& info : level.allWaveInfos) {
    // Amounts are added to the counter, which has reached zero when a level is cleared. Waves of 5
    // and 7 give 12, and that sum becomes the level's maximum below.
    levelEnemyLeftToCrate += info.数量;
    m_Waves.push_back(std::make_unique<Wave>(info, [this](EnemyBase* enemy) { Created(enemy); }, *this));
  }
  timeLevelStarted = 0.f;
  EnemyNumMaxThisLevel = levelEnemyLeftToCrate;
  SendCommand(SetLevelJinDuCmd(0.f, false));
}

void LevelMgr::InitLevel() {
  LevelIndex(0);
  SendCommand(SetGameStateCmd(GameState::LevelPlaying));
}

void LevelMgr::UpdateLevelJinDu(int v) {
  // One enemy out of 20 is a step of 0.05. The test avoids dividing by zero on a level without
  // enemies.
  if (EnemyNumMaxThisLevel > 0)
    SendCommand(SetLevelJinDuCmd(static_cast<float>(v) / static_cast<float>(EnemyNumMaxThisLevel), true));
}

void LevelMgr::Created(EnemyBase* enemy) {
  // A listed enemy is not added again, so one departure is enough to remove it.
  if (enemy && std::find(livedEnemy.begin(), livedEnemy.end(), enemy) == livedEnemy.end())
    livedEnemy.emplace_back(enemy);
  // Counts down even when no enemy was made; otherwise a failed creation would keep the level from
  // ever clearing.
  --levelEnemyLeftToCrate;
}

void LevelMgr::Update() {
  if (gameState == GameState::LevelPlaying) {
    const float dt = Time::deltaTime();
    timeGameStarted.Value(Advance(secondsPlayed_, timeGameStarted.Value(), dt));
    timeLevelStarted = Advance(levelSeconds_, timeLevelStarted, dt);
    RunRecord::Latest().secondsSurvived = timeGameStarted.Value();
  }
  RunWaves();

  if (gameState == GameState::LevelPlaying) {
    // An enemy counts as live from its creation, also behind its warning.
    std::erase_if(livedEnemy, [](const Handle<EnemyBase>& e) { return !e; });
    if (levelEnemyLeftToCrate != 0 || !livedEnemy.empty()) return;
    ClearLevel();
    return;
  }

  GameObject* gameOver = GameOverPanel.get();
  if (gameState == GameState::PlayerDead && !(gameOver && gameOver->activeSelf()) && !runEndRecorded_) {
    // Once per run even without a screen to show.
    runEndRecorded_ = true;
    RunRecord::Latest().died = true;
    auto& today = GetModel<PlayerData>()->TimePlayToday;
    today.Value(today.Value() + timeGameStarted.Value());
    EnterGameOverPanel();
  }
}

void LevelMgr::RunWaves() {
  // Finished waves are gathered first and erased after the loop, so the list is not changed while
  // it is being walked.
  done.clear();
  for (const auto& wave : m_Waves) {
    wave->Update(timeLevelStarted);
    if (wave->IsDone()) done.push_back(wave.get());
  }
  if (done.empty()) return;
  std::erase_if(m_Waves, [this](const std::unique_ptr<Wave>& w) {
    return std::find(done.begin(), done.end(), w.get()) != done.end();
  });
}

void LevelMgr::ClearLevel() {
  Log::Info("敌人全灭,关卡结束,升级:关卡" + std::to_string(levelIndex));
  ++levelsCleared_;
  RunRecord::Latest().levelsCleared = levelsCleared_;
  // What is left on the field flies to the ship.
  for (GoldCoinOrHeart* pickup : world().FindObjectsOfType<GoldCoinOrHeart>())
    if (!pickup->isHeart) pickup->isPicked = true;
  // Leaving LevelPlaying keeps Update from clearing the same level again during the delay before
  // the panel opens.
  SendCommand(SetGameStateCmd(GameState::InUpgrade));
  Invoke("EnterInUpPanelCheckState", [this] { EnterInUpPanelCheckState(); }, kUpgradeDelay);
}

void LevelMgr::PauseGame() {
  Time::timeScale(0.f);
  if (GameObject* panel = pausePanel.get()) panel->SetActive(true);
}

void LevelMgr::BackToMainMenu() {
  // The state goes out before the scene load is requested, so listeners in this scene can still
  // react to it.
  SendCommand(SetGameStateCmd(GameState::GameEnd));
  SceneManager::LoadScene(kMenuScene);
}

void LevelMgr::ExitInUpgrade() {
  SendCommand(SetGameStateCmd(GameState::LevelPlaying));
  if (GameObject* panel = InUpgradePanel.get()) panel->SetActive(false);
  // The new waves are loaded in the same call that resumes play, so Update does not meet an empty
  // level in between and clear it.
  LevelIndex(levelIndex + 1);
}

void LevelMgr::EnterGameOverPanel() {
  if (GameObject* panel = GameOverPanel.get()) panel->SetActive(true);
}

void LevelMgr::EnterInUpPanelCheckState() { EnterInUpPanel(false); }

void LevelMgr::EnterInUpPanel(bool ignorestate) {
  // The delayed call passes false, so the screen stays shut if the state has changed during the
  // wait, for example because the ship died. Passing true opens it in any state.
  if (!ignorestate && gameState != GameState::InUpgrade) return;
  GameObject* panel = InUpgradePanel.get();
  if (!panel) return;
  panel->SetActive(true);
  // The offer draw belongs to the screen's floor, which knows the offers.
  if (IInUpgradeScreen* screen = panel->GetComponent<IInUpgradeScreen>()) screen->ShowNewOffers();
}

// ---- Nearest enemies ----

void LevelMgr::GetClosedEnemy(Vector2 worldPos, float r, std::vector<Transform*>& out) {
  // The caller's list is emptied first and can be reused between calls. Inactive enemies are left
  // out although they count as live, and the radius itself is in range.
  out.clear();
  for (const Handle<EnemyBase>& handle : livedEnemy) {
    EnemyBase* enemy = handle.get();
    if (!enemy || !enemy->gameObject()->activeInHierarchy()) continue;
    if (Vector2::Distance(enemy->transform()->position(), worldPos) <= r) out.push_back(enemy->transform());
  }
  // A diagnostic, written without building a string.
  char line[64];
  int n = std::snprintf(line, sizeof line, "%gm范围内敌人数量:%zu", static_cast<double>(r), out.size());
  // snprintf returns the full length wanted, or a negative value on error, so the count is clamped
  // to what the buffer really holds.
  Log::Info(std::string_view(line, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof line) - 1))));
}

std::vector<Transform*> LevelMgr::GetClosedEnemy(Vector2 worldPos, float r) {
  std::vector<Transform*> out;
  GetClosedEnemy(worldPos, r, out);
  return out;
}

// Picks the nearest enemy within r whose direction lies at most angle to either side of dir, so 30
// accepts -30 to 30. Test the returned pointer for a match: the -1 left in towardAngle on failure
// can also be a real signed angle.
Transform* LevelMgr::GetClosedEnemyInAngle(Vector2 pos, Vector2 dir, float angle, float& towardAngle, float r) {
  towardAngle = -1.f;
  GetClosedEnemy(pos, r, nearScratch_);
  Transform* choice = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (Transform* t : nearScratch_) {
    const Vector2 to = t->position() - pos;
    const float d = to.magnitude();
    const float a = Vector2::SignedAngle(dir, to);
    // Strictly nearer: of two at the same distance the earlier one stays.
    if (d < best && std::fabs(a) <= angle) {
      best = d;
      choice = t;
      towardAngle = a;
    }
  }
  return choice;
}

// ---- Spawn points and obstacles ----

bool LevelMgr::IsInZhangAiWu(Vector2 pos, float& offset) {
  offset = 0.f;
  for (ZhangAiWu* obstacle : allZhangAiWu) {
    const SpriteRenderer* sprite = obstacle->gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite) continue;
    const Transform* t = obstacle->transform();
    // Half the drawn width, also handed back as the push distance: a sprite 4 wide at scale 1
    // gives 2. Points exactly on the border count as outside.
    const float w = sprite->size().x * 0.5f * t->localScale().x;
    const float h = sprite->size().y * 0.5f * t->localScale().y;
    const Vector2 c = t->position();
    if (pos.x > c.x - w && pos.x < c.x + w && pos.y > c.y - h && pos.y < c.y + h) {
      offset = w;
      char line[160];
      int n = std::snprintf(line, sizeof line, "(%.2f, %.2f)再障碍物中:%s offset:%g", static_cast<double>(pos.x),
                            static_cast<double>(pos.y), obstacle->name().c_str(), static_cast<double>(offset));
      Log::Info(std::string_view(line, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof line) - 1))));
      return true;
    }
  }
  return false;
}

Vector2 LevelMgr::KeepInArena(Vector2 p) {
  // A point outside the walls would leave an enemy where the ship cannot
  // follow, and its level would never clear.
  const float h = kArenaHalf - kSpawnInset;
  return {Mathf::Clamp(p.x, -h, h), Mathf::Clamp(p.y, -h, h)};
}

Vector2 LevelMgr::GetPlaceAroundPlayer2() {
  const Player* ship = Ship();
  if (!ship) return Vector2::zero();
  // The vector is not normalised, so the point may fall anywhere in the disc around the ship.
  const Vector2 u = Random::insideUnitCircle();
  Vector2 p = ship->transform()->position() + u * kSpawnRadius;
  // The push scales with the drawn vector, so a point near the ship moves
  // only a little.
  float offset = 0.f;
  // A vector of length 0.5 and an offset of 2 move the point by 1. The cap ends the loop even when
  // the vector is almost zero and pushes barely move it.
  for (int i = 0; i < kMaxObstaclePushes && IsInZhangAiWu(p, offset); ++i) p += u * offset;
  // Clamping comes last because a push can carry the point past the walls.
  return KeepInArena(p);
}

void LevelMgr::PlaceInCircleAroundPlayer(GameObject* enemy) {
  const Player* ship = Ship();
  if (!ship || !enemy) return;
  // Normalised, unlike the draw above: the enemy starts on the circle's rim, and each push moves
  // it outward by the full offset.
  const Vector2 n = Random::insideUnitCircle().normalized();
  const Vector2 s = ship->transform()->position();
  Vector2 q = n * kSpawnRadius;
  float offset = 0.f;
  for (int i = 0; i < kMaxObstaclePushes && IsInZhangAiWu(s + q, offset); ++i) q += n * offset;
  enemy->transform()->position(KeepInArena(s + q));
}

void LevelMgr::PlaceInRandomPositionInMap(GameObject* enemy) {
  if (!enemy) return;
  const float x = Random::Range(-1.f, 1.f);
  const float y = Random::Range(-1.f, 1.f);
  Vector2 p{x * kArenaHalf, y * kArenaHalf};
  if (const Player* ship = Ship(); ship && Vector2::Distance(ship->transform()->position(), p) < 5.f) {
    // Each axis shifts by 10, turning back where that would cross the wall. The diagonal move is
    // about 14.1, so a point less than 5 from the ship ends more than 9 away before clamping.
    p.x = p.x + 10.f > kArenaHalf ? p.x - 10.f : p.x + 10.f;
    p.y = p.y + 10.f > kArenaHalf ? p.y - 10.f : p.y + 10.f;
  }
  enemy->transform()->position(KeepInArena(p));
}

// ---- Enemies from the pool manager ----

int LevelMgr::GetRandomEnemysIndexByDiff(Difficute difficute) {
  PoolMgr* pools = PoolMgr::Instance();
  // Without a pool manager the answer is -1, which is no valid index.
  return pools ? pools->GetRandomEnemysIndexByDiff(difficute) : -1;
}

EnemyBase* LevelMgr::GetEnemyByIndex(int id, Vector2 position) {
  PoolMgr* pools = PoolMgr::Instance();
  GameObject* made = pools ? pools->GetEnemyByIndex(id, position) : nullptr;
  // Null covers three cases: no pool manager, no object from it, or an object without an enemy
  // component.
  return made ? made->GetComponent<EnemyBase>() : nullptr;
}

}  // namespace rift
