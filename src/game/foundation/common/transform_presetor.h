#pragma once

#include "engine/scene/node.h"

/// Remembers a pose and puts its node back into it.
class TransformPresetor : public engine::Component {
 public:
  enum class SpaceMode { Local, World };

  SpaceMode spaceMode = SpaceMode::Local;
  engine::Vec3 storedPosition;
  engine::Quat storedRotation;
  engine::Vec3 storedScale{1};
  bool hasPreset = false;

  bool HasPreset() const { return hasPreset; }
  void ClearPreset() { hasPreset = false; }

  void CaptureOtherTransform(engine::Ref<engine::Node> target) {
    if (!target) return;
    const bool world = spaceMode == SpaceMode::World;
    storedPosition = world ? target->Position() : target->LocalPosition();
    storedRotation = world ? target->Rotation() : target->LocalRotation();
    storedScale = target->LocalScale();
    hasPreset = true;
  }
  void CapturThisTransform() { CaptureOtherTransform(node); }

  /// Restores position and rotation in `World` mode, and only the rotation in `Local` mode.
  void Apply(bool /*zeroRigidbodyVelocities*/) {
    if (spaceMode == SpaceMode::World) {
      node->SetPose(storedPosition, storedRotation);
    } else {
      node->SetLocalRotation(storedRotation);
    }
  }
  void ApplyToSelf(bool /*zeroRigidbodyVelocities*/) { Apply(false); }
};
