#pragma once

#include "content/scenes/gameplay_scene.h"

namespace Kelvro::Merge {
class MergeSystem;
}

namespace content::workshop {

/// Gives `system` its pointer surface, HUD, tutorial hand, tap effect and level-up popup.
void AddScreens(const GameplayScene& scene, Kelvro::Merge::MergeSystem& system);

}  // namespace content::workshop
