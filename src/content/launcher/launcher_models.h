#pragma once

#include "engine/render/mesh.h"

namespace content {

/// How far the launcher's deck lies below its origin, which is the middle of the tire.
inline constexpr float kDeckDepth = 1.9f;

/// The tower across the start of the road, standing on the origin, with rails on top.
engine::MeshPtr TowerMesh();
engine::MeshPtr TowerShadowMesh();
/// The deck that rides on those rails, with its ramp and the stands of engine and club.
engine::MeshPtr CarriageMesh();
/// The chuck and shaft that reach from the engine, at -x, into the tire.
engine::MeshPtr RotorMesh();

/// Lies flat and points along +z.
engine::MeshPtr ChevronMesh();
/// A lane of light on the road that fades with the distance.
engine::MeshPtr AimLaneMesh();

}  // namespace content
