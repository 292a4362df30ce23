// What every character offers: speed and precision, sizes and points taken
// from its sprite, and the hurt sound of the base hit handling.
#include "combat/combat_fixture.h"
#include "frame/audio_mgr.h"

namespace rift::testing::combat {
namespace {

class CharaBaseTest : public CombatTest {};

// Speed is the base times one plus the extra fraction, so 2 becomes 2 x 1.5 = 3. The setter writes
// the base and leaves the fraction in force, which is why setting 4 reads back as 6.
TEST_F(CharaBaseTest, SpeedScalesTheBaseAndPrecisionAddsTheBuffChanges) {
  TestChara* c = MakeChara("c");
  EXPECT_FLOAT_EQ(c->Speed(), 2.f);
  c->movespeedExtraPct = 0.5f;
  EXPECT_FLOAT_EQ(c->Speed(), 3.f);
  c->Speed(4.f);
  EXPECT_FLOAT_EQ(c->basicSpeed, 4.f);
  EXPECT_FLOAT_EQ(c->Speed(), 6.f);

  // The two buff changes are kept apart from the character's own value and are summed only on
  // reading: 5 - 2 + 3 = 6.
  c->jingDu = 5;
  c->raoDongBuff_jingDu = -2;
  c->shunYiBuff_jingDu = 3;
  EXPECT_EQ(c->FinJingDu(), 6);
}

// A character with no sprite must still answer size queries. It reports 999 for both sizes, a zero
// offset for random points and a fixed fire point, and it logs that the fire position fell back to
// the default.
TEST_F(CharaBaseTest, WithoutASpriteSizesRead999AndTheFirePointIsTheDefault) {
  TestChara* c = MakeChara("bare");
  Frames(1);
  EXPECT_EQ(c->MinSize(), 999.f);
  EXPECT_EQ(c->MaxSize(), 999.f);
  EXPECT_EQ(c->GetSpriteRandomPos(), Vector2::zero());
  EXPECT_EQ(c->GetlocalFirePos(), Vector2(1.f, 1.f));
  EXPECT_TRUE(log.Has("无贴图,开火位置默认"));
}

TEST_F(CharaBaseTest, SizesAndPointsComeFromTheSprite) {
  TestChara* c = MakeChara("sprite", {2.f, 0.5f});
  // Before the first frame only MaxSize looks the sprite up.
  EXPECT_EQ(c->MinSize(), 999.f);
  // The order of these calls matters. MaxSize finds the sprite and keeps what it found, so the
  // MinSize call after it reads 0.5 where the one before still read 999.
  EXPECT_EQ(c->MaxSize(), 2.f);
  EXPECT_EQ(c->MinSize(), 0.5f);

  TestChara* late = MakeChara("late", {1.f, 3.f});
  Frames(1);
  EXPECT_EQ(late->MinSize(), 1.f) << "found on the first frame";
  // The fire point is the middle of the sprite's top edge, in local coordinates: half of the
  // height 3 is 1.5.
  EXPECT_EQ(late->GetlocalFirePos(), Vector2(0.f, 1.5f));
  // The points are random, so many are drawn. Each must lie within half the sprite's size of its
  // centre, here 0.5 across and 1.5 up or down.
  for (int i = 0; i < 50; ++i) {
    Vector2 p = late->GetSpriteRandomPos();
    ASSERT_LE(std::fabs(p.x), 0.5f);
    ASSERT_LE(std::fabs(p.y), 1.5f);
  }
}

class AudioTest : public CombatTest {
 protected:
  // The kit is registered with the world before a test adds its AudioMgr, and its output goes to
  // the recorder, so tests can compare clip names.
  AudioTest() { world.AddModule<AudioKit>(speaker); }
  AudioMgr* MakeAudio() { return Make("audio")->AddComponent<AudioMgr>(); }
  RecordingAudio speaker;
};

TEST_F(AudioTest, EachPlayOperationPlaysItsOwnClipOnce) {
  AudioMgr* audio = MakeAudio();
  ASSERT_EQ(AudioMgr::instance.get(), audio);
  // The order of this table matters: PlayHurt sits at index 5, and the last check looks for the
  // hurt clip at that index.
  void (AudioMgr::*const plays[])() = {
      &AudioMgr::PlayBtnClickedSound, &AudioMgr::PlayFireCommonBullet, &AudioMgr::PlayFireQiangLiBullet,
      &AudioMgr::PlayFireBombBullet,  &AudioMgr::PlayFireWormhole,     &AudioMgr::PlayHurt,
      &AudioMgr::PlayCoin,            &AudioMgr::PlayWormholeEffected, &AudioMgr::PlayUpgrade,
      &AudioMgr::PlayExplosion8};
  for (auto play : plays) (audio->*play)();
  ASSERT_EQ(speaker.played.size(), 10u);
  std::vector<std::string> distinct = speaker.played;
  // std::unique drops only neighbouring duplicates, so the names are sorted first. It returns the
  // end iterator when nothing repeats.
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "ten different clips";
  EXPECT_EQ(speaker.played[5], AudioKit::Of(world)->Clip(Sound::Hurt).name);
}

TEST_F(AudioTest, HitsPlayTheHurtSoundExceptSmallPlainAmounts) {
  MakeAudio();
  const std::string hurt = AudioKit::Of(world)->Clip(Sound::Hurt).name;
  TestChara* c = MakeChara("c");
  FakeBullet bullet;
  // A bullet hit plays the sound even with zero attack. For plain amounts the limit is above 10,
  // so 10 is silent and 10.5 sounds, and the heal of 30 is silent too. That leaves two plays.
  c->ChangeHP(bullet);
  c->ChangeHP(10.f);
  c->ChangeHP(10.5f);
  c->ChangeHP(-30.f);
  EXPECT_EQ(speaker.played, (std::vector<std::string>{hurt, hurt}));
}

TEST_F(AudioTest, WithoutAnAudioManagerHitsAreSilent) {
  AudioMgr* audio = MakeAudio();
  // The manager is created and then destroyed, so this covers an instance that has gone away. A
  // frame has to pass before the check that the handle reads as empty.
  world.Destroy(audio->gameObject());
  Frames(1);
  EXPECT_FALSE(AudioMgr::instance);
  FakeBullet bullet;
  MakeChara("c")->ChangeHP(bullet);
  EXPECT_TRUE(speaker.played.empty());
}

}  // namespace
}  // namespace rift::testing::combat
