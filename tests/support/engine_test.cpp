#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/input/input.h"

using namespace engine;

namespace {
constexpr double kFrameSeconds = 1.0 / 60;
}

EngineTest::EngineTest() { Launch(); }

EngineTest::~EngineTest() {
  Quit();
  std::string faults;
  int count = 0;
  for (const std::string& line : log) {
    if (line.starts_with("[Fault]") && ++count <= 10) faults += line + '\n';
  }
  EXPECT_EQ(count, expectedFaults) << faults;
}

void EngineTest::Launch() {
  runtime = std::make_unique<Runtime>(Environment{
      .dataFolder = dataFolder.Path(),
      .assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data",
      .version = "1.2.3",
      .seed = 1,
      .utcNow = [this] { return utcNow; },
      .utcOffset = [this](DateTime) { return utcOffset; },
      .log =
          [this](LogLevel level, std::string_view line) {
            log.emplace_back(line);
            if (std::getenv("QUORVANE_TEST_LOG")) WriteToConsole(level, line);
          },
  });
  Audio::SoundPlayed().Add(&_listener, [this](const std::string& id) { sounds.push_back(id); });
}

void EngineTest::Quit() { runtime.reset(); }

void EngineTest::Relaunch() {
  Quit();
  Launch();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    utcNow = utcNow + SpanOfSeconds(kFrameSeconds);
    runtime->Frame(kFrameSeconds);
  }
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }

void EngineTest::PointerDown(Vec2 point) {
  InputFeed::Down(0, point);
  RunFrames();
}

void EngineTest::PointerMove(Vec2 point) {
  InputFeed::Move(0, point);
  RunFrames();
}

void EngineTest::PointerUp() {
  InputFeed::Up(0);
  RunFrames();
}

void EngineTest::Tap(Vec2 point) {
  PointerDown(point);
  PointerUp();
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
