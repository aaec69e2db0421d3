#pragma once

#include "engine/scene/node.h"

struct TileMapLoop;

namespace Quorvane {
struct LevelConfig;
}

namespace content {

// `level` is the index of a campaign level, whose row of `looks.json` picks the world and its mood.
// Worlds are only seen: they bring no colliders.

/// Sets the sky, the fog and the light settings.
void DressLevelConfig(Quorvane::LevelConfig& config, int level);

/// Adds ground, road and scenery from behind the workshop to well beyond `length` units.
void AddWorld(engine::Ref<engine::Node> parent, int level, float length);

/// The tile of the loop maps that wear the level's sky. The first and the last tile of a map add
/// what lies before the start and after the wall.
TileMapLoop LoopTile(int level);

}  // namespace content
