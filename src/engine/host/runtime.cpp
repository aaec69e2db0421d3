/*
 * Drives one launch of the engine by calling its subsystems in a set order. The constructor sets
 * up the shared state, each frame advances and draws it, and the destructor takes it down. Game
 * time goes through an accumulator: fixed steps use it up in whole steps, and the remainder
 * decides how far poses are interpolated for drawing.
 */
#include "engine/host/runtime.h"

#include "engine/async/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/core/app_local.h"
#include "engine/core/heap.h"
#include "engine/core/time_state.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs_store.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvas.h"

namespace engine {

using detail::Callback;
using detail::PrefsStore;
using detail::SceneGraph;
using detail::Scheduler;
using detail::TimeState;

// The lock is taken before the body runs, so a folder that cannot be locked throws while the
// shared state is still untouched.
Runtime::Runtime(Environment environment) : _lock(environment.dataFolder) {
  KeepLargeBlocksOutOfTheHeap();
  detail::ReleaseAppLocals();
  Env() = std::move(environment);
  // Made first so that they go last: other state may use them while it is destroyed.
  Faults::Count();
  AppLocal<TimeState>();
  AppLocal<PrefsStore>();
}

Runtime::~Runtime() {
  SceneGraph::Get().Shutdown();
  Scheduler::Get().Clear();
  // Comes after the shutdown, so that what components store while quitting is written, and before
  // the release, which ends the store.
  AppLocal<PrefsStore>().Flush();
  detail::ReleaseAppLocals();
}

void Runtime::Frame(double seconds, Drawing drawing) {
  if (_paused) {
    AppLocal<TimeState>().realtime += seconds;
    return;
  }
  SceneGraph& scene = SceneGraph::Get();
  AppLocal<TimeState>().BeginFrame(seconds);
  AppLocal<PrefsStore>().BeginFrame();
  Scenes::ApplyPendingLoad();
  InputFeed::BeginFrame();
  Canvases::BeginFrame();

  scene.RunStarts();
  RunFixedSteps();
  scene.Run(Callback::Update);
  Scheduler::Get().ResumeDue();
  detail::TweenPlayer::Get().Update();
  scene.Run(Callback::LateUpdate);
  Canvases::Arrange();

  Physics::BeginInterpolation(StepShare());
  CameraBrain::UpdateAll();
  if (drawing == Drawing::On) {
    Faults::Guard([] { Graphics::DrawFrame(Canvases::Paint(), Graphics::Pictures::AFewAtATime); });
  }
  Physics::EndInterpolation();

  Scheduler::Get().ResumeAtEndOfFrame();
  scene.FinishDestroying();
  Audio::SetPaused(Time::IsGameHeld());
  Audio::Update();
  AppLocal<PrefsStore>().EndFrame();
}

void Runtime::Draw() {
  Physics::BeginInterpolation(StepShare());
  Faults::Guard([] { Graphics::DrawFrame(Canvases::Paint()); });
  Physics::EndInterpolation();
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  // The cancels only queue up, since paused frames skip the input; the touches end in the first
  // frame after the pause.
  if (paused) InputFeed::CancelTouches();
  Audio::SetPaused(paused || Time::IsGameHeld());
  SceneGraph::Get().NotifyPause(paused);
  if (paused) AppLocal<PrefsStore>().Flush();
}

void Runtime::RunFixedSteps() {
  // Bounds a frame's work however small the step has been made.
  constexpr int kMostSteps = 25;
  TimeState& time = AppLocal<TimeState>();
  _unsimulated += Time::Delta();
  time.inFixedStep = true;
  // With a step of 0.02 s, a frame of 0.05 s runs two steps and leaves 0.01 s, which makes a
  // StepShare of 0.5.
  for (int steps = 0; _unsimulated >= time.fixedStep; ++steps) {
    // Time beyond the limit is dropped, so the game slows down instead of falling ever further
    // behind.
    if (steps == kMostSteps) {
      _unsimulated = 0;
      break;
    }
    // A copy, because FixedUpdate may change the step and the time subtracted must match the time
    // simulated.
    const float step = time.fixedStep;
    _unsimulated -= step;
    SceneGraph::Get().Run(Callback::FixedUpdate);
    Physics::Step(step);
  }
  time.inFixedStep = false;
}

float Runtime::StepShare() const {
  return Clamp01(static_cast<float>(_unsimulated) / Time::FixedStep());
}

}  // namespace engine
