/*
 * Declares the builder of the map screen, which starts out inactive.
 */
#pragma once

#include "content/scenes/gameplay_scene.h"

namespace content {

void BuildMapScreen(const GameplayScene& scene);

}  // namespace content
