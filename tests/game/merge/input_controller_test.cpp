/*
 * Sends pointer events to the input controller and checks which receiver callbacks run, in what
 * order and with what data. The callbacks and the controller's own deselect event write to one
 * shared list, so their relative order is tested too. Pointer positions are given as world points
 * and projected through the camera, and the controller turns them back into points on the floor at
 * height 0. The last test adds a rigid body, to check how a dragged object moves under physics.
 */
#include "game/merge/input/input_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_2d.h"
#include "game/merge/input/sample_receivers.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Calls = std::vector<std::string>;

class Recorder : public InputReceiver {
 public:
  // Borrowed from the fixture. The handlers use it without a null check, so it must be set before
  // the first event.
  Calls* calls = nullptr;
  InputEventData lastDrag;

 private:
  void OnPointerEnter(const InputEventData&) override { calls->emplace_back("enter"); }
  void OnPointerExit(const InputEventData&) override { calls->emplace_back("exit"); }
  void OnSelect(const InputEventData&) override { calls->emplace_back("select"); }
  void OnDeselect(const InputEventData&) override { calls->emplace_back("deselect"); }
  void OnDragBegin(const InputEventData&) override { calls->emplace_back("begin"); }
  void OnDragEnd(const InputEventData&) override { calls->emplace_back("end"); }
  void OnDrag(const InputEventData& data) override {
    calls->emplace_back("drag");
    lastDrag = data;
  }
};

/// The camera is level, 2 above the floor, so the upper half of the screen has no floor.
class InputControllerTest : public EngineTest {
 protected:
  InputControllerTest() {
    camera = Make<Camera>([](Camera& made) { made.node->SetPosition({0, 2, -10}); });
    controller = Make<InputController>();
    controller->OnReceiverDeselected.Add(
        controller,
        [this](Ref<InputReceiver>, const InputEventData&) { calls.emplace_back("drop"); });
    RunFrames();
  }

  template <class T>
  Ref<T> AddReceiver() {
    // The box is tall enough to be hit by a press at height 3, above the camera, where the ray
    // never meets the floor.
    return Make<T>(
        [](T& made) { made.node->AddChild("Shape")->template Add<BoxCollider>(Vec3(1, 8, 1)); });
  }
  Ref<Recorder> AddRecorder() {
    const auto recorder = AddReceiver<Recorder>();
    recorder->calls = &calls;
    return recorder;
  }
  PointerEvent At(Vec3 world) const { return {.position = Vec2(camera->WorldToScreen(world))}; }

  Ref<Camera> camera;
  Ref<InputController> controller;
  Calls calls;
};

TEST_F(InputControllerTest, DragsAlongTheFloorAndAnnouncesTheDropBeforeTheDeselect) {
  const auto recorder = AddRecorder();
  controller->HandlePointerDown(At({}));
  EXPECT_TRUE(recorder->IsSelected());
  controller->HandleDrag(At({1, 0, 2}));
  controller->HandlePointerUp(At({1, 0, 2}));

  // A drop is announced while the receiver has not yet had its deselect, so a listener can act on
  // it first.
  EXPECT_EQ(calls, (Calls{"select", "begin", "drag", "end", "drop", "deselect"}));
  EXPECT_LT(glm::distance(recorder->lastDrag.DeltaWorld, Vec3(1, 0, 2)), 0.01f);
  // The move took one frame of 1/60 s, so 1 and 2 units become speeds of 60 and 120.
  EXPECT_LT(glm::distance(recorder->lastDrag.PointerVelocityWorld, Vec3(60, 0, 120)), 1);
  EXPECT_FALSE(recorder->IsSelected());
}

TEST_F(InputControllerTest, TheFirstFloorPointOfADragOnlyPrimesIt) {
  const auto recorder = AddRecorder();
  // Both this point and the next are above the camera's height of 2, so neither gives a floor
  // position. The third event is the first with one. It only sets the starting point and reports
  // no drag, and the step from x = 1 to 2 then gives a delta of 1.
  controller->HandlePointerDown(At({0, 3, 0}));
  controller->HandleDrag(At({0, 2.5f, 0}));
  controller->HandleDrag(At({1, 0, 0}));
  EXPECT_EQ(calls, (Calls{"select", "begin"}));

  controller->HandleDrag(At({2, 0, 0}));
  EXPECT_NEAR(recorder->lastDrag.DeltaWorld.x, 1, 0.01f);
  const Vec3 inTheAir = controller->ScreenToWorld(At({0, 3, 0}).position);
  // With no floor under the pointer, the result is a point about 50 units from the camera.
  EXPECT_NEAR(glm::distance(inTheAir, camera->node->Position()), 50, 0.5f);
}

TEST_F(InputControllerTest, LettingGoInAnyOtherWayIsNoDrop) {
  // Keeps the receiver selected after the pointer goes up. The next press, on empty floor, then
  // deselects it without a "drop".
  AddRecorder()->deselectAfterDragEnd = false;
  controller->HandlePointerDown(At({}));
  controller->HandlePointerUp(At({}));
  EXPECT_TRUE(controller->CurrentSelected());
  controller->HandlePointerDown(At({3, 0, 0}));
  EXPECT_EQ(std::exchange(calls, {}), (Calls{"select", "begin", "end", "deselect"}));

  // Deactivating lets go of a selection but does not block the press that follows. The second call
  // deselects with neither "end" nor "drop", and the pointer up after it adds nothing.
  controller->SetActive(false);
  controller->HandlePointerDown(At({}));
  controller->SetActive(false);
  controller->HandlePointerUp(At({}));
  EXPECT_EQ(calls, (Calls{"select", "begin", "deselect"}));
}

TEST_F(InputControllerTest, PicksOnlyItsLayersAndFlatShapesInFlatMode) {
  const auto recorder = AddRecorder();
  const Vec2 middle = At({0, 2, 0}).position;
  controller->interactLayer = LayerMask::Of(3);
  EXPECT_FALSE(controller->Raycast(middle));

  controller->interactLayer = LayerMask::All();
  controller->mode = InteractMode::Mode2D;
  EXPECT_FALSE(controller->Raycast(middle));
  // Placed at height 2, where the ray through the middle of the screen passes. The box alone is
  // not seen in flat mode.
  recorder->node->Add<Collider2D>()->center = {0, 2};
  EXPECT_EQ(controller->Raycast(middle), recorder);
}

TEST_F(InputControllerTest, HoverReportsOnlyChanges) {
  const auto recorder = AddRecorder();
  controller->HandleHover(recorder, {});
  controller->HandleHover(recorder, {});
  EXPECT_TRUE(recorder->IsHovered());
  controller->HandleHover(nullptr, {});
  EXPECT_EQ(calls, (Calls{"enter", "exit"}));
}

TEST_F(InputControllerTest, ADraggedBodySettlesUnderThePointerAndGetsItsFreedomBack) {
  const auto body = Make<RigidBody>([](RigidBody& made) {
    made.SetUseGravity(false);
    made.node->Add<SphereCollider>(0.5f);
    made.node->Add<DragRigidbodyHybridDemo>()->maxSpeed = 6;
  });
  controller->HandlePointerDown(At({}));
  // Pressing again while the body is held must not take the frozen rotation for its original
  // state: the release below has to restore None.
  controller->HandlePointerDown(At({}));
  controller->HandleDrag(At({3, 0, 0}));
  // Repeating the same point must not push the target further: the body settles at x = 3, not
  // beyond.
  controller->HandleDrag(At({3, 0, 0}));
  EXPECT_EQ(body->Constraints(), Freeze::Rotation);
  // Early on the body is still far from its target, so its speed sits at the maxSpeed of 6.
  RunSeconds(0.2f);
  EXPECT_NEAR(body->Velocity().x, 6, 0.1f);
  RunSeconds(2);
  EXPECT_NEAR(body->node->Position().x, 3, 0.05f);

  controller->HandlePointerUp(At({3, 0, 0}));
  EXPECT_EQ(body->Constraints(), Freeze::None);
  EXPECT_EQ(body->node->LocalScale(), Vec3(1));
}

}  // namespace
