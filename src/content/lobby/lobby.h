/*
 * Declares the builder that puts the lobby into a gameplay scene.
 */
#pragma once

#include "content/scenes/gameplay_scene.h"

namespace content {

void BuildLobby(const GameplayScene& scene);

}  // namespace content
