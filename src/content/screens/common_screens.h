#pragma once

#include "content/scenes/gameplay_scene.h"

namespace content {

/// Covers the screen while a level loads.
void BuildLoadingOverlay(const GameplayScene& scene);
void BuildToast(const GameplayScene& scene);
void BuildSettingsPopup(const GameplayScene& scene);

}  // namespace content
