/*
 * Animates engine skins by shaking or scaling a pivot node and by switching effect nodes on and
 * off. The base class fixes the order of steps: idling first brings the engine to rest and then
 * calls BeginIdle, running calls BeginRun and then starts an endless shake, and stopping goes back
 * to rest through Quieten. The derived classes fill in those three hooks, and `_isRunning` tells
 * delayed effects which state they woke up in.
 */
#include "game/progression/skins/engine_animations.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"

namespace Quorvane {

using engine::Node;
using engine::Random;
using engine::Ref;
using engine::Routine;
using engine::Seconds;
namespace tween = engine::tween;

namespace {

void SetFxActive(Ref<Node> effect, bool active) { engine::SetActiveIfSet(effect, active); }

// An effect plays while its node is active, so one that is already on has to go off first to start
// again.
void RestartFx(Ref<Node> effect) {
  SetFxActive(effect, false);
  SetFxActive(effect, true);
}

}  // namespace

EngineAnimation::EngineAnimation(float shakeDuration, float shakeStrength, int shakeVibrato)
    : runShakeDuration(shakeDuration),
      runShakeStrength(shakeStrength),
      runShakeVibrato(shakeVibrato) {}

// Records the resting position that StopShake puts back. Derived classes rely on `pivot` being set
// once this has run.
void EngineAnimation::Awake() {
  if (!pivot) pivot = node;
  _defaultPivotLocalPosition = pivot->LocalPosition();
}

void EngineAnimation::PlayIdle() {
  StandStill();
  if (IsActiveAndEnabled()) BeginIdle();
}

void EngineAnimation::PlayRun() {
  if (!IsActiveAndEnabled()) return;
  _isRunning = true;
  BeginRun();
  // Comes after BeginRun and before the new shake: a second PlayRun would otherwise take a
  // displaced pivot as its starting point and drift.
  StopShake();
  _runTween = tween::ShakePosition(pivot, runShakeDuration, runShakeStrength, runShakeVibrato,
                                   runShakeRandomness)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(engine::kForever);
}

void EngineAnimation::StopRun(bool resetToIdle) {
  StandStill();
  SkinAnimation::StopRun(resetToIdle);
}

void EngineAnimation::StandStill() {
  _isRunning = false;
  // Before Awake there is no pose to return to, and Quieten would let a squashing engine write its
  // initial scale of 1 to the pivot.
  if (!_defaultPivotLocalPosition) return;
  StopShake();
  Quieten();
}

void EngineAnimation::StopShake() {
  _runTween.Kill();
  if (!pivot || !_defaultPivotLocalPosition) return;
  tween::KillAll(pivot);
  pivot->SetLocalPosition(*_defaultPivotLocalPosition);
}

void SquashingEngineAnimation::Awake() {
  EngineAnimation::Awake();
  _defaultScale = pivot->LocalScale();
}

// With a z scale of 1 and the default values, the pivot goes to 0.9 in 0.1 s and back in 0.15 s.
// Two rounds take 0.5 s, and only then does the smoke start.
void SquashingEngineAnimation::BeginIdle() {
  _idleTween =
      engine::Sequence(this)
          .Append(tween::ScaleZ(pivot, SquashBase() * idleSquashScaleY, idleSquashDuration))
          .Append(tween::Scale(pivot, _defaultScale, idleReturnDuration))
          .SetLoops(2)
          .OnComplete([this] { PulseSmoke(); });
}

void SquashingEngineAnimation::PulseSmoke() {
  RestartFx(smokeFx);
  _idleFxTween =
      tween::Delay(this, idleFxDuration, [this] { SetFxActive(smokeFx, false); }).SetUnscaled();
}

void SquashingEngineAnimation::Quieten() {
  KillIdleTweens();
  SetFxActive(smokeFx, false);
}

void SquashingEngineAnimation::KillIdleTweens() {
  _idleTween.Kill();
  _idleFxTween.Kill();
  // A tween killed halfway leaves the pivot squashed, so the scale is put back by hand.
  if (pivot) pivot->SetLocalScale(_defaultScale);
}

void FlashingEngineAnimation::BeginRun() {
  _idleRoutine.Stop();
  // The stopped routine may have been in the middle of a flash and can no longer switch its effect
  // off.
  SetFxActive(IdleFx(), false);
  SetFxActive(RunFx(), true);
}

void FlashingEngineAnimation::Quieten() {
  _idleRoutine.Stop();
  SetFxActive(IdleFx(), false);
  SetFxActive(RunFx(), false);
}

Routine FlashingEngineAnimation::Flash() {
  while (true) {
    // The wait comes first, so idling starts dark. With the jet's values, 1.3 to 2.4 s of waiting
    // and a flash of 0.7 s put the starts of two flashes 2.0 to 3.1 s apart.
    co_await Seconds(Random().Range(idleFxIntervalRange.x, idleFxIntervalRange.y));
    SetFxActive(IdleFx(), true);
    co_await Seconds(idleFxDuration);
    SetFxActive(IdleFx(), false);
  }
}

void V8EngineAnimation::BeginIdle() {
  // A copy, so that dropping empty entries and shuffling leave `smokeFxList` as it was.
  std::vector<Ref<Node>> effects = smokeFxList;
  std::erase_if(effects, [](Ref<Node> effect) { return !effect; });
  const int available = static_cast<int>(effects.size());
  if (available == 0) return;

  // Both limits are fitted to the pipes there are. Five pipes with limits 2 and 3 give Range(2,
  // 4), so 2 or 3 puffs; a single pipe gives exactly 1.
  const int least = std::clamp(idleFxMinCount, 1, available);
  const int count = Random().Range(least, std::clamp(idleFxMaxCount, least, available) + 1);
  for (int i = 0; i < count; ++i) {
    // Draws from the pipes not yet chosen, so none is picked twice in one idle. The default
    // stagger starts them at 0, 0.12 and 0.24 s.
    std::swap(effects[i], effects[Random().Range(i, available)]);
    StartRoutine(Pulse(effects[i], idleFxStagger * static_cast<float>(i)));
  }
}

Routine V8EngineAnimation::Pulse(Ref<Node> effect, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // No handle is kept for a pulse, so it checks for itself whether a run began during its delay.
  if (_isRunning || !effect) co_return;

  // The reference may be held across the wait because a std::map does not move its elements when
  // others are inserted.
  unsigned& latest = _fxPulseVersions[&*effect];
  const unsigned version = ++latest;
  RestartFx(effect);
  co_await Seconds(OnTimeOf(effect));
  // Only the latest pulse of a pipe switches it off. If a second one raises the version from 1 to
  // 2, the first leaves the effect to it; during a run the effect belongs to PuffWhileRunning.
  if (!_isRunning && latest == version) SetFxActive(effect, false);
}

float V8EngineAnimation::OnTimeOf(Ref<Node> effect) const {
  constexpr float kShortest = 0.01f;
  const auto particles =
      effect->GetInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
  if (!useParticleSystemDurationForIdleFx || !particles) {
    return std::max(kShortest, idleFxSingleDuration);
  }
  const engine::ParticleSettings& settings = particles->settings;
  // Adds the longest lifetime so that the last particles can fade: 0.5 s of emission and 0.4 s of
  // life keep the effect on for 0.9 s.
  return std::max(kShortest, settings.duration + std::max(0.0f, settings.lifetime.max));
}

void V8EngineAnimation::BeginRun() {
  // Stops an earlier puffing loop, so that repeated calls do not leave two of them switching the
  // same effects.
  Quieten();
  _runFxRoutine = StartRoutine(PuffWhileRunning());
}

Routine V8EngineAnimation::PuffWhileRunning() {
  while (true) {
    SetAllFxActive(true);
    co_await Seconds(runFxOnDuration);
    SetAllFxActive(false);
    // By default 0.9 s on and 0.2 s off make a cycle of 1.1 s. An interval no longer than the on
    // time skips the pause.
    if (runFxLoopInterval > runFxOnDuration) co_await Seconds(runFxLoopInterval - runFxOnDuration);
  }
}

void V8EngineAnimation::Quieten() {
  _runFxRoutine.Stop();
  SetAllFxActive(false);
}

void V8EngineAnimation::SetAllFxActive(bool active) {
  for (const auto& effect : smokeFxList) SetFxActive(effect, active);
}

}  // namespace Quorvane
