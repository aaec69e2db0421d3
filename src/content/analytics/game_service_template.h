#pragma once

#include "engine/scene/template.h"
#include "game/analytics/facade/game_service.h"

namespace content {

/// The boot scene carries one, for the whole launch. It is registered under its name as well, for
/// a scene that is opened without the boot scene.
inline engine::Template GameServiceTemplate() {
  return {GameService::kSingleton.Name,
          [](engine::Ref<engine::Node> node) { node->Add<GameService>(); }};
}

}  // namespace content
