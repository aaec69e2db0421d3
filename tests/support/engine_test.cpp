/*
 * Steps an engine by hand for tests: each frame moves the test's UTC clock on by a sixtieth of a
 * second, then runs the engine for the same span. The pointer helpers feed their event before a
 * frame, so that this frame can see it.
 */
#include "support/engine_test.h"

#include "engine/host/desktop.h"
#include "engine/input/input.h"

using namespace engine;

namespace {
constexpr double kFrameSeconds = 1.0 / 60;
}

EngineTest::EngineTest() { Launch(); }

void EngineTest::Launch() {
  runtime = std::make_unique<Runtime>(Environment{
      .dataFolder = dataFolder.Path(),
      .assetFolder = Desktop::AssetFolder("quorvane"),
      .version = "1.2.3",
      .seed = 1,
      .utcNow = [this] { return utcNow; },
      .utcOffset = [this](DateTime) { return utcOffset; },
      .log = Sink(),
  });
  ListenToSounds();
}

void EngineTest::Relaunch() {
  // The old runtime must be gone first; the assignment in Launch alone would build the new one
  // while the old still ran.
  runtime.reset();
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
