/*
 * Sets up a run on a given track and reloads the active scene on request.
 */
#include "game/run/controller/game_quorvane_controller.h"

#include "engine/scene/scenes.h"
#include "game/run/launcher/ui_select_force.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/track/map_quorvane_controller.h"

void GameQuorvaneController::InitGame(engine::Ref<::MapQuorvaneController> track) {
  mapQuorvaneController = track;
  wheelController->InitWheel();
  track->InitMap();
  // Comes after InitMap, so the slider gets the limits as they stand once the track is set up.
  UISelectForce->Init(track->minClampX, track->maxClampX);
}

void GameQuorvaneController::ReloadSence() { engine::Scenes::Load(engine::Scenes::ActiveName()); }
