/*
 * Flat boxes are picked by a linear scan over the scene's colliders, with no grid or simulation
 * behind it. `Raycast` turns the ray into a segment and `Entry` clips it against each enabled box
 * on the wanted layers. Ignored pairs are stored in both colliders, so either one can answer for
 * the pair.
 */
#include "engine/physics/physics_2d.h"

#include <optional>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// The share of the way from `from` to `to` at which it is first inside the collider.
std::optional<float> Entry(const Collider2D& collider, Vec2 from, Vec2 to) {
  // World points take the node's own z, and the result is relative to the box's centre, so each
  // axis can be tested against plus and minus half the size.
  const auto toBox = [&](Vec2 point) {
    const Node& node = *collider.node;
    return Vec2(node.ToLocalPoint(Vec3(point, node.Position().z))) - collider.center;
  };
  const Vec2 start = toBox(from);
  const Vec2 way = toBox(to) - start;
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float half = collider.size[axis] / 2;
    // Without movement on this axis there is nothing to divide by: the start is either between the
    // two sides or the box is missed. A segment of no length thus hits at 0 if it starts inside.
    if (way[axis] == 0) {
      if (std::abs(start[axis]) > half) return std::nullopt;
      continue;
    }
    const float low = (-half - start[axis]) / way[axis];
    const float high = (half - start[axis]) / way[axis];
    // The segment is inside while it is between both pairs of sides. With half 0.5, start -2 and
    // way 4, the sides are at 0.375 and 0.625, so it enters at 0.375. A start inside leaves
    // `enter` at 0.
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::vector<Ref<Collider2D>> RigidBody2D::AttachedColliders() const {
  auto colliders = node->GetAllInChildren<Collider2D>();
  std::erase_if(colliders, [&](Ref<Collider2D> collider) {
    // A collider below a nested body finds that one first and is left out here.
    return collider->node->GetInParents<RigidBody2D>() != this;
  });
  return colliders;
}

Ref<Collider2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  constexpr float kLongestRay = 1e6f;
  const Vec2 end = origin + Vec2(Normalized({direction, 0})) * std::min(distance, kLongestRay);
  Ref<Collider2D> nearest;
  float nearestEntry = 0;
  for (const Ref<Collider2D> collider : Scenes::FindAll<Collider2D>()) {
    if (!collider->Enabled() || !layers.Contains(collider->node->layer)) continue;
    const std::optional<float> entry = Entry(*collider, origin, end);
    if (entry && (!nearest || *entry < nearestEntry)) {
      nearest = collider;
      nearestEntry = *entry;
    }
  }
  return nearest;
}

void Physics2D::IgnoreCollision(Ref<Collider2D> first, Ref<Collider2D> second, bool ignore) {
  // Erasing first keeps a pair from being listed twice when it is ignored again.
  std::erase(first->_ignored, second);
  std::erase(second->_ignored, first);
  if (!ignore) return;
  first->_ignored.push_back(second);
  second->_ignored.push_back(first);
}

bool Physics2D::IsCollisionIgnored(Ref<Collider2D> first, Ref<Collider2D> second) {
  return std::ranges::find(first->_ignored, second) != first->_ignored.end();
}

}  // namespace engine
