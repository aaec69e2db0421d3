/*
 * Checks four small widgets on their own: a joystick that turns finger moves into deltas, a button
 * with press, hold and release states, a spawner that lays dots along an arc, and a scaler for a
 * collider's node. The first two are fed raw touches and read frame by frame, so the order of
 * input and frames matters in those tests.
 */
#include "engine/input/input.h"
#include "game/run/widgets/mesh_collider_scale_controller.h"
#include "game/run/widgets/rotation_joystick.h"
#include "game/run/widgets/sphere_line_spawner.h"
#include "game/run/widgets/touch_button.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

using WidgetsTest = CanvasTest;

/// Writes down the button's state in each frame: Pressed, Held, Released or nothing.
class ButtonPoller : public Component {
 public:
  std::string states;

 private:
  void Update() override {
    // The order of the questions decides the letter: a frame in which the button is both pressed
    // and held is written as P.
    const auto button = node->Get<TouchButton>();
    states += button->IsPressed() ? 'P' : button->IsHold() ? 'H' : button->IsReleased() ? 'R' : '-';
  }
};

TEST_F(WidgetsTest, JoystickFollowsOnlyTheFirstFingerThatBeganInItsArea) {
  const auto joystick = canvas->Add<RotationJoystick>();
  joystick->imgRectTransform = AddRect(canvas, "Area", {.sizeDelta = {400, 400}});
  const auto nextDelta = [&] {
    RunFrames();
    return RotationJoystick::Instance()->GetDelta();
  };

  InputFeed::Down(0, {10, 10});
  nextDelta();
  // Finger 0 began outside the area, so moving it to the middle later does not make it the
  // joystick's finger.
  InputFeed::Move(0, kScreenCenter);
  EXPECT_EQ(nextDelta(), Vec2());
  EXPECT_FALSE(RotationJoystick::IsPointerDown());

  for (const int finger : {1, 2}) {
    InputFeed::Down(finger, kScreenCenter);
    nextDelta();
  }
  // Both fingers began inside, but finger 1 came first, so the move of finger 2 must leave no
  // trace in the delta.
  InputFeed::Move(2, {0, 0});
  InputFeed::Move(1, kScreenCenter + Vec2(54, -192));
  EXPECT_EQ(nextDelta(), Vec2(10, -20));
  // The delta covers one frame's movement: it is zero again as soon as the finger rests, though
  // the finger is still down.
  EXPECT_EQ(nextDelta(), Vec2());
  EXPECT_TRUE(RotationJoystick::IsPointerDown());

  InputFeed::Up(1);
  EXPECT_EQ(nextDelta(), Vec2());
  EXPECT_FALSE(RotationJoystick::IsPointerDown());

  InputFeed::Down(1, kScreenCenter);
  nextDelta();
  // A cancelled touch must free the joystick just as a lifted finger does.
  InputFeed::CancelTouches();
  nextDelta();
  nextDelta();
  EXPECT_FALSE(RotationJoystick::IsPointerDown());
}

TEST_F(WidgetsTest, TouchButtonReportsEachEdgeForOneFrame) {
  const auto button = AddSurface(canvas, "Button")->Add<TouchButton>();
  button->targetImage = button->node->Get<Image>();
  const auto poller = button->node->Add<ButtonPoller>();
  // The callbacks write into the poller's string too, which shows their place among the frames:
  // '<' comes before the P of its frame and '>' before the R.
  button->onClick.Add(poller, [&] { poller->states += '<'; });
  button->onReleased.Add(poller, [&] { poller->states += '>'; });

  PointerDown(kScreenCenter);
  RunFrames();
  EXPECT_EQ(button->targetImage->color, button->pressedColor);
  PointerUp();
  RunFrames();
  EXPECT_EQ(poller->states, "<PH>R-");

  PointerDown(kScreenCenter);
  InputFeed::Down(1, kScreenCenter);
  RunFrames();
  PointerUp();
  EXPECT_TRUE(button->IsHold()) << "the second finger holds it now";
  EXPECT_EQ(button->targetImage->color, button->normalColor);

  button->node->SetActive(false);
  // Deactivating the button ends the hold without reporting a release.
  EXPECT_FALSE(button->IsHold() || button->IsReleased());
}

TEST_F(WidgetsTest, SpawnerLaysDotsAlongTheArcAndReplacesThem) {
  const auto spawner = Make<SphereLineSpawner>([](SphereLineSpawner& line) {
    line.startPoint = Scenes::Root()->AddChild("Start", {1, 2, 3});
    line.aimPoint = Scenes::Root()->AddChild("Aim", {1, 2, 13});
    line.sphereTemplate = Template("Dot", [](Ref<Node>) {});
    line.buildOnStart = true;
  });
  RunFrames();
  // An assertion that stops the test, since Child(35) below needs that many dots.
  ASSERT_EQ(spawner->node->ChildCount(), 88);
  const auto afterOneSecond = spawner->node->Child(35);
  // Start and aim differ only in z, so x stays at 1 while the dots run along z.
  EXPECT_LT(glm::distance(afterOneSecond->Position(), Vec3(1, 3.295f, 37.446f)), 0.01f);
  EXPECT_EQ(afterOneSecond->LocalScale(), Vec3(0.12f));

  // A spacing of zero leaves a single dot instead of a row without end, and the 88 old ones are
  // gone after the next frame.
  spawner->spawnEvery = 0;
  spawner->Build();
  RunFrames();
  EXPECT_EQ(spawner->node->ChildCount(), 1);
}

TEST_F(WidgetsTest, ColliderScaleIsClampedAroundTheBase) {
  const auto controller = Make<MeshColliderScaleController>([](auto& made) {
    made.node->SetLocalScale({1, 2, 4});
    made.node->AddChild("Hull")->template Add<MeshCollider>();
    // Called last, when the node has its scale and its collider child.
    made.Reset();
  });
  controller->SetMeshColliderScale(10);
  // Factors apply to the base scale (1, 2, 4), not to the current one, and stop at 5: a factor of
  // 10 gives (5, 10, 20).
  EXPECT_EQ(controller->node->LocalScale(), Vec3(5, 10, 20));
  controller->SetMeshColliderScale(Vec3(0, 3, 9));
  // Axis by axis: 0 is raised to 0.05, 3 * 2 gives 6, and 9 is cut to 5, so 5 * 4 gives 20.
  EXPECT_EQ(controller->node->LocalScale(), Vec3(0.05f, 6, 20));
  EXPECT_TRUE(controller->meshCollider->Enabled());
}

}  // namespace
