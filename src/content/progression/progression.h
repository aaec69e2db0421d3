#pragma once

#include "content/scenes/gameplay_scene.h"

namespace content {

/// The upgrade levels, the tire statistics, and the wallet with its HUD. Whatever reads them as it
/// wakes must be built afterwards.
void BuildProgression(const GameplayScene& scene);

}  // namespace content
