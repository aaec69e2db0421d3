/*
 * Poses are combined and inverted as rigid motions; rotations must have unit length, since the
 * conjugate serves as the inverse.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine::detail {

/// A place and a turn, without a scale.
struct Pose {
  Vec3 position;
  Quat rotation = kIdentity;

  static Pose Of(const Node& node) { return {node.Position(), node.Rotation()}; }

  Pose operator*(const Pose& inner) const {
    // The inner pose applies first: without turns, x = 3 times x = 2 gives 5.
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  Pose Inverse() const {
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
  }
  bool operator==(const Pose&) const = default;
};

}  // namespace engine::detail
