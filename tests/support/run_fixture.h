/*
 * Lets tests reach the objects of a run directly, beside playing it by pointer. The accessors
 * start from the controller's instance and look everything up again at each call, so they need a
 * controller to exist but leave no stale reference in the fixture.
 */
#pragma once

#include "engine/physics/rigid_body.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"
#include "game/run/track/map_quorvane_controller.h"
#include "support/game_test.h"

/// The whole game, with a view into the run.
class RunTest : public GameTest {
 protected:
  /// Slider values.
  static constexpr float kGreen = 0.5f;
  static constexpr float kYellow = 0.3f;
  static constexpr float kRed = 0.1f;

  // A kinematic body is not moved by forces, so the flight counts as begun once the tire's body
  // stops being kinematic.
  void WaitForFlight() {
    WaitUntil([] { return !Tire()->WheelBody()->IsKinematic(); });
  }

  static auto Controller() { return GameQuorvaneController::Instance(); }
  static engine::Ref<EnginessWheel> Launcher() { return Controller()->MachineWheel; }
  static engine::Ref<MapQuorvaneController> Track() {
    return Controller()->MapQuorvaneController();
  }
  static engine::Ref<WheelMoverController> Tire() {
    return Controller()->wheelController->WheelMoverController;
  }
  static auto Result() { return Controller()->wheelController->EndgameRunInput(); }
};
