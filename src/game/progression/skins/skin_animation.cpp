/*
 * Plays a skin's idle animation as soon as it enters idle and repeats it after random pauses,
 * through a single routine that is stopped before another starts.
 */
#include "game/progression/skins/skin_animation.h"

#include "engine/core/random.h"

namespace Quorvane {

void SkinAnimation::StopRun(bool resetToIdle) {
  StopSharedIdleLoop();
  if (resetToIdle) EnterIdleState();
}

void SkinAnimation::OnSkinDeselected() {
  StopSharedIdleLoop();
  StopRun(false);
}

void SkinAnimation::EnterIdleState() {
  PlayIdle();
  StartSharedIdleLoop();
}

void SkinAnimation::StartSharedIdleLoop() {
  StopSharedIdleLoop();
  if (!IsActiveAndEnabled() || ManagesOwnIdleLoop()) return;
  _sharedIdleLoop = StartRoutine(SharedIdleLoop());
}

engine::Routine SkinAnimation::SharedIdleLoop() {
  const engine::Vec2& pause = sharedIdleTickIntervalRange;
  while (IsActiveAndEnabled()) {
    co_await engine::Seconds(engine::Random().Range(pause.x, pause.y));
    // Checked again after the pause, since the component may have been disabled or a run begun
    // meanwhile.
    if (IsActiveAndEnabled() && !_isRunning) PlayIdle();
  }
}

}  // namespace Quorvane
