#pragma once

#include "engine/physics/collider.h"

/// Scales an object with a mesh collider, within limits.
class MeshColliderScaleController : public engine::Component {
 public:
  engine::Ref<engine::Node> colliderRoot;
  engine::Ref<engine::MeshCollider> meshCollider;
  float minScale = 0.05f;
  float maxScale = 5;
  engine::Vec3 baseScale{1};  ///< Taken from the root on waking.

  /// Fills the fields from its own node and the first mesh collider below.
  void Reset();

  // The scales are multiples of `baseScale`.
  void SetMeshColliderScale(float uniformScale);
  void SetMeshColliderScale(engine::Vec3 xyzScale);
  void RefreshCollider();

 private:
  void Awake() override;
};
