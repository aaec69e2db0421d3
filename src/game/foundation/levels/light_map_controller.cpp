/*
 * Applies a level's sun settings to the directional light and switches the lamps by time of day.
 * SetLight turns the lamp nodes on or off, while ToggleLightState fades the spots' brightness as
 * the game state changes.
 */
#include "game/foundation/levels/light_map_controller.h"

#include "engine/render/light.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/foundation/levels/spot_ligjht_controller.h"

namespace Quorvane {

void LightMapController::SetLight(const LevelConfig* levelConfig) {
  // A missing sun or setting also leaves the lamps as they were, because the return precedes both
  // steps.
  if (!levelConfig || !directionalLight || !levelConfig->lightSettingData) return;
  const LightSettingDataSO& settings = *levelConfig->lightSettingData;
  directionalLight->color = settings.Color();
  directionalLight->intensity = settings.Intensity();
  directionalLight->shadowStrength = settings.ShadowStrength();

  const bool night = settings.DayTime() == TimePeriod::Night;
  if (lobbyLightSpot) lobbyLightSpot->node->SetActive(night);
  if (mergeLightSpot) mergeLightSpot->node->SetActive(night);
  engine::SetActiveIfSet(pointLightPreview, night);
}

void LightMapController::ToggleLightState(GameState gameState) {
  if (gameState != GameState::Lobby && gameState != GameState::Merge) return;
  // The spots are exclusive: entering the lobby fades its spot in and the merge spot out.
  if (lobbyLightSpot) lobbyLightSpot->ToggleLight(gameState == GameState::Lobby);
  if (mergeLightSpot) mergeLightSpot->ToggleLight(gameState == GameState::Merge);
}

}  // namespace Quorvane
