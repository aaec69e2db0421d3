#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"
#include "game/merge/input/input_receiver.h"

/// A receiver that grows a little while it is held, and always lets go with the pointer.
class SwellingReceiver : public InputReceiver {
 public:
  bool scaleWhenSelected = true;
  float selectedScaleMultiplier = 1.08f;

  bool DeselectAfterDragEnd() const override { return true; }

 protected:
  void Awake() override;
  void OnSelect(const InputEventData& data) override;
  void OnDeselect(const InputEventData& data) override;

 private:
  engine::Vec3 _baseScale{1};
};

/// Follows the pointer exactly.
class DragObjectDemo : public SwellingReceiver {
 public:
  bool dragOnXZPlaneOnly = true;

 private:
  void OnDrag(const InputEventData& data) override;
};

/// Follows the pointer under physics, with the `RigidBody` of its node.
class DragRigidbodyHybridDemo : public SwellingReceiver {
 public:
  float maxSpeed = 30;
  bool pointerVelocityXZOnly = true;
  bool freezeRotationWhileSelected = true;

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnSelect(const InputEventData& data) override;
  void OnDeselect(const InputEventData& data) override;
  void OnDragBegin(const InputEventData& data) override;
  void OnDrag(const InputEventData& data) override;
  void OnDragEnd(const InputEventData& data) override;

  engine::Ref<engine::RigidBody> _rb;
  bool _dragging = false;
  engine::Vec3 _targetWorld;
  engine::Vec3 _pointerVel;
  std::optional<engine::Freeze> _constraintsBackup;
};

class RigidbodyDragHybrid {
 public:
  /// One physics step's push: a spring toward the target from afar, the pointer's own velocity from
  /// close by.
  static void Move(engine::Ref<engine::RigidBody> rb, engine::Vec3 targetPosition,
                   engine::Vec3 mouseVel, float maxSpeed);
};
