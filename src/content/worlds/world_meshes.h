#pragma once

#include <memory>
#include <vector>

#include "content/worlds/world_look.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content::worlds {

/// Units of track that one ground mesh covers.
inline constexpr float kTileLength = 50;

/// All that a level's world is assembled from.
struct WorldMeshes {
  /// One variant of a `Site`.
  struct Strip {
    engine::MeshPtr body;
    engine::MeshPtr shadow;
    engine::MeshPtr light;  ///< None where nothing shines.
  };

  engine::MeshPtr road;
  engine::MeshPtr yard;  ///< Level ground for behind the launcher.
  engine::MeshPtr backdrop;
  Strip start;
  std::vector<Strip> marks;
  std::vector<Strip> verges;
  std::vector<Strip> plots;
  std::vector<Strip> outskirts;
  engine::MaterialPtr lightMaterial;

  static WorldMeshes Make(int level);
  /// Only those of the level asked for last are kept.
  static const WorldMeshes& Of(int level);
};

}  // namespace content::worlds
