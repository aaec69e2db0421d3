/*
 * Checks two ways of moving nodes over time. The animator tests share one fixture whose small
 * state graph moves a child node, and they compare its position after an exact number of frames
 * with the value worked out from clip and fade. The path tests measure positions, directions and
 * distances along straight and closed paths in world space.
 */
#include "engine/anim/animator.h"
#include "engine/anim/path.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// The keys are offsets added to the rest pose of the node called Arm, reached over one second.
std::shared_ptr<AnimationClip> Slide(Vec3 from, Vec3 to, bool loop) {
  return std::make_shared<AnimationClip>(
      AnimationClip{1, loop, {{.nodeName = "Arm", .offset = {{0, from}, {1, to}}}}});
}

class AnimatorTest : public EngineTest {
 protected:
  Ref<Node> arm;
  Ref<Animator> animator = Make<Animator>([this](Animator& made) {
    arm = made.node->AddChild("Arm", {0, 10, 0});
    made.states = {{"Idle", std::make_shared<AnimationClip>()},
                   {"Walk", Slide({}, {4, 0, 0}, true)},
                   {"Wave", Slide({0, 0, 2}, {0, 0, 2}, false)}};
    made.initialState = "Idle";
    // Without `from` the transition to Wave is not tied to a source state. Without a parameter the
    // one back to Idle waits for the clip to end.
    made.transitions = {{.to = "Wave", .parameter = "wave", .fade = 0.5f},
                        {.from = "Wave", .to = "Idle", .fade = 0},
                        {.from = "Idle", .to = "Walk", .parameter = "moving", .fade = 0},
                        {.from = "Walk", .to = "Idle", .parameter = "moving", .equals = false}};
  });
};

TEST_F(AnimatorTest, AFlagLoopsAClipFromTheRestPoseUntilItIsCleared) {
  animator->SetBool("moving", true);
  // 75 frames are 1.25 seconds, so the looped clip is a quarter through its second round: 0.25 * 4
  // = 1.
  RunFrames(75);
  EXPECT_NEAR(arm->LocalPosition().x, 1, 0.01f);
  EXPECT_EQ(arm->LocalPosition().y, 10);

  animator->SetBool("moving", false);
  RunSeconds(0.2f);
  EXPECT_EQ(arm->LocalPosition(), Vec3(0, 10, 0));
}

TEST_F(AnimatorTest, ATriggerFadesInAClipThatPlaysOnce) {
  animator->SetTrigger("wave");
  // 15 frames are 0.25 seconds, half of the 0.5 second fade, so half of the offset of 2 shows.
  RunFrames(15);
  EXPECT_NEAR(arm->LocalPosition().z, 1, 0.01f);

  // Set again while Wave still plays. A trigger left waiting would start Wave anew after its end,
  // and the state would not be Idle.
  animator->SetTrigger("wave");
  RunSeconds(1);
  EXPECT_EQ(animator->CurrentState(), "Idle");

  animator->CrossFade("Fly", 0);
  EXPECT_EQ(Logged("no state \"Fly\""), 1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, FarFromTheCameraOnlyItsTimeRuns) {
  const Ref<Camera> camera = Make<Camera>();
  camera->node->SetPosition({0, 0, 100});
  animator->cullDistance = 50;
  animator->SetBool("moving", true);
  // The camera is 100 away and culling starts at 50, so the pose stays put while time runs on. The
  // 30th frame, with the camera back, shows the half-second pose: 0.5 * 4 = 2.
  RunFrames(29);
  EXPECT_EQ(arm->LocalPosition().x, 0);

  camera->node->SetPosition({});
  RunFrames(1);
  EXPECT_NEAR(arm->LocalPosition().x, 2, 0.01f);
}

using PathTest = EngineTest;

TEST_F(PathTest, MeasuresInTheWorldAndTreatsItsEndsAsAsked) {
  const Ref<Path> path = Make<Path>();
  EXPECT_EQ(path->PointAt(3), Vec3());
  int changes = 0;
  path->changed.Add(path, [&] { ++changes; });
  path->SetPoints({{0, 0, 0}, {0, 0, 5}});
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(path->Length(), 5, 1e-4f);

  // The turn points the path along x and the scale doubles its length to 10. Distance 13 then
  // loops to 3, reverses to 7 or stops at 10.
  path->node->SetPose({0, 1, 0}, Euler(0, 90, 0));
  path->node->SetLocalScale(2);
  EXPECT_NEAR(path->PointAt(13, EndOfPath::Loop).x, 3, 1e-4f);
  EXPECT_NEAR(path->PointAt(-1, EndOfPath::Loop).x, 9, 1e-4f);
  EXPECT_NEAR(path->PointAt(13, EndOfPath::Reverse).x, 7, 1e-4f);
  EXPECT_NEAR(path->PointAt(13, EndOfPath::Stop).x, 10, 1e-4f);
  EXPECT_NEAR(path->DirectionAt(4).x, 1, 1e-4f);
  EXPECT_NEAR(path->ClosestDistance({4.2f, 7, 7}), 4.2f, 1e-4f);
}

TEST_F(PathTest, AnUprightLoopIsFollowedEvenlyAndWithoutAFlip) {
  const Ref<Path> path = Make<Path>();
  std::vector<Vec3> points(12);
  // Twelve points 30 degrees apart on a unit circle. Straight chords would add up to only about
  // 6.21, too far from 2 pi to pass, so the path has to curve between them.
  for (int i = 0; Vec3 & point : points) point = AngleAxis(30.0f * i++, kRight) * kUp;
  path->SetPoints(points, true);

  EXPECT_NEAR(path->Length(), 2 * kPi, 0.02f);
  // Running to 7 goes past the full length of about 6.28, so the seam is crossed too. On a unit
  // circle the distance is also the angle in radians.
  for (float distance = 0; distance < 7; distance += 0.1f) {
    const Vec3 expected = AngleAxis(distance * kRadToDeg, kRight) * kUp;
    EXPECT_LT(glm::distance(path->PointAt(distance), expected), 0.02f);
    EXPECT_LT(glm::distance(path->RotationAt(distance) * kUp, expected), 0.05f);
  }
}

}  // namespace
