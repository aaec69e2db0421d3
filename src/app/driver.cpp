/*
 * Runs the game inside the process on a clock that moves only when a frame runs or the caller
 * moves it. Input methods put a pointer event into `InputFeed` and then run a frame, so the game
 * has met each event before the next arrives. Tap and Drag are built from those steps, and turn
 * names into points through the canvases' current targets. The display is opened late, by the
 * first frame that draws or the first screenshot.
 */
#include "app/driver.h"

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/game_state_machine_controller.h"

namespace app {

using engine::InputFeed;
using engine::Vec2;
using Drawing = engine::Runtime::Drawing;

namespace {
constexpr int kFinger = 0;
}

// `_now` is declared before `_runtime` and so is set first, because the environment's clock reads
// it. That environment's callbacks hold `this`, so a driver has to stay at the address where it
// was constructed.
Driver::Driver(const Options& options)
    : _now(options.startTime), _runtime(MakeEnvironment(options)) {
  StartGame();
}

engine::Environment Driver::MakeEnvironment(const Options& options) {
  engine::Environment environment = BaseEnvironment(options.dataFolder);
  if (options.assetFolder) environment.assetFolder = *options.assetFolder;
  environment.seed = options.seed;
  environment.screenWidth = options.size.x;
  environment.screenHeight = options.size.y;
  environment.utcNow = [this] { return _now; };
  environment.openUrl = [this](const std::string& url) { _openedUrls.push_back(url); };
  environment.log = options.log;
  environment.audio = options.audio;
  environment.http = engine::MakeCurlClient();
  return environment;
}

void Driver::Frame() {
  engine::CallIfSet(beforeFrame);
  if (drawing == Drawing::On) OpenDisplay();
  // The clock moves before the runtime's frame, so game code in that frame reads the time at its
  // end.
  MoveClock(kFrameSeconds);
  _runtime.Frame(kFrameSeconds, drawing);
  if (drawing == Drawing::On) _display->Present();
  engine::CallIfSet(afterFrame);
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.1 s gives 6, and 0 s still gives 1.
  for (int left = std::max(1, engine::RoundToInt(seconds / kFrameSeconds)); left > 0; --left)
    Frame();
}

void Driver::Down(Vec2 point) {
  InputFeed::Down(kFinger, point);
  Frame();
}

void Driver::Move(Vec2 point) {
  InputFeed::Move(kFinger, point);
  Frame();
}

void Driver::Up() {
  InputFeed::Up(kFinger);
  Frame();
}

void Driver::Tap(std::string_view name) {
  // The press gets its own frame before the release; in a single frame the game would find both at
  // once.
  Down(PointOf(name));
  Up();
}

void Driver::Drag(std::string_view from, std::string_view to) {
  constexpr int kSteps = 12;
  // Both names are looked up before the press, so an unknown one throws while no finger is down.
  const Vec2 start = PointOf(from);
  const Vec2 end = PointOf(to);
  Down(start);
  // Moves by twelfths and ends exactly on the target. With the press and the release a drag takes
  // 14 frames.
  for (int step = 1; step <= kSteps; ++step) Move(engine::Lerp(start, end, float(step) / kSteps));
  Up();
}

std::string Driver::State() const {
  const auto game = Quorvane::GameManager::Instance();
  const std::string state =
      game ? game->gameStateMachineController->stateMachine->CurrentState() : "";
  // A game without its manager yet and a state machine that has no state yet both count as "Boot".
  return state.empty() ? "Boot" : state;
}

std::vector<Driver::Target> Driver::Targets() const {
  std::vector<Target> targets;
  for (const auto& [node, point] : engine::Canvases::Targets()) {
    const auto slider = node->GetInChildren<engine::Slider>();
    targets.push_back({node->name, point, slider ? std::optional(slider->Value()) : std::nullopt});
  }
  return targets;
}

std::optional<Driver::Target> Driver::FindTarget(std::string_view name) const {
  for (Target& target : Targets()) {
    // The first match wins when several targets share a name. Moving it out is fine, as the list
    // is a temporary of this call.
    if (target.name == name) return std::move(target);
  }
  return std::nullopt;
}

std::vector<std::string> Driver::Texts() const { return engine::Canvases::VisibleTexts(); }

void Driver::Screenshot(const std::filesystem::path& file) {
  // Needed here too, since with drawing off no frame has opened a display. Neither the clock nor
  // the game is moved on for the picture.
  OpenDisplay();
  _runtime.Draw();
  engine::Graphics::SavePng(file);
}

Vec2 Driver::PointOf(std::string_view name) const {
  if (const auto target = FindTarget(name)) return target->point;
  std::string reachable;
  for (const Target& target : Targets()) reachable += ' ' + target.name;
  throw std::runtime_error(fmt::format("no target '{}'; reachable:{}", name, reachable));
}

engine::Display& Driver::OpenDisplay() {
  // The size is taken from the screen once, at the first opening, and later calls return the same
  // display.
  if (!_display) {
    _display = std::make_unique<engine::Display>(engine::Display::Options{
        .kind = engine::Display::Kind::Offscreen, .size = engine::IVec2(engine::Screen::Size())});
  }
  return *_display;
}

}  // namespace app
