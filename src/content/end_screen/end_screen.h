/*
 * Declares the builder that adds the hidden end screen to a scene.
 */
#pragma once

#include "content/scenes/gameplay_scene.h"

namespace content {

void BuildEndScreen(const GameplayScene& scene);

}  // namespace content
