/*
 * Plays the game through a `Driver` as a player would, by waiting for named targets and tapping
 * them. Nearly all waiting goes through `WaitUntil`, which runs frames until a condition holds or
 * throws with what was on the screen. `options` outlives each launch and carries the clock from
 * one to the next. Methods that look at or touch the screen need a launch in `game`.
 */
#include "app/pilot.h"

#include <algorithm>

#include "engine/storage/prefs_file.h"

namespace app {

void Pilot::Store(const engine::Prefs::Values& values) const {
  engine::detail::PrefsFile file(options.dataFolder);
  file.Write(values);
  // The next launch reads this file, so the write has to be finished before returning.
  file.WaitUntilWritten();
}

void Pilot::Launch() {
  // Has to precede `emplace`, as it takes over the old launch's time as the start of the new one.
  Quit();
  game.emplace(options);
  OnLaunched();
}

void Pilot::LaunchToLobby() {
  Launch();
  Reach("Lobby.Play", 30);
  // Lets the lobby's widgets slide in.
  game->Wait(1);
  // A popup may have opened during that second, so the way is cleared once more.
  Reach("Lobby.Play");
}

void Pilot::LaunchAs(const Player& player, engine::Prefs::Values more) {
  // `insert` leaves keys that are already in `more` alone, so the caller's values win over those
  // from `player`.
  more.insert({{"Quorvane.Level.MaxLevelReach", player.level},
               {"CURRENT_HIGHEST_TIRE_TIER", player.tier},
               {"Quorvane.Upgrade.Level.Speed", player.upgrades},
               {"Quorvane.Upgrade.Level.Size", player.upgrades},
               {"Quorvane.Upgrade.Level.Bounciness", player.upgrades}});
  // The running game goes first, so that it cannot write its own save over the one stored next.
  Quit();
  Store(more);
  LaunchToLobby();
}

void Pilot::Quit() {
  if (game) options.startTime = game->Now();
  game.reset();
}

bool Pilot::Shows(std::string_view text) const {
  return std::ranges::any_of(game->Texts(), [&](const std::string& label) {
    return label.find(text) != std::string::npos;
  });
}

void Pilot::WaitUntil(const std::function<bool()>& condition, double timeout) {
  // The condition is tested before the first frame, so one that already holds costs no time. Only
  // the frames run here count towards the timeout, not those of a tap inside the condition.
  for (double waited = 0; !condition(); waited += Driver::kFrameSeconds) {
    if (waited > timeout) {
      std::string reachable;
      for (const auto& target : game->Targets()) reachable += ' ' + target.name;
      throw std::runtime_error(
          fmt::format("waited {} s in vain, in {} with:{}", timeout, game->State(), reachable));
    }
    game->Frame();
  }
}

void Pilot::WaitFor(std::string_view target, double timeout) {
  WaitUntil([&] { return HasTarget(target); }, timeout);
}

void Pilot::Reach(std::string_view target, double timeout) {
  // After a popup was closed the answer is false even if the target is there, so a frame passes
  // and the screen is looked at afresh.
  WaitUntil([&] { return !DismissOne(target) && HasTarget(target); }, timeout);
}

void Pilot::Press(std::string_view target) {
  Reach(target);
  game->Tap(target);
}

bool Pilot::DismissOne(std::string_view wanted) {
  // One snapshot serves all the checks. After a tap it is out of date, so at most one thing is
  // closed per call.
  const auto targets = game->Targets();
  const auto reachable = [&](std::string_view name) {
    return std::ranges::count(targets, name, &Driver::Target::name) > 0;
  };
  if (reachable(wanted)) return false;
  // A sheet with both buttons is turned down, so that nothing is bought by accident.
  for (const char* way : {"Sandbox.Close", "Sandbox.Accept", "Offer.Close", "Reward.Claim",
                          "Rate.Close", "LevelUp.Confirm"}) {
    if (!reachable(way)) continue;
    game->Tap(way);
    return true;
  }
  return false;
}

void Pilot::LaunchTire(float force, float aimPixels) {
  Press("Lobby.Play");
  Reach("Force.Pad");
  const engine::Vec2 pad = game->FindTarget("Force.Pad")->point;
  game->Down(pad);
  // Each step starts from where the launcher is, so it is given time to arrive.
  for (int step = 1; step <= 4 && aimPixels != 0; ++step) {
    // For 100 pixels the finger goes to 25, 50, 75 and 100 from the pad, with 6 more frames after
    // each move.
    game->Move(pad + engine::Vec2(aimPixels * static_cast<float>(step) / 4, 0));
    game->Wait(0.1);
  }
  // The finger stays down while the slider moves; for 0.5 it is lifted between 0.47 and 0.53.
  WaitUntil([&] { return std::abs(*game->FindTarget("Force.Pad")->value - force) < 0.03f; });
  game->Up();
}

void Pilot::WaitForEnd(double timeout) {
  WaitUntil([&] { return game->State() == "EndGame"; }, timeout);
}

void Pilot::PlayRun(float force, float aimPixels) {
  LaunchTire(force, aimPixels);
  WaitForEnd();
}

}  // namespace app
