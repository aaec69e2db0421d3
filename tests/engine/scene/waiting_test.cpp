/*
 * Tests what waits over several frames: coroutines, delayed calls, tweens and sequences. Small
 * coroutines bump a counter that belongs to the test, the test runs an exact time, and the count
 * or the node's pose shows how far they got. Much of it concerns who owns a wait, and which
 * callbacks may still come once that owner is inactive, stopped or destroyed.
 */
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Waiting : public EngineTest {
 protected:
  Ref<Component> host = Make<Component>();
  Ref<Node> node = host->node;
  int count = 0;
};

// Counts once before its first wait, so starting it already adds one. The counter is held by
// reference and must outlive the routine.
Routine CountFrames(int& count, Action each = {}) {
  while (true) {
    ++count;
    CallIfSet(each);
    co_await NextFrame();
  }
}

Task<> CountAfter(Wait wait, int& count) {
  co_await wait;
  ++count;
}

Task<> ThrowAfter(float seconds) {
  co_await Seconds(seconds);
  throw std::runtime_error("late");
}

TEST_F(Waiting, ARoutineStartsAtOnceAndEndsWithItsNodeWhileDelayedCallsGoOn) {
  bool called = false;
  const RoutineHandle routine = host->StartRoutine(CountFrames(count));
  host->CallAfter(0.5f, [&] { called = true; });
  EXPECT_EQ(count, 1);
  RunFrames(2);
  node->SetActive(false);
  // Starting on an inactive node gives an empty handle and does not run the routine at all, or the
  // final count would be 4.
  EXPECT_FALSE(routine || host->StartRoutine(CountFrames(count)));
  // With the 2 frames before, this makes 29. The half second is up on the 30th.
  RunFrames(27);
  EXPECT_FALSE(called);
  RunFrames();
  EXPECT_TRUE(called);
  EXPECT_EQ(count, 3);
}

TEST_F(Waiting, ARoutineCanStopItselfOrDestroyItsOwner) {
  RoutineHandle routine;
  // The first call comes while the routine is starting, before the handle is assigned, so Stop has
  // nothing to act on. The second call, a frame later, ends it at 2.
  routine = host->StartRoutine(CountFrames(count, [&] { routine.Stop(); }));
  RunFrames(5);
  EXPECT_EQ(count, 2);

  host->CallAfter(1, [] { FAIL() << "outlived its owner"; });
  // Starting raises the count to 3, and the next frame destroys the owner at 4. That must also
  // drop the delayed call above.
  host->StartRoutine(CountFrames(count, [&] { DestroyNow(count == 4 ? node : nullptr); }));
  RunSeconds(2);
  EXPECT_EQ(count, 4);
}

TEST_F(Waiting, OnlyScaledWaitsFollowTheTimeScale) {
  int real = 0;
  Time::SetScale(0.25f);
  Spawn(CountAfter(Seconds(1), count));
  Spawn(CountAfter(RealSeconds(1), real));
  RunSeconds(3.9f);
  // At a scale of 0.25, one scaled second takes four real ones.
  EXPECT_TRUE(real == 1 && count == 0);
  RunSeconds(0.1f);
  EXPECT_EQ(count, 1);
}

TEST_F(Waiting, WhenAllWaitsForEveryBranchAndThenThrows) {
  const RoutineHandle all = Spawn(WhenAll(ThrowAfter(0.1f), CountAfter(Seconds(1), count)));
  RunSeconds(0.9f);
  // The first branch threw at 0.1 s, but the error is held back until the slower branch ends at 1
  // s.
  EXPECT_TRUE(all && Faults::Count() == 0);
  RunSeconds(0.2f);
  EXPECT_TRUE(!all && count == 1);
  expectedFaults = 1;
}

TEST_F(Waiting, ATweenReadsItsStartWhenItPlaysAndEasesOutQuad) {
  tween::MoveX(node, 20, 1).SetDelay(0.5f).OnComplete([&] { ++count; });
  RunSeconds(0.25f);
  node->SetLocalPosition({10, 0, 0});
  RunSeconds(0.75f);
  // Half way through, an out-quad ease is at 1 - 0.5 * 0.5 = 0.75, so 10 + 10 * 0.75 = 17.5. A
  // start read at creation, from 0, would give 15.
  EXPECT_NEAR(node->Position().x, 17.5f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_EQ(node->Position().x, 20);
  EXPECT_EQ(count, 1);
}

TEST_F(Waiting, AKilledTweenDoesNotCompleteAndAnOrphanCallsNothing) {
  const auto fail = [] { FAIL(); };
  tween::MoveX(node, 1, 1).OnComplete(fail).OnKill([&] { ++count; });
  // Its target is the root, so killing the tweens of the node passes it by. When its owner is
  // destroyed later, it ends without calling either callback.
  tween::Scale(Scenes::Root(), 2, 1).SetOwner(host).OnComplete(fail).OnKill(fail);
  RunFrames();
  tween::KillAll(node);
  EXPECT_EQ(count, 1);

  const Sequence suicidal(host);
  suicidal.AppendCallback([&] { DestroyNow(node); }).AppendCallback(fail).OnComplete(fail);
  RunSeconds(2);
  EXPECT_FALSE(suicidal);
}

TEST_F(Waiting, AbandoningTheWaitForATweenKillsIt) {
  const Tween move = tween::MoveX(node, 1, 1);
  Spawn(move.Finished()).Stop();
  EXPECT_FALSE(move);
}

TEST_F(Waiting, ASequenceKeepsItsTimelineThroughLoops) {
  // One pass lasts 2 s: x goes to 4 in the first second, rests for 0.5 s, then goes to 8. After
  // 1.75 s it is at 6. After 2.25 s a restart is at 1, while a yoyo on its way back is at 6 again.
  // The callback does not fire backwards, hence the count of 1.
  const auto play = [&](LoopType type) {
    node->SetLocalPose({}, kIdentity);
    node->SetLocalScale(1);
    count = 0;
    Sequence(host)
        .Append(tween::MoveX(node, 4, 1).SetEase(Ease::Linear))
        .Join(tween::Scale(node, 3, 0.5f))
        .AppendCallback([&] { ++count; })
        .AppendInterval(0.5f)
        .Append(tween::MoveX(node, 8, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, type);
    RunSeconds(1.75f);
    EXPECT_NEAR(node->Position().x, 6, 1e-3f);
    EXPECT_EQ(node->LocalScale().x, 3);
    RunSeconds(0.5f);
    const float inSecondLoop = node->Position().x;
    RunSeconds(2);
    return Vec3(inSecondLoop, node->Position().x, count);
  };
  EXPECT_LT(glm::distance(play(LoopType::Restart), {1, 8, 2}), 1e-3f);
  EXPECT_LT(glm::distance(play(LoopType::Yoyo), {6, 0, 1}), 1e-3f);
}

TEST_F(Waiting, ShakesAndPunchesMoveAndEndWhereTheyBegan) {
  node->SetLocalPosition({1, 2, 3});
  tween::ShakePosition(node, 0.5f, 0.2f, 20).SetLoops(2);
  tween::PunchScale(node, Vec3(0.5f), 1, 4);
  RunSeconds(0.2f);
  EXPECT_NE(node->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_LE(glm::distance(node->LocalPosition(), {1, 2, 3}), 0.2f);
  EXPECT_GT(node->LocalScale().x, 1.4f);
  RunSeconds(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST(Eases, MatchTheStandardCurves) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::InQuad, 0.0625f},    {Ease::OutCubic, 0.5781f},  {Ease::OutQuint, 0.7627f},
      {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f},   {Ease::InOutBack, -0.0997f},
      {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4f);
  // A quarter of the way, 3 * 0.25² - 2 * 0.25³ = 0.15625.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
  // The points come unsorted. Between (1, 5) and (2, 0), 1.25 gives 5 - 5 * 0.25 = 3.75.
  EXPECT_FLOAT_EQ(Curve::Polyline({{2, 0}, {0, 1}, {1, 5}}).Evaluate(1.25f), 3.75f);
}

}  // namespace
