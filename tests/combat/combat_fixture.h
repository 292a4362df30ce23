#pragma once
// Small characters and a stand-in bullet for the combat and buff tests, on
// a headless world with the update hub and a fresh game root.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "buffs/buff_system.h"
#include "buffs/i_player_buff_target.h"
#include "characters/chara_base.h"
#include "characters/hp_commands.h"
#include "characters/i_bullet.h"
#include "frame/frame_fixture.h"
#include "platform/audio/audio_kit.h"
#include "platform/render/sprite_renderer.h"

// In a namespace of their own: other fixtures share this test binary.
namespace rift::testing::combat {

// A character that remembers the plain-amount hits and heals it receives.
class TestChara : public CharaBase {
 public:
  using CharaBase::ChangeHP;
  void ChangeHP(float value) override {
    CharaBase::ChangeHP(value);
    plainHits.push_back(value);
  }
  void Heal(int value) override { healed += value; }

  std::vector<float> plainHits;
  int healed = 0;
};

// A ship-like character: owns the values the ship-only buffs change, and
// recomputes attack through the command as the ship does.
class TestShip : public TestChara, public IPlayerBuffTarget {
 public:
  float ExtraATKPercent() const override { return extraATKPercent; }
  void ExtraATKPercent(float total) override {
    extraATKPercent = total;
    SendCommand(IncreaseATKCmd(total));
  }
  float PlayerEpDownPercent() const override { return playerEpDownPercent; }
  void PlayerEpDownPercent(float fraction) override { playerEpDownPercent = fraction; }
  CriticalQueue& MW_NextBulletCriticalNumber() override { return criticalQueue; }
  int MW_NextBulletCriticalNumberDebug() const override { return criticalCount; }
  void MW_NextBulletCriticalNumberDebug(int count) override { criticalCount = count; }
  float atkBuff_FanTan() const override { return fanTan; }
  void atkBuff_FanTan(float value) override { fanTan = value; }

  float extraATKPercent = 0.f, playerEpDownPercent = 0.f, fanTan = 0.f;
  CriticalQueue criticalQueue;
  int criticalCount = 0;
};

// The bullet contract as plain fields.
struct FakeBullet : IBullet {
  int finalAtk = 0;
  bool critical = false;
  CharaType owner = CharaType::enemy;
  rift::WeaponType weapon = rift::WeaponType::无;
  rift::PlayerWeaponType slot = rift::PlayerWeaponType::none;
  float hitDistance = 3.f;
  float closePct = 0.f, farPct = 0.f, fuShiPct = 0.f, slowedPct = 0.f, extra = 0.f;
  HitCharaEvent onHit;
  Vector2 hitPos;
  bool immune = false;

  int FinalAtkValue() const override { return finalAtk; }
  float MaxFlyTime() const override { return 2.f; }
  CharaType OwnerType() const override { return owner; }
  void OwnerType(CharaType o) override { owner = o; }
  rift::WeaponType WeaponType() const override { return weapon; }
  void WeaponType(rift::WeaponType w) override { weapon = w; }
  rift::PlayerWeaponType PlayerWeaponType() const override { return slot; }
  void PlayerWeaponType(rift::PlayerWeaponType s) override { slot = s; }
  HitCharaEvent& OnHitChara() override { return onHit; }
  float MW_CloseEnemyAtkUpPct() const override { return closePct; }
  void MW_CloseEnemyAtkUpPct(float v) override { closePct = v; }
  float MW_FarEnemyAtkUpPct() const override { return farPct; }
  void MW_FarEnemyAtkUpPct(float v) override { farPct = v; }
  float HitDistance() const override { return hitDistance; }
  void HitDistance(float v) override { hitDistance = v; }
  void SetDirection(Vector2, int) override {}
  float MainWeaponAtkUp_FuShiEnemy() const override { return fuShiPct; }
  void MainWeaponAtkUp_FuShiEnemy(float v) override { fuShiPct = v; }
  float MainWeaponAtkUp_SlowedEnemy() const override { return slowedPct; }
  void MainWeaponAtkUp_SlowedEnemy(float v) override { slowedPct = v; }
  bool isCritical() const override { return critical; }
  void isCritical(bool c) override { critical = c; }
  float extraDamage() const override { return extra; }
  void extraDamage(float v) override { extra = v; }
  Vector2 HitPos() const override { return hitPos; }
  void HitPos(Vector2 p) override { hitPos = p; }
  float MinSize() override { return 0.2f; }
  float MaxSize() override { return 0.2f; }
  bool IsImmunity() const override { return immune; }
  void IsImmunity(bool on) override { immune = on; }
};

// An audio output that remembers the clips it was asked to play.
class RecordingAudio : public AudioOut {
 public:
  bool available() const override { return true; }
  void Play(const AudioClip& clip, float) override { played.push_back(clip.name); }
  std::vector<std::string> played;
};

class CombatTest : public FrameTest {
 protected:
  CombatTest() {
    BuffSystem::ClearAll();
    Root();  // the buff system's frame pass hooks onto the hub
    log.Clear();
  }
  void TearDown() override {
    BuffSystem::ClearAll();
    FrameTest::TearDown();
  }

  template <class T = TestChara>
  T* MakeChara(const std::string& name, Vector2 spriteSize = Vector2::zero()) {
    GameObject* object = Make(name);
    if (spriteSize != Vector2::zero()) object->AddComponent<SpriteRenderer>()->size(spriteSize);
    return object->AddComponent<T>();
  }
  BuffSystem& Buffs() { return *Root().GetSystem<BuffSystem>(); }
  template <class B, class... Args>
  std::shared_ptr<B> AddBuff(Args&&... args) {
    auto buff = std::make_shared<B>(std::forward<Args>(args)...);
    Buffs().Add(buff);
    return buff;
  }
  std::size_t BuffCount(const CharaBase& c) { return BuffSystem::BuffsOf(c).size(); }
};

}  // namespace rift::testing::combat
