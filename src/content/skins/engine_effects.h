#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace content {

/// Lets an effect go on for as long as its node is active.
inline constexpr float kEndless = 0;

// Each of these adds an inactive child, whose effect plays when it is activated. Its last particle
// is gone after `seconds`.

/// Balls of smoke that leave a pipe's mouth at `at`, upward.
engine::Ref<engine::Node> AddSmoke(engine::Ref<engine::Node> parent, engine::Vec3 at, float size,
                                   float seconds);
/// Sparks that crackle in a ball around `at`.
engine::Ref<engine::Node> AddSparks(engine::Ref<engine::Node> parent, engine::Vec3 at,
                                    engine::Color color, float seconds);
/// A flame that roars from `at` toward -x.
engine::Ref<engine::Node> AddFlame(engine::Ref<engine::Node> parent, engine::Vec3 at,
                                   float seconds);

}  // namespace content
