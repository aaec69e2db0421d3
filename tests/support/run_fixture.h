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

  struct Player {
    int level = 0;
    int tier = 0;      ///< The highest merged.
    int upgrades = 0;  ///< Of speed, size and bounciness alike.
  };

  /// Opens the lobby as `player`, with `more` stored besides.
  void LaunchAs(const Player& player, engine::Prefs::Values more = {}) {
    more.insert({{"Quorvane.Level.MaxLevelReach", player.level},
                 {"CURRENT_HIGHEST_TIRE_TIER", player.tier},
                 {"Quorvane.Upgrade.Level.Speed", player.upgrades},
                 {"Quorvane.Upgrade.Level.Size", player.upgrades},
                 {"Quorvane.Upgrade.Level.Bounciness", player.upgrades}});
    Quit();
    Store(more);
    LaunchToLobby();
  }

  void WaitForFlight() {
    WaitUntil([] { return !Tire()->WheelBody()->IsKinematic(); });
  }
  void WaitForEnd(double timeout) {
    WaitUntil([this] { return game->State() == "EndGame"; }, timeout);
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
