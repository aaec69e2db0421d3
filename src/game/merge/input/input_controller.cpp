/*
 * Turns screen points into receivers and world points, and carries one selection from press to
 * drop. A press casts a ray, swaps the selection and stores the first floor point; drags measure
 * their step from the last stored point; a release ends the drag, raises the drop event and then
 * deselects. These steps share the selection, the dragging flag and the last world point, which a
 * forced deselect clears together.
 */
#include "game/merge/input/input_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/node.h"

using engine::Input;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

void InputController::Awake() {
  if (autoFindCamera) targetCamera = engine::Camera::Main();
  // This compares the squared length, so a normal shorter than 0.01 counts as missing and up is
  // used.
  const bool hasNormal = glm::dot(floorPlaneNormal, floorPlaneNormal) > 1e-4f;
  _floorNormalCached = hasNormal ? engine::Normalized(floorPlaneNormal) : engine::kUp;
}

void InputController::SetActive(bool active) {
  _isActive = active;
  if (!active) ForceDeselect();
}

void InputController::ForceDeselect() {
  // The receiver gets all-zero event data here, and neither a drag end nor the drop event is sent.
  Deselect({});
  _isDragging = false;
  _lastWorldPos.reset();
}

void InputController::Deselect(const InputEventData& data) {
  if (_currentSelected) _currentSelected->NotifyDeselect(data);
  _currentSelected = nullptr;
}

void InputController::HandlePointerDown(const engine::PointerEvent& pointerEvent) {
  const Vec2 screen = pointerEvent.position;
  const Ref<InputReceiver> picked = Raycast(screen);
  const InputEventData data = BuildEventData(screen, ScreenToWorld(screen));
  // A press on empty space or on another receiver lets go of the old one; a press on the same one
  // selects it again without a deselect between.
  if (_currentSelected != picked) Deselect(data);
  if (!picked) return;

  _currentSelected = picked;
  picked->NotifySelect(data);
  picked->NotifyDragBegin(data);
  _isDragging = true;
  // This stays empty if the ray misses the floor, and the first drag that finds the floor then
  // only sets the starting point.
  _lastWorldPos = TryGetStrictFloorDragWorld(screen);
  OnReceiverSelected.Raise(picked, data);
}

void InputController::HandleDrag(const engine::PointerEvent& pointerEvent) {
  if (!_currentSelected) return;
  const std::optional<Vec3> point = TryGetStrictFloorDragWorld(pointerEvent.position);
  // The last point is kept, so the next hit covers the whole gap in one step.
  if (!point) return;
  if (!_lastWorldPos) {
    _lastWorldPos = point;
    return;
  }

  const Vec3 delta = *point - *_lastWorldPos;
  const float frameTime = engine::Time::Delta();
  // A step of 0.1 in a frame of 0.02 seconds gives 5 units per second; a frame time near zero
  // gives no velocity rather than a huge one.
  const Vec3 velocity = frameTime > 1e-5f ? delta / frameTime : Vec3();
  const InputEventData data = BuildEventData(pointerEvent.position, *point, delta, velocity);
  _currentSelected->NotifyDrag(data);
  _lastWorldPos = point;
  OnReceiverDrag.Raise(_currentSelected, data);
}

void InputController::HandlePointerUp(const engine::PointerEvent& pointerEvent) {
  // Kept as a copy, because a handler of the drag end may change the selection; the comparison
  // below then skips the drop.
  const Ref<InputReceiver> receiver = _currentSelected;
  if (!receiver) return;
  const InputEventData data =
      BuildEventData(pointerEvent.position, ScreenToWorld(pointerEvent.position));
  const bool wasDragging = _isDragging;
  if (wasDragging) receiver->NotifyDragEnd(data);
  _isDragging = false;
  _lastWorldPos.reset();

  // A receiver that declines stays selected after the release, until another press or a forced
  // deselect lets it go.
  if (wasDragging && receiver->DeselectAfterDragEnd() && receiver == _currentSelected) {
    OnReceiverDeselected.Raise(receiver, data);
    Deselect(data);
  }
}

void InputController::HandleHover(Ref<InputReceiver> hit, Vec2 screenPos) {
  if (hit == _currentHovered) return;
  const InputEventData data = BuildEventData(screenPos, ScreenToWorld(screenPos));
  if (_currentHovered) _currentHovered->NotifyPointerExit(data);
  _currentHovered = hit;
  if (hit) hit->NotifyPointerEnter(data);
}

Ref<InputReceiver> InputController::Raycast(Vec2 screenPos) const {
  Ref<engine::Component> collider;
  if (mode == InteractMode::Mode2D) {
    collider = engine::Physics2D::Raycast(Vec2(ScreenToWorld(screenPos)), {}, 0, interactLayer);
  } else if (const auto hit = engine::Physics::Raycast(targetCamera->ScreenToRay(screenPos),
                                                       maxRayDistance, interactLayer)) {
    collider = hit->collider;
  }
  // The collider may sit on a child of the receiver's node, so the search goes up through the
  // parents.
  return collider ? collider->node->GetInParents<InputReceiver>() : nullptr;
}

Vec3 InputController::ScreenToWorld(Vec2 screenPos) const {
  if (mode == InteractMode::Mode2D) return targetCamera->ScreenToWorld(Vec3(screenPos, 0));
  return TryGetStrictFloorDragWorld(screenPos).value_or(
      targetCamera->ScreenToRay(screenPos).At(maxRayDistance / 2));
}

std::optional<Vec3> InputController::TryGetStrictFloorDragWorld(Vec2 screenPos) const {
  if (!targetCamera) return std::nullopt;
  const engine::Ray ray = targetCamera->ScreenToRay(screenPos);
  if (mode == InteractMode::Mode2D || !dragProjectToFloorPlane) return ray.At(maxRayDistance / 2);
  return FloorPoint(ray);
}

std::optional<Vec3> InputController::FloorPoint(const engine::Ray& ray) const {
  if (!floorRaycastLayers.IsEmpty()) {
    const auto hit =
        engine::Physics::Raycast(ray, maxRayDistance, floorRaycastLayers, engine::Triggers::Ignore);
    // Once floor layers are set, the plane is no fallback: a miss yields nothing.
    return hit ? std::optional(hit->point) : std::nullopt;
  }
  const float approach = glm::dot(ray.direction, _floorNormalCached);
  // A ray parallel to the plane never meets it, and the division below would blow up.
  if (engine::Approximately(approach, 0)) return std::nullopt;
  // From a height of 10 straight down onto a plane at 0 with normal up, this is -10 / -1 = 10. A
  // negative result means that the floor lies behind the ray.
  const float distance =
      glm::dot(engine::kUp * floorPlaneHeightY - ray.origin, _floorNormalCached) / approach;
  return distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

InputEventData InputController::BuildEventData(Vec2 screen, Vec3 world, Vec3 delta,
                                               Vec3 pointerVelocityWorld) {
  return {Vec3(screen, 0), world, delta, pointerVelocityWorld};
}

std::optional<Vec2> InputController::GetScreenPosition() {
  // The check comes first because an empty touch list has no front element.
  return GetPointer() ? std::optional(Input::Touches().front().position) : std::nullopt;
}

bool InputController::GetPointerDown() {
  return GetPointer() && Input::Touches().front().phase == engine::TouchPhase::Began;
}

bool InputController::GetPointer() { return !Input::Touches().empty(); }

bool InputController::GetPointerUp() {
  return GetPointer() && Input::Touches().front().phase == engine::TouchPhase::Ended;
}
