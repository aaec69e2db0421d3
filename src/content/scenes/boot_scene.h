#pragma once

#include "engine/scene/node.h"

namespace content {

/// The splash, and the services and ad objects that outlive it.
void BuildBootScene(engine::Ref<engine::Node> root);

}  // namespace content
