#pragma once

#include <string>
#include <vector>

#include "content/kit/shapes.h"
#include "engine/physics/rigid_body.h"
#include "game/run/obstacles/obstacle_base.h"

// What the builders of the obstacles share.

namespace content {

/// Farther off, an obstacle is a speck in the fog.
inline constexpr float kObstacleDrawDistance = 150;

/// Puts `obstacle` on the obstacle layer with a trigger box that breaks it. The break disables the
/// box, so the tire pays only once.
void AddTrigger(engine::Ref<ObstacleBase> obstacle, TypeObstacle kind, engine::Vec3 size,
                engine::Vec3 center);

/// A child on the debris layer that draws `mesh`, with a body that soon comes to rest.
engine::Ref<engine::RigidBody> AddDebris(engine::Ref<engine::Node> parent, std::string name,
                                         engine::MeshPtr mesh, engine::Vec3 at);

/// A flash, and chips of these colours that fly up and ahead of the tire that broke `obstacle`. The
/// real fragments are too slow to stay in view of the camera for long.
void AddImpactBurst(const ObstacleBase& obstacle, std::vector<engine::Color> colors, int chips);

/// The forward speed of the tire that broke `obstacle`.
float ImpactSpeed(const ObstacleBase& obstacle);

}  // namespace content
