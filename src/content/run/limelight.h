#pragma once

#include "content/run/run.h"

namespace content {

/// What makes the tire the hero of the lobby: a halo until the aim begins, and lamps at night.
void AddLimelight(const GameplayScene& scene, const RunParts& run);

}  // namespace content
