/*
 * Drives the game through its named targets while hooks around each frame time it. OnLaunched
 * installs the hooks. Record points _recording at a list while its steps run, and the frames that
 * pass meanwhile add their milliseconds there. The visits press their way from the lobby and back,
 * so the game must have been launched into the lobby first.
 */
#include "session.h"

#include "content/tires/tire_models.h"
#include "engine/audio/audio_device.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/tire/wheel_controller.h"

namespace bench {

using engine::Vec2;
using Drawing = engine::Runtime::Drawing;

namespace {

void LogFaults(engine::LogLevel level, std::string_view line) {
  if (line.starts_with("[Fault]")) engine::WriteToConsole(level, line);
}

}  // namespace

Session::Session(const Settings& settings)
    : Pilot({.dataFolder = settings.folder, .log = LogFaults, .audio = engine::OpenAudioDevice()}),
      _frameWatch(settings.clock),
      _trace(settings.trace) {}

void Session::OnLaunched() {
  game->beforeFrame = [this] {
    // With drawEvery at 3, frames 0, 3 and 6 are drawn. The test for 0 comes first because it
    // guards the remainder against division by zero.
    game->drawing = drawEvery > 0 && _frames % drawEvery == 0 ? Drawing::On : Drawing::Off;
    ++_frames;
    // Restarted last, so that the frame's time leaves out this bookkeeping.
    _frameWatch.Restart();
  };
  game->afterFrame = [this] {
    // Read before anything else, so that recording and printing don't count.
    const double milliseconds = _frameWatch.Milliseconds();
    if (_recording) _recording->Add(milliseconds);
    if (_recording && _trace) {
      // The end time is on the monotonic clock, whichever clock times the frames.
      fmt::print(stderr, "{} {} {:.3f} ms, ended at {:.6f} s\n", _frames, game->State(),
                 milliseconds, ClockSeconds(CLOCK_MONOTONIC));
    }
    if (engine::Faults::Count() > 0) throw std::runtime_error("the game had a fault");
  };
}

Session::Player Session::Champion(int level) {
  return {.level = level, .tier = content::kTireTierCount, .upgrades = 120};
}

void Session::LaunchAsRegular(const Player& player) {
  engine::Prefs::Values save{{"FirstTimePlay", 1},
                             {"FIRST_TIME_BOARD_INITIALIZED", 1},
                             {"COMPLETE_MERGE_TUTORIAL", 1},
                             {"Quorvane.Currency.Coin", 1'000'000},
                             {"Quorvane.Currency.Gear", 1'000'000}};
  // In pairs, from the highest tier down.
  for (int spot = 0; spot < 14; ++spot) {
    // Player tier 3 gives spots 0 and 1 tier 3, spots 2 and 3 tier 2, and the rest tier 1.
    save[fmt::format("Spot_{}", spot)] =
        fmt::format(R"({{"tireTier":{}}})", std::max(player.tier - spot / 2, 1));
  }
  LaunchAs(player, save);
}

Samples Session::Record(const engine::Action& steps) {
  Samples frames;
  _recording = &frames;
  steps();
  // Stops the hook from adding to a list that is about to leave this function.
  _recording = nullptr;
  return frames;
}

void Session::VisitShop() {
  Press("Lobby.Shop");
  WaitFor("Shop.Close");
  game->Wait(0.5);
  for (const std::string& tab : TargetsFrom("Shop.Tab.")) {
    Press(tab);
    game->Wait(0.3);
    for (const std::string& item : TargetsFrom("Shop.Item.")) {
      // An earlier tap may have taken the item away since the names were gathered.
      if (HasTarget(item)) game->Tap(item);
      game->Wait(0.3);
    }
  }
  Press("Shop.Close");
  Reach("Lobby.Play");
}

void Session::VisitMaps() {
  Press("Lobby.Maps");
  WaitFor("Maps.Close");
  game->Wait(0.5);
  for (int swipe = 0; swipe < 6; ++swipe) Swipe(0.2f, 0.8f);
  for (int swipe = 0; swipe < 3; ++swipe) Swipe(0.8f, 0.2f);
  Press("Maps.Close");
  Reach("Lobby.Play");
}

void Session::VisitWorkshop() {
  Press("Lobby.Workshop");
  // LaunchAsRegular's save gives both spots of each of the first two pairs the same tier.
  for (const auto& [from, to] : {std::pair("Spot_0", "Spot_1"), std::pair("Spot_2", "Spot_3"),
                                 std::pair("Spot_4", "Workshop.Bin")}) {
    Press("Workshop.Buy.Gear");
    game->Wait(0.5);
    Reach(from);
    game->Drag(from, to);
    game->Wait(2);
  }
  Press("Workshop.Home");
  Reach("Lobby.Play");
}

void Session::RequireWin() const {
  const auto run = GameQuorvaneController::Instance()->wheelController->EndgameRunInput();
  if (!run.IsLevelUp || run.GearsCollectedInRun == 0) {
    throw std::runtime_error(fmt::format("level {} was not smashed through", run.MapLevel + 1));
  }
}

void Session::ReturnToLobby() {
  Press("End.NoThanks");
  Press("Workshop.Home");
  // A level that has just been opened is shown on the map first.
  WaitUntil([this] {
    if (HasTarget("Maps.Close")) game->Tap("Maps.Close");
    // The wait ends once DismissOne returns false and Lobby.Play is a target.
    return !DismissOne("Lobby.Play") && HasTarget("Lobby.Play");
  });
}

std::vector<std::string> Session::TargetsFrom(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& target : game->Targets()) {
    if (target.name.starts_with(prefix)) names.push_back(target.name);
  }
  return names;
}

void Session::Swipe(float fromHeight, float toHeight) {
  constexpr int kSteps = 12;
  const auto at = [&](float share) {
    return Vec2(options.size) * Vec2(0.5f, engine::Lerp(fromHeight, toHeight, share));
  };
  game->Down(at(0));
  // The cast keeps the share fractional: from 0.2 to 0.8, step 6 of 12 lands at 0.5.
  for (int step = 1; step <= kSteps; ++step) game->Move(at(float(step) / kSteps));
  game->Up();
  game->Wait(0.4);
}

}  // namespace bench
