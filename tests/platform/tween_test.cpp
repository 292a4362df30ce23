// Tween timing and easing, sequences, scaled and unscaled time, and tweens
// ending with their targets.
#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_factory.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

// Steps a test world frame by frame and checks where tweened values stand at chosen moments. The
// tests start tweens on transforms, renderers or images, advance time with Frames, then compare
// positions, scales and callback counts. Sixty frames make one second at normal time scale, so a
// 0.2 s step lasts 12 frames. Completion callbacks capture test locals by reference, so they must
// not run once the test body has returned. The easing test needs no world and calls Evaluate
// directly.
class TweenTest : public WorldTest {
 protected:
  TweenSystem& tweens = TweenSystem::Of(world);
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                 Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
    EXPECT_NEAR(Evaluate(e, 0.f), 0.f, 1e-6f);
    EXPECT_NEAR(Evaluate(e, 1.f), 1.f, 1e-6f);
  }
  EXPECT_NEAR(Evaluate(Ease::OutSine, 0.5f), std::sin(Mathf::PI / 4.f), 1e-6f);
  // A third of the way gives sin(pi / 6) = 0.5; the delayed scale test below relies on this same
  // point.
  EXPECT_NEAR(Evaluate(Ease::OutSine, 1.f / 3.f), 0.5f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);  // overshoots before settling
}

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnceAtTheGoal) {
  GameObject* go = Make();
  int done = 0;
  tweens.Move(go->transform(), {6.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Frames(30);
  EXPECT_NEAR(go->transform()->position().x, 3.f, 1e-4f);
  // 59 of 60 frames have now run, so completion one frame early would show here.
  Frames(29);
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(go->transform()->position(), (Vector2{6.f, 0.f}));
  EXPECT_EQ(done, 1);
  Frames(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAndEasingShapesTheWay) {
  GameObject* go = Make();
  go->transform()->localScale({5.f, 5.f});
  Tween t = tweens.Scale(go->transform(), 1.f, 0.6f).SetEase(Ease::OutSine).SetDelay(0.4f);
  // Had the start been read at creation, the scale would still be 5 after the delay, and 3 instead
  // of 0.5 a third of the way on.
  go->transform()->localScale({0.f, 0.f});  // set after creating, as the blast does
  Frames(24);                                // 0.4 s: the delay is over
  EXPECT_NEAR(go->transform()->localScale().x, 0.f, 1e-6f);
  Frames(12);                                // a third of the way in time
  EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4f);
  EXPECT_TRUE(t.IsActive());
  Frames(24);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(go->transform()->localScale(), (Vector2{1.f, 1.f}));
}

TEST_F(TweenTest, PausedGameFreezesTweensUnlessTheyRunUnscaled) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  tweens.Move(a->transform(), {1.f, 0.f}, 1.f).SetEase(Ease::Linear);
  tweens.Move(b->transform(), {1.f, 0.f}, 1.f).SetEase(Ease::Linear).SetUnscaled();
  world.time().timeScale = 0.f;
  Frames(30);
  EXPECT_EQ(a->transform()->position().x, 0.f);
  EXPECT_NEAR(b->transform()->position().x, 0.5f, 1e-4f);
  // At double speed 15 frames count as 0.5 s, which brings the scaled tween halfway from the
  // standstill it kept while paused.
  world.time().timeScale = 2.f;
  Frames(15);
  EXPECT_NEAR(a->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, SequenceRunsItsStepsInOrderThenCompletes) {
  // The floating number: scale 0 -> 1 in 0.2 s, then rise 0.3 in 0.5 s.
  GameObject* go = Make();
  go->transform()->position({1.f, 1.f});
  go->transform()->localScale({0.f, 0.f});
  std::vector<std::string> journal;
  tweens.NewSequence()
      .Append(tweens.Scale(go->transform(), 1.f, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { journal.push_back("scaled"); })
      .Append(tweens.Move(go->transform(), {1.f, 1.3f}, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&] { journal.push_back("done"); });
  Frames(6);  // 0.1 s
  EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4f);
  // The rise has not begun, so y is compared exactly: a queued step must leave its target alone
  // until its turn.
  EXPECT_EQ(go->transform()->position().y, 1.f);
  Frames(6);  // 0.2 s
  EXPECT_EQ(journal, std::vector<std::string>{"scaled"});
  Frames(15);  // 0.45 s: half of the rise
  EXPECT_NEAR(go->transform()->position().y, 1.15f, 1e-4f);
  // 41 of the 42 frames (12 for the scale, 30 for the rise) have run, so "done" must still be
  // absent.
  Frames(14);
  EXPECT_EQ(journal.size(), 1u);
  Frames(1);  // 0.7 s
  EXPECT_EQ(journal, (std::vector<std::string>{"scaled", "done"}));
  EXPECT_NEAR(go->transform()->position().y, 1.3f, 1e-6f);
}

TEST_F(TweenTest, JoinedTweensRunTogether) {
  auto* renderer = Make()->AddComponent<SpriteRenderer>();
  tweens.NewSequence()
      .Append(tweens.Scale(renderer->transform(), 2.f, 1.f).SetEase(Ease::Linear))
      .Join(tweens.Fade(renderer, 0.f, 0.5f).SetEase(Ease::Linear));
  // At 0.25 s the fade is half over and the scale a quarter over, 1 + 0.25 = 1.25. Had the fade
  // been appended instead, alpha would not have moved yet.
  Frames(15);
  EXPECT_NEAR(renderer->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(renderer->transform()->localScale().x, 1.25f, 1e-4f);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutCompleting) {
  GameObject* go = Make();
  // The image is a child of go, so its tween must end when the parent is destroyed, though go is
  // not its direct target.
  Image* fill = ui::CreateImage(go->transform(), "fill");
  int done = 0;
  Tween single = tweens.FillAmount(fill, 0.f, 1.f).OnComplete([&] { ++done; });
  Sequence seq = tweens.NewSequence()
                     .Append(tweens.Scale(go->transform(), 2.f, 0.5f))
                     .Append(tweens.Move(go->transform(), {3.f, 3.f}, 0.5f))
                     .OnComplete([&] { ++done; });
  // The sequence is still in its first 30-frame step, so the kill must also drop the move that has
  // not started.
  Frames(10);
  world.Destroy(go);
  // Long enough for both the fill and the sequence to have finished had they survived, so a late
  // completion would be counted.
  Frames(60);
  EXPECT_FALSE(single.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOrFinishesAtOnce) {
  GameObject* go = Make();
  int done = 0;
  tweens.Move(go->transform(), {10.f, 0.f}, 1.f).OnComplete([&] { ++done; });
  tweens.Scale(go->transform(), 3.f, 1.f).OnComplete([&] { ++done; });
  Frames(6);
  // The tweens were made on the transform but are found through its game object. Finishing happens
  // inside the call: goals and callbacks are checked with no frame in between.
  EXPECT_EQ(tweens.Kill(go, /*complete=*/true), 2);
  EXPECT_EQ(go->transform()->position(), (Vector2{10.f, 0.f}));
  EXPECT_EQ(go->transform()->localScale(), (Vector2{3.f, 3.f}));
  EXPECT_EQ(done, 2);
  Tween t = tweens.Move(go->transform(), {0.f, 0.f}, 1.f).OnComplete([&] { ++done; });
  Frames(6);
  // A plain kill neither jumps to the goal nor calls back, so done stays at 2 and x stops
  // somewhere between 10 and 0.
  t.Kill();
  Frames(60);
  EXPECT_EQ(done, 2);
  EXPECT_GT(go->transform()->position().x, 0.f);  // left where it was
}

TEST_F(TweenTest, CallbacksMayStartNewTweensSafely) {
  GameObject* go = Make();
  int laps = 0;
  // A named std::function lets the lambda pass itself on by reference. Completions one and two
  // each start another move from inside the callback, and the third stops the chain, about 18
  // frames in all.
  std::function<void()> lap = [&] {
    if (++laps < 3) tweens.Move(go->transform(), {static_cast<float>(laps), 0.f}, 0.1f).OnComplete(lap);
  };
  tweens.Move(go->transform(), {0.f, 0.f}, 0.1f).OnComplete(lap);
  Frames(40);
  EXPECT_EQ(laps, 3);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace rift::testing
