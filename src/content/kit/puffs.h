#pragma once

#include "content/kit/shapes.h"
#include "engine/core/curve.h"

/// Smoke and fire are solid particles: white balls, one unit across, that take a particle's colour.
namespace content::kit {

inline engine::MeshPtr PuffMesh(const std::string& key, float glow) {
  return CachedMesh(
      key, [glow] { return Model().Sphere(0.5f, engine::kWhite, {.sides = 6, .glow = glow}); });
}
inline engine::MeshPtr SmokeMesh() { return PuffMesh("Smoke", 0.75f); }
inline engine::MeshPtr FireMesh() { return PuffMesh("Fire", 0.9f); }

/// Swells at once and shrinks away, so that it needs no blending.
inline engine::Curve PuffSize() { return {{0, 0.35f, 5, 5}, {0.25f, 1}, {1, 0, -2, -2}}; }

}  // namespace content::kit
