#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A box in its node's xy plane. Flat shapes are picked and paired, never simulated.
class Collider2D : public Component {
 public:
  Vec2 size{1};
  Vec2 center;

 private:
  friend class Physics2D;
  std::vector<Ref<Collider2D>> _ignored;
};

/// Groups the flat colliders on its node and those below it that have no nearer body.
class RigidBody2D : public Component {
 public:
  std::vector<Ref<Collider2D>> AttachedColliders() const;
};

class Physics2D {
 public:
  /// The first collider along the ray; with no length, one that holds `origin`.
  static Ref<Collider2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                 LayerMask layers = LayerMask::All());
  static void IgnoreCollision(Ref<Collider2D> first, Ref<Collider2D> second, bool ignore);
  static bool IsCollisionIgnored(Ref<Collider2D> first, Ref<Collider2D> second);
};

}  // namespace engine
