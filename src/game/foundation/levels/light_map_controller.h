#pragma once

#include "engine/scene/component.h"
#include "game/foundation/flow/game_state.h"

namespace engine {
class Light;
}
namespace Kelvro::Merge {
class SpotLigjhtController;
}

namespace Quorvane {

struct LevelConfig;

/// The scene's lights: the level's sun, and the lamps that burn at night.
class LightMapController : public engine::Component {
 public:
  engine::Ref<engine::Light> directionalLight;
  engine::Ref<Kelvro::Merge::SpotLigjhtController> lobbyLightSpot;
  engine::Ref<Kelvro::Merge::SpotLigjhtController> mergeLightSpot;
  engine::Ref<engine::Node> pointLightPreview;

  void SetLight(const LevelConfig* levelConfig);
  /// Lights the lobby's or the workshop's spot; other states change nothing.
  void ToggleLightState(GameState gameState);
};

}  // namespace Quorvane
