/*
 * Checks that projecting a point to the screen and back agree, and how a camera brain moves
 * between prioritised shots. The brain fixture creates two shots and a brain with a camera, then
 * runs one frame, so its tests start after the cut to the first shot. They change priorities or
 * targets, run frames and read the pose of the brain's node. The numbers rest on 60 frames to a
 * second.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr float kClose = 0.01f;

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsBetweenTheWorldAndTheScreen) {
  const auto camera = Make<Camera>([](Camera& c) { c.fieldOfView = 90; });
  // With a 90 degree view, half the height seen at depth 10 is 10, so this point lies on the top
  // edge, y 960, and z returns the depth.
  EXPECT_LT(glm::distance(camera->WorldToScreen({0, 10, 10}), Vec3(270, 960, 10)), kClose);
  EXPECT_GT(camera->WorldToScreen({1, 0, 10}).x, 270);

  camera->node->SetPose({3, 8, -5}, Euler(25, 40, 0));
  const Vec3 point(9, 1, 4);
  const Vec3 onScreen = camera->WorldToScreen(point);
  EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), kClose);
  const Ray ray = camera->ScreenToRay(Vec2(onScreen));
  EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), kClose);
}

TEST_F(CameraTest, ANarrowScreenLosesNothingAtTheSides) {
  const auto camera = Make<Camera>();
  // Must be taken before the resize. With a fixed vertical angle the point would move to 270 + 270
  // * 1200 / 960 = 607.5, off the screen.
  const Vec3 rightEdge = camera->ScreenToWorld({540, 480, 20});
  Screen::Resize({540, 1200});
  EXPECT_NEAR(camera->WorldToScreen(rightEdge).x, 540, kClose);
}

TEST_F(CameraTest, TheMainCameraIsEnabledAndDrawsOnTheScreen) {
  // Draws into a texture, so it must not become the main camera, even when the other one is
  // disabled.
  Make<Camera>([](Camera& c) { c.target = Texture::RenderTarget(8, 8); });
  const auto camera = Make<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

class CameraBrainTest : public EngineTest {
 protected:
  CameraBrainTest() {
    brain->node->Add<Camera>();
    brain->blendDuration = 1;
    brain->blendEase = Ease::Linear;
    RunFrames();
  }

  Ref<VirtualCamera> ShotAt(float x, int priority) {
    return Make<VirtualCamera>([=](VirtualCamera& shot) {
      shot.priority = priority;
      shot.node->SetLocalPosition({x, 0, 0});
    });
  }
  float X() const { return brain->node->Position().x; }

  Ref<VirtualCamera> first = ShotAt(10, 2);
  Ref<VirtualCamera> second = ShotAt(20, 1);
  Ref<CameraBrain> brain = Make<CameraBrain>();
};

TEST_F(CameraBrainTest, CutsToTheFirstShotAndBlendsToTheNextInUnscaledTime) {
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(X(), 10);

  Time::SetScale(0);
  second->priority = 3;
  second->fieldOfView = 40;
  RunFrames(30);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->Live(), second);
  EXPECT_NEAR(X(), 15, kClose);
  EXPECT_NEAR(Camera::Main()->fieldOfView, 50, kClose);

  RunFrames(31);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(X(), 20);
}

TEST_F(CameraBrainTest, ABlendSurvivesAnInterruptionAndTheLossOfItsCamera) {
  second->priority = 3;
  RunFrames(30);
  Destroy(second->node);
  // Returning from 15 to 10 in 60 frames moves about 0.08 a frame, while a cut would be a step of
  // 5.
  for (int frame = 0; frame < 65; ++frame) {
    const float before = X();
    RunFrames();
    ASSERT_NEAR(X(), before, 0.25f);
  }
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(X(), 10);
}

TEST_F(CameraBrainTest, TheFirstMatchingCustomBlendCounts) {
  // The blend goes from first to second, so the first entry does not match. The second does and,
  // with no duration set, cuts before the 5 second entry is considered.
  brain->customBlends = {{.from = second, .duration = 5}, {.to = second}, {.duration = 5}};
  second->priority = 3;
  RunFrames();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(X(), 20);
}

TEST_F(CameraBrainTest, AShotStartsAtANewTargetAndThenLagsOnlyAlongDampedAxes) {
  const auto target = Scenes::Root()->AddChild("Target", {0, 0, 100});
  first->follow = first->lookAt = target;
  first->followOffset = {0, 2, -6};
  first->followDamping = {1, 0, 0};
  first->minHeight = 1;
  RunFrames();
  EXPECT_EQ(brain->node->Position(), Vec3(0, 2, 94));

  target->SetPosition({8, -5, 200});
  // Damped x lags, y would be -5 + 2 = -3 but is held at 1, and z goes straight to 200 - 6 = 194.
  RunFrames();
  EXPECT_LT(X(), 1);
  EXPECT_EQ(brain->node->Position().y, 1);
  EXPECT_EQ(brain->node->Position().z, 194);
  EXPECT_NEAR(Camera::Main()->WorldToScreen(target->Position()).x, 270, 0.1f);
  RunSeconds(1);
  EXPECT_NEAR(X(), 8, 0.1f);
}

}  // namespace
