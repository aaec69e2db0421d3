#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/driver.h"
#include "engine/storage/prefs.h"

namespace app {

/// Takes a player's steps through launches of the game, by pointer. A step that cannot be taken
/// throws, telling what was on the screen. Timeouts are seconds of the virtual clock.
class Pilot {
 public:
  /// Where a player stands in the game.
  struct Player {
    int level = 0;
    int tier = 0;      ///< The highest merged.
    int upgrades = 0;  ///< Of speed, size and bounciness alike.
  };

  Driver::Options options;
  std::optional<Driver> game;

  explicit Pilot(Driver::Options launchOptions) : options(std::move(launchOptions)) {}
  virtual ~Pilot() = default;

  /// Writes the save that the next launch starts from.
  void Store(const engine::Prefs::Values& values) const;
  /// Quits a running launch, then starts at the boot scene. The wall clock runs on.
  void Launch();
  /// The same, and on through the boot until the lobby can be played.
  void LaunchToLobby();
  /// Opens the lobby as `player`, with `more` stored besides.
  void LaunchAs(const Player& player, engine::Prefs::Values more = {});
  void Quit();

  bool HasTarget(std::string_view name) const { return game->FindTarget(name).has_value(); }
  /// Whether a visible label holds `text`.
  bool Shows(std::string_view text) const;
  void WaitUntil(const std::function<bool()>& condition, double timeout = 20);
  void WaitFor(std::string_view target, double timeout = 20);
  /// The same, answering the consent form and closing the ads and popups that are in the way.
  void Reach(std::string_view target, double timeout = 20);
  /// Reaches the target and taps it.
  void Press(std::string_view target);

  /// From the lobby: taps to play, drags `aimPixels` sideways and lets go when the force slider
  /// shows `force` (0.5 is green, 0.3 yellow, 0.1 red).
  void LaunchTire(float force = 0.5f, float aimPixels = 0);
  void WaitForEnd(double timeout = 180);
  /// Launches the tire and waits for the end of its run.
  void PlayRun(float force = 0.5f, float aimPixels = 0);

 protected:
  /// Before the first frame of each launch.
  virtual void OnLaunched() {}
  /// Closes an ad or a popup, unless `wanted` can be reached; false when nothing was closed.
  bool DismissOne(std::string_view wanted);
};

}  // namespace app
