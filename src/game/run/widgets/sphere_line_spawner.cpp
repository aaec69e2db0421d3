/*
 * Samples the path of a thrown body at equal time steps and puts dots under this node at chosen
 * samples, after the old children are cleared.
 */
#include "game/run/widgets/sphere_line_spawner.h"

#include "engine/physics/physics.h"

using engine::Normalized;
using engine::Vec3;

void SphereLineSpawner::Start() {
  if (buildOnStart) Build();
}

void SphereLineSpawner::Build() {
  ClearChildren();
  const Vec3 gravity = usePhysicsGravity ? engine::Physics::kGravity : customGravity;
  const Vec3 start = startPoint->Position();
  const Vec3 direction =
      Normalized(Normalized(aimPoint->Position() - start) + engine::kUp * upBias);
  // Seconds between points: a spacing of 0.5 at speed 2 gives 0.25, so 2.5 seconds of preview end
  // at point 10.
  const float step = std::max(spacing / std::max(launchSpeed, 0.01f), 0.01f);
  const int lastPoint = std::max(2, engine::CeilToInt(maxPreviewTime / step));
  // A spawnEvery of 0 steps past lastPoint after point 0; 64 bits hold even the negated lowest
  // int.
  const int64_t stride = spawnEvery == 0 ? lastPoint + int64_t{1} : std::abs(int64_t{spawnEvery});

  for (int64_t point = 0; point <= lastPoint; point += stride) {
    const float time = step * float(point);
    const Vec3 position = start + direction * launchSpeed * time + 0.5f * gravity * time * time;
    const auto dot = sphereTemplate.Instantiate(position, engine::kIdentity, node);
    if (!dot) return;
    dot->SetLocalScale(dotSize);
  }
}

void SphereLineSpawner::ClearChildren() {
  for (int index = node->ChildCount() - 1; index >= 0; --index) engine::Destroy(node->Child(index));
}
