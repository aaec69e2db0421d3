/*
 * Defines what is measured and the target for each figure. Most measures drive a Session inside
 * this process, record its frames and add them to the report; the start and the installed size are
 * taken from outside, through shell commands. Setup stays out of the recorded part, and flights
 * that ought to succeed are checked for a win, so that a run cut short does not pass for a fast
 * one. AllMeasures lists them by the names used on the command line.
 */
#include "measures.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/census.h"
#include "engine/host/desktop.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/level_loader.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int kCampaignLevels = 20;
constexpr int kLevelsPerWorld = 4;
// Levels count from zero in the code and from one in the report.
constexpr int kLevel20 = 19;
constexpr int kLevel200 = 199;

/// From the start of the real program until it logs its first frame.
double MillisecondsToFirstFrame(const fs::path& folder) {
  // The paths travel in the environment, so the shell command needs no escaping for blanks or
  // quotes in them.
  setenv("GAME", (engine::Desktop::ProgramFolder() / "quorvane").c_str(), 1);
  setenv("SAVES", folder.c_str(), 1);
  // Keeps to the default clock whatever the settings say, since the work happens in another
  // process, which this thread's processor time would not show.
  const Stopwatch watch;
  // The shell prints its process id and then becomes the game through exec, which keeps the id.
  // The first line is therefore the game's own id.
  const std::unique_ptr<FILE, decltype(&pclose)> output(
      popen(R"(echo $$; exec "$GAME" --size 540x960 --data-dir "$SAVES" 2>&1)", "r"), pclose);
  char line[512];
  if (!output || !std::fgets(line, sizeof line, output.get()))
    throw std::runtime_error("cannot start the game");
  const pid_t game = std::stoi(line);
  while (std::fgets(line, sizeof line, output.get())) {
    if (!std::string_view(line).starts_with(engine::Desktop::kFirstFrameLine)) continue;
    const double milliseconds = watch.Milliseconds();
    // Without this, pclose would wait for the game to end by itself.
    kill(game, SIGKILL);
    return milliseconds;
  }
  // At the end of the output fgets leaves the buffer as it was, so the message quotes the last
  // line that the game printed.
  throw std::runtime_error(fmt::format("the game showed no frame: {}", line));
}

void Start(const Settings& settings, Report& report) {
  Samples starts;
  // The starts share one folder, so the later ones can find what the first left there. The median
  // is the fourth of the seven in order of time, so one slow first start does not decide it.
  for (int start = 0; start < 7; ++start) starts.Add(MillisecondsToFirstFrame(settings.folder));
  report.Add("process start to first frame", {{"median", starts.Median(), 500, "ms"}});
}

void AddDrawn(Report& report, const std::string& where, const Samples& frames) {
  report.Add("drawn frame: " + where,
             {{"median", frames.Median(), 16.7, "ms"}, {"worst", frames.Worst(), 50, "ms"}});
}

void Lobby(const Settings& settings, Report& report) {
  Session session(settings);
  // The first launch only makes the save: it draws nothing, so it warms nothing.
  session.drawEvery = 0;
  session.LaunchAsRegular(Session::Champion(kLevel20));
  session.drawEvery = 1;
  session.Launch();
  // Waiting outside the recording keeps the frames before the lobby out of the figures.
  session.WaitUntil([&] { return session.game->State() == "Lobby"; });
  AddDrawn(report, "lobby", session.Record([&] {
    for (const char* button : {"Upgrade.Speed.Coin", "Lobby.Settings", "Settings.Close"}) {
      session.Press(button);
      session.game->Wait(1.5);
    }
  }));
}

// The measure runs long after this function has returned, so it captures the name and the method
// by value.
Measure Visit(const std::string& screen, void (Session::*visit)()) {
  return {screen, [=](const Settings& settings, Report& report) {
            Session session(settings);
            session.LaunchAsRegular({.level = 9, .tier = 12, .upgrades = 20});
            AddDrawn(report, screen, session.Record([&] { (session.*visit)(); }));
          }};
}

/// The last level of a world is its longest, and its lamps are lit.
Measure Flight(const std::string& world, int index) {
  return {world, [=](const Settings& settings, Report& report) {
            // Index 0 gives level 4 and index 4 gives level 20. The session is launched with one
            // less, as it counts from zero.
            const int level = (index + 1) * kLevelsPerWorld;
            Session session(settings);
            session.LaunchAsRegular(Session::Champion(level - 1));
            const Samples frames = session.Record([&] {
              session.PlayRun();
              session.Reach("End.NoThanks");
            });
            // Stands after the recording, so the check itself adds no time to the frames.
            session.RequireWin();
            AddDrawn(report, fmt::format("flight, {} (level {})", world, level), frames);
          }};
}

void Simulation(const Settings& settings, Report& report) {
  Session session(settings);
  session.drawEvery = 0;
  // The tire is launched before the recording starts, so the samples cover the run from there to
  // its end and not the preparation.
  const auto fly = [&](int level) {
    session.LaunchAsRegular(Session::Champion(level));
    session.LaunchTire();
    return session.Record([&] { session.WaitForEnd(); });
  };
  const Samples campaign = fly(kLevel20);
  session.RequireWin();
  report.Add("frame without drawing: level 20",
             {{"99th percentile", campaign.Percentile(99), 1, "ms"},
              {"worst", campaign.Worst(), 6, "ms"}});
  // A ratio and not a time: medians of 0.3 ms on level 200 and 0.2 ms on level 20 give 1.5. This
  // keeps the figure mostly independent of the machine's speed.
  report.Add("frame without drawing: loop level 200",
             {{"median", fly(kLevel200).Median() / campaign.Median(), 2, "times level 20's"}});
}

void Loading(const Settings& settings, Report& report) {
  Session session(settings);
  session.LaunchAsRegular(Session::Champion(kLevel20));
  const auto load = [&](int level) {
    const auto loader = Quorvane::GameManager::Instance()->levelLoader;
    const Stopwatch watch(settings.clock);
    loader->LoadLevel(level);
    session.WaitUntil([&] { return loader->LoadedLevelIndex() == level; });
    // One more frame after the level is in place, so that work put off until then counts as
    // loading.
    session.game->Frame();
    const double milliseconds = watch.Milliseconds();
    // The clock has been read by now, so this pause is not part of the result.
    session.game->Wait(0.1);
    return milliseconds;
  };
  Samples campaign;
  for (int level = 0; level < kCampaignLevels; ++level) campaign.Add(load(level));
  report.Add("loading a campaign level", {{"worst", campaign.Worst(), 100, "ms"}});

  Samples loop;
  for (int again = 0; again < 3; ++again) loop.Add(load(kLevel200));
  report.Add("loading loop level 200", {{"worst", loop.Worst(), 400, "ms"}});
}

void Memory(const Settings& settings, Report& report) {
  Session session(settings);
  session.drawEvery = 10;
  session.LaunchAsRegular(Session::Champion(0));
  for (int level = 0; level < kCampaignLevels; ++level) {
    session.PlayRun();
    session.RequireWin();
    session.ReturnToLobby();
    // Only levels 0, 4, 8, 12 and 16 go on to the visits below, which is one round of the screens
    // per world.
    if (level % kLevelsPerWorld != 0) continue;
    session.VisitWorkshop();
    session.VisitShop();
    session.VisitMaps();
  }
  // The peak is the highest value since the process began, so it would be spoilt by an earlier
  // measure in the same process.
  report.Add("peak memory over the campaign", {{"", PeakResidentMegabytes(), 170, "MB"}});
}

void Growth(const Settings& settings, Report& report) {
  Session session(settings);
  // A prime, so that the drawn frames fall elsewhere in each round.
  session.drawEvery = 101;
  // Strong enough to smash cars, and far too weak to reach the wall.
  session.LaunchAsRegular({.level = kLevel20, .tier = 5, .upgrades = 5});
  const auto play = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      session.PlayRun();
      session.ReturnToLobby();
    }
    // Both readings are taken after the same pause in the lobby, so that they compare like with
    // like.
    session.game->Wait(3);
    return std::pair(ResidentMegabytes(), double(engine::LiveObjectCount()));
  };
  // The first 20 rounds set the baseline, so what is loaded once and kept does not count as
  // growth. With the 180 that follow it makes 200.
  const auto [earlyMemory, earlyObjects] = play(20);
  const auto [lateMemory, lateObjects] = play(180);
  report.Add("growth from round 20 to round 200",
             {{"memory", (lateMemory / earlyMemory - 1) * 100, 2, "%"},
              {"live objects", (lateObjects / earlyObjects - 1) * 100, 2, "%"}});
}

// Installs the build into the measure's own folder and adds up the files there. That folder must
// start empty, as whatever else lies in it would be counted.
void InstalledSize(const Settings& settings, Report& report) {
  setenv("BUILD", engine::Desktop::ProgramFolder().c_str(), 1);
  setenv("PREFIX", settings.folder.c_str(), 1);
  if (std::system(R"(cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null)") != 0)
    throw std::runtime_error("cannot install the game");
  double bytes = 0;
  for (const auto& file : fs::recursive_directory_iterator(settings.folder)) {
    // Directories are passed over, so only file contents count: 15728640 bytes come to 15.
    if (file.is_regular_file()) bytes += double(file.file_size());
  }
  report.Add("installed size", {{"", bytes / (1 << 20), 15, "MB"}});
}

}  // namespace

// The order here is the order of running and so of the rows in the printed table. The flights'
// indices must follow the order of the worlds, since each level number is worked out from its
// index.
std::vector<Measure> AllMeasures() {
  return {{"start", Start},
          {"lobby", Lobby},
          Visit("workshop", &Session::VisitWorkshop),
          Visit("shop", &Session::VisitShop),
          Visit("maps", &Session::VisitMaps),
          Flight("city", 0),
          Flight("desert", 1),
          Flight("snow", 2),
          Flight("factory", 3),
          Flight("moon", 4),
          {"simulation", Simulation},
          {"loading", Loading},
          {"memory", Memory},
          {"growth", Growth},
          {"size", InstalledSize}};
}

}  // namespace bench
