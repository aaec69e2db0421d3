#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// The physics world. Queries see every transform as it was last written.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// All layers meet at first. A collider reads its node's layer when it is enabled.
  static void SetLayersMeet(int first, int second, bool meet);

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                           LayerMask layers = LayerMask::All(),
                                           Triggers triggers = Triggers::Hit);
  /// Fills `hits` as far as it reaches, triggers included, and returns their number.
  static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> hits,
                           LayerMask layers = LayerMask::All());
  /// Puts every body where its node is, as a jump that sweeps nothing.
  static void SyncTransforms();

  // For the frame loop.
  /// Simulates, moves the nodes and tells the contact listeners.
  static void Step(float seconds);
  /// Puts moving bodies' nodes `share` of the way through the last step, until `EndInterpolation`.
  static void BeginInterpolation(float share);
  static void EndInterpolation();
};

}  // namespace engine
