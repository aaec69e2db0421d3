/*
 * Sets the root's scale as a clamped multiple of a remembered base scale, then switches the
 * collider off and on. Since the base stays as it was, repeated calls do not compound.
 * `colliderRoot` must be set before scaling.
 */
#include "game/run/widgets/mesh_collider_scale_controller.h"

#include "engine/scene/node.h"

void MeshColliderScaleController::Reset() {
  colliderRoot = node;
  meshCollider = node->GetInChildren<engine::MeshCollider>(engine::Search::IncludeInactive);
  baseScale = colliderRoot->LocalScale();
}

void MeshColliderScaleController::Awake() {
  if (colliderRoot) baseScale = colliderRoot->LocalScale();
}

void MeshColliderScaleController::SetMeshColliderScale(float uniformScale) {
  SetMeshColliderScale(engine::Vec3(uniformScale));
}

void MeshColliderScaleController::SetMeshColliderScale(engine::Vec3 xyzScale) {
  for (const int axis : {0, 1, 2}) {
    // Limits the multiple, not the final scale: with a base of 2, asking for 10 is cut to 5 and
    // gives a scale of 10.
    xyzScale[axis] = engine::Clamp(xyzScale[axis], minScale, maxScale);
  }
  colliderRoot->SetLocalScale(baseScale * xyzScale);
  RefreshCollider();
}

void MeshColliderScaleController::RefreshCollider() {
  if (!meshCollider) return;
  meshCollider->SetEnabled(false);
  meshCollider->SetEnabled(true);
}
