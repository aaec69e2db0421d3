#pragma once

#include "engine/core/ref.h"

class UISelectForce;

namespace content {

struct GameplayScene;

/// The force slider on its full-screen pad; it starts hidden.
engine::Ref<UISelectForce> BuildForceSlider(const GameplayScene& scene);
/// The counter of the gears that a run earns.
void BuildRunHud(const GameplayScene& scene);

}  // namespace content
