#pragma once

#include "content/launcher/launcher.h"
#include "content/run/tire.h"

namespace content {

struct GameplayScene;

/// What other features attach to.
struct RunParts {
  engine::Ref<GameQuorvaneController> controller;
  Launcher launcher;
  Tire tire;
};

/// Reads the levels and the tables of the run; throws `DataError` for a bad file.
void LoadRunData();

/// The run: launcher, tire, their cameras and lights, the force slider and the HUD.
RunParts BuildRun(const GameplayScene& scene);

}  // namespace content
