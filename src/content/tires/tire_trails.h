#pragma once

#include "content/run/tire.h"

namespace content {

/// Hangs the trail of the highest tier on the tire. It shows from the launch to the slow-down.
void AddTireTrail(engine::Ref<GameQuorvaneController> run, const Tire& tire);

}  // namespace content
