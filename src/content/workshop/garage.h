#pragma once

#include "engine/scene/node.h"

namespace content::workshop {

/// The room, its props and the platform that the spots lie on. It has no roof and no front, and the
/// cameras fly in over its back wall.
void AddGarage(engine::Ref<engine::Node> workshop);

}  // namespace content::workshop
