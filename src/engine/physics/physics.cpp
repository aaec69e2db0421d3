/*
 * Static calls are passed on to the app's one `PhysicsWorld`. The two queries first ask `Near` for
 * colliders by bounds, which also brings stale records up to date, and then test the exact shapes.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

using detail::Fixture;
using detail::PhysicsWorld;
using detail::Shape;

constexpr float kLongestRay = 1e6f;

}  // namespace

void Physics::SetLayersMeet(int first, int second, bool meet) {
  PhysicsWorld::Get().SetLayersMeet(first, second, meet);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
  // An infinite length would make the end point infinite, or NaN on an axis where the direction is
  // zero.
  maxDistance = std::min(maxDistance, kLongestRay);
  const Vec3 end = ray.At(maxDistance);
  const Bounds area{glm::min(ray.origin, end), glm::max(ray.origin, end)};
  std::optional<RaycastHit> nearest;
  for (const Fixture* fixture : PhysicsWorld::Get().Near(area, layers)) {
    if (fixture->trigger && triggers == Triggers::Ignore) continue;
    const auto hit = fixture->shape.Raycast(fixture->pose, ray, maxDistance);
    // On equal distances the earlier candidate stays, which is the one with the lower serial.
    if (hit && (!nearest || hit->distance < nearest->distance)) {
      nearest = {fixture->collider, ray.At(hit->distance), hit->normal, hit->distance};
    }
  }
  return nearest;
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> hits,
                           LayerMask layers) {
  // The shape is sized by its diameter: radius 1.5 gives a size of 3.
  const Shape sphere(Shape::Kind::Sphere, Vec3(2 * radius));
  size_t count = 0;
  for (const Fixture* fixture : PhysicsWorld::Get().Near(sphere.BoundsAt({center}), layers)) {
    // Once the span is full the rest are dropped, so the lowest serials are kept. An empty span
    // gives 0.
    if (count == hits.size()) break;
    if (sphere.Touches({center}, fixture->shape, fixture->pose)) hits[count++] = fixture->collider;
  }
  return static_cast<int>(count);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

void Physics::Step(float seconds) { PhysicsWorld::Get().Step(seconds); }

void Physics::BeginInterpolation(float share) { PhysicsWorld::Get().BeginInterpolation(share); }

void Physics::EndInterpolation() { PhysicsWorld::Get().EndInterpolation(); }

}  // namespace engine
