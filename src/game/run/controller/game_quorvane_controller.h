#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/run/controller/run_data.h"

class EnginessWheel;
class MapQuorvaneController;
class UISelectForce;
class WheelController;
struct DataLevelLoop;

/// Owns the run: the tire, the launcher, the force slider, the track and their tables.
class GameQuorvaneController : public engine::Component,
                               public SceneSingleton<GameQuorvaneController> {
 public:
  engine::Ref<WheelController> wheelController;
  engine::Ref<EnginessWheel> MachineWheel;
  std::shared_ptr<const Kelvro::Merge::DataFxQuorvane> DataFxQuorvane;
  std::shared_ptr<const ::DataObs> DataObs;
  std::shared_ptr<const ::DataLevelLoop> DataLevelLoop;
  engine::PhysicsMaterialPtr PhysicObs;  ///< For the fragments of whatever breaks.
  engine::Event<> ActionStartMove;       ///< The tire leaves the launcher.
  engine::Event<> ActionWheelStartStop;  ///< The tire has slowed enough to be left to roll.
  engine::Ref<::UISelectForce> UISelectForce;

  /// The track; null before the first level.
  engine::Ref<::MapQuorvaneController> MapQuorvaneController() const {
    return mapQuorvaneController;
  }

  /// Starts a new run on a freshly loaded track.
  void InitGame(engine::Ref<::MapQuorvaneController> track);
  void ReloadSence();

 private:
  void Awake() override { ReplaceInstance(this); }

  engine::Ref<::MapQuorvaneController> mapQuorvaneController;
};
