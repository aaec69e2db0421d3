#pragma once

#include "engine/scene/node.h"

namespace content {

/// The native ads manager with its slots.
void AddNativeAds(engine::Ref<engine::Node> parent);

/// Gives the child that is to carry the mediation back end.
engine::Ref<engine::Node> AddAdManager(engine::Ref<engine::Node> parent);

}  // namespace content
