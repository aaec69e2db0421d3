/*
 * Declares the builder of the rating popup, which starts hidden.
 */
#pragma once

#include "content/scenes/gameplay_scene.h"

namespace content {

void BuildRatePopup(const GameplayScene& scene);

}  // namespace content
