/*
 * Receivers that scale up while held and follow the pointer, either by shifting the node or by
 * pushing a rigid body. In the physics version, drag events only record a target and a velocity,
 * and each physics step turns the latest values into a push.
 */
#include "game/merge/input/sample_receivers.h"

#include "engine/scene/node.h"

using engine::Vec3;

namespace {

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void SwellingReceiver::Awake() { _baseScale = node->LocalScale(); }

void SwellingReceiver::OnSelect(const InputEventData&) {
  if (scaleWhenSelected) node->SetLocalScale(_baseScale * selectedScaleMultiplier);
}

void SwellingReceiver::OnDeselect(const InputEventData&) { node->SetLocalScale(_baseScale); }

void DragObjectDemo::OnDrag(const InputEventData& data) {
  const Vec3 delta = dragOnXZPlaneOnly ? Level(data.DeltaWorld) : data.DeltaWorld;
  node->SetPosition(node->Position() + delta);
}

void DragRigidbodyHybridDemo::Awake() {
  // Without the base call the stored scale would stay at 1 and replace the node's real scale.
  SwellingReceiver::Awake();
  _rb = node->Get<engine::RigidBody>();
}

void DragRigidbodyHybridDemo::FixedUpdate() {
  if (!_dragging) return;
  const Vec3 velocity = pointerVelocityXZOnly ? Level(_pointerVel) : _pointerVel;
  RigidbodyDragHybrid::Move(_rb, _targetWorld, velocity, maxSpeed);
}

void DragRigidbodyHybridDemo::OnSelect(const InputEventData& data) {
  SwellingReceiver::OnSelect(data);
  // A second select without a deselect must not back up the already frozen constraints, or
  // rotation would stay locked for good.
  if (!_rb || !freezeRotationWhileSelected || _constraintsBackup) return;
  _constraintsBackup = _rb->Constraints();
  _rb->SetConstraints(_rb->Constraints() | engine::Freeze::Rotation);
}

void DragRigidbodyHybridDemo::OnDeselect(const InputEventData& data) {
  SwellingReceiver::OnDeselect(data);
  if (_rb && _constraintsBackup) _rb->SetConstraints(*_constraintsBackup);
  _constraintsBackup.reset();
}

void DragRigidbodyHybridDemo::OnDragBegin(const InputEventData& data) {
  _dragging = true;
  _targetWorld = data.WorldPosition;
  _pointerVel = {};
}

void DragRigidbodyHybridDemo::OnDrag(const InputEventData& data) {
  _targetWorld = data.WorldPosition;
  _pointerVel = data.PointerVelocityWorld;
}

void DragRigidbodyHybridDemo::OnDragEnd(const InputEventData&) {
  _dragging = false;
  _pointerVel = {};
}

void RigidbodyDragHybrid::Move(engine::Ref<engine::RigidBody> rb, Vec3 targetPosition,
                               Vec3 mouseVel, float maxSpeed) {
  if (!rb || rb->IsKinematic()) return;
  const Vec3 gap = Level(targetPosition - rb->node->Position());
  const float distance = glm::length(gap);
  // The pull is 15 per unit of gap, capped at 20: a gap of 1 gives 15, a gap of 2 gives 20. Tiny
  // gaps give none, which also avoids dividing by zero.
  const Vec3 spring = distance > 0.01f ? gap / distance * std::min(15 * distance, 20.0f) : Vec3();
  const float pointerWeight = distance > 1 ? 0.2f : distance > 0.3f ? 0.5f : 0.7f;

  const Vec3 velocity = Level(rb->Velocity());
  // With body and pointer still and a gap of 0.5, the spring is 7.5 and its weight 0.5, so the
  // change is 3.75.
  Vec3 change = (mouseVel - velocity) * pointerWeight + spring * (1 - pointerWeight);
  // Extra braking near a resting pointer damps overshoot.
  if (glm::length(mouseVel) < 0.1f && distance < 0.2f) change -= velocity * 0.7f;
  if (glm::length(velocity + change) > maxSpeed) {
    // The cap applies to the resulting velocity, so the change is worked back from it.
    change = engine::Normalized(velocity + change) * maxSpeed - velocity;
  }
  rb->AddForce(change, engine::ForceMode::VelocityChange);
}
