/*
 * Advances the running tweens once per update and turns elapsed time into eased progress or
 * sequence steps. `Advance` handles delay and completion, `Seek` finds the loop, and `Show`
 * applies a position within it, going through `Seek` again for nested tweens. Callbacks may kill
 * or add tweens at nearly any point, so liveness is checked again after them and loops go by
 * index.
 */
#include "engine/tween/tween_player.h"

#include <limits>

#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace engine::detail {

namespace {

/// Keeps 30 frames of a sixtieth of a second from falling just short of half a second.
constexpr double kTolerance = 1e-6;

void Advance(TweenState& tween) {
  const float delta = Time::Delta(tween.base);
  tween.elapsed += delta;
  const double time = tween.elapsed - tween.delay;
  const double total = tween.TotalDuration();
  // Stopped time applies nothing, but a tween of zero length still completes in it.
  if (time < 0 || (delta == 0 && total > 0)) return;

  const bool complete = time + kTolerance >= total;
  // Seeking to the exact total makes the last progress exactly 1 despite the tolerance.
  tween.Seek(complete ? total : time);
  if (!complete || !tween.IsLive()) return;
  // Set before the callbacks, so that a `Kill` from within `onComplete` cannot run `onKill` a
  // second time.
  tween.ended = true;
  CallIfSet(tween.onComplete);
  // `IsLive` is false by now, so the target and owner are checked directly; `onComplete` may have
  // destroyed them.
  if (tween.target && (!tween.owner || *tween.owner)) CallIfSet(tween.onKill);
}

}  // namespace

double TweenState::TotalDuration() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::Kill() {
  const bool wasLive = IsLive();
  ended = true;
  if (wasLive) Faults::Guard([&] { CallIfSet(onKill); });
}

// `begin` runs once in a lifetime, so later loops keep the first start value. With a duration of 2
// and 3 loops, time 5 is 1 second into loop 2, and time 6 shows the end of loop 2 instead of a
// loop 3.
void TweenState::Seek(double time) {
  if (!std::exchange(begun, true)) CallIfSet(begin);

  const int lastLoop = loops == kForever ? INT32_MAX : loops - 1;
  const bool atEnd = time >= TotalDuration() || duration <= 0;
  const int reached = atEnd ? lastLoop : std::min(FloorToInt(time / duration), lastLoop);
  const auto isReversed = [this](int index) {
    return loopType == LoopType::Yoyo && index % 2 == 1;
  };
  // A sequence leaving a loop first plays it to its end, or steps after the last shown position
  // would be missed. A yoyo isn't rewound, since its next loop runs back from there.
  if (!apply && reached > loop) {
    Show(duration, isReversed(loop));
    if (loopType == LoopType::Restart) Rewind();
  }
  loop = reached;
  Show(atEnd ? duration : time - reached * duration, isReversed(reached));
}

void TweenState::Show(double within, bool reversed) {
  const double time = reversed ? duration - within : within;
  if (!IsLive()) return;
  if (apply) {
    const auto t = static_cast<float>(duration > 0 ? time / duration : !reversed);
    apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
  } else if (time >= position) {
    PlayStepsForward(time);
  } else {
    PlayStepsBackward(time);
  }
  position = time;
}

void TweenState::PlayStepsForward(double time) {
  for (size_t i = 0; i < steps.size() && steps[i].start <= time && IsLive(); ++i) {
    if (steps[i].done) continue;
    // The copy keeps the tween alive if a callback changes the list of steps.
    const auto tween = steps[i].tween;
    const double total = tween ? tween->TotalDuration() : 0;
    const bool done = steps[i].done = time >= steps[i].start + total;
    if (!tween) {
      CallIfSet(steps[i].callback);
    } else if (tween->IsLive()) {
      tween->Seek(done ? total : time - steps[i].start);
      // A nested tween isn't marked as ended, so that the next loop can play it again.
      if (done && tween->IsLive()) CallIfSet(tween->onComplete);
    }
  }
}

// Moving from 4 back to 2, a tween from 1 to 3 is set to its time 1; moving back to 0.5 sets it to
// 0. Callbacks don't run backward, but are armed again for the next forward pass.
void TweenState::PlayStepsBackward(double time) {
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const double end = step->start + (step->tween ? step->tween->TotalDuration() : 0);
    if (end <= time || step->start > position) continue;
    step->done = false;
    if (step->tween && step->tween->IsLive()) step->tween->Seek(std::max(0.0, time - step->start));
  }
}

// Goes from last to first, so where several steps change one property, the earliest start value is
// what remains.
void TweenState::Rewind() {
  if (!begun || !IsLive()) return;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    step->done = false;
    if (step->tween) step->tween->Rewind();
  }
  if (apply) apply(0);
  position = 0;
  loop = 0;
}

TweenPlayer& TweenPlayer::Get() { return AppLocal<TweenPlayer>(); }

std::shared_ptr<TweenState> TweenPlayer::Add() {
  return _tweens.emplace_back(std::make_shared<TweenState>());
}

void TweenPlayer::KillAll(Owner target) {
  // The count is fixed up front because a kill callback may add tweens, which are left alone.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    if (_tweens[i]->target == target && !_tweens[i]->nested) _tweens[i]->Kill();
  }
}

void TweenPlayer::Update() {
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (tween.nested || !tween.IsLive()) continue;
    try {
      Advance(tween);
    } catch (const std::exception& error) {
      Faults::Report(error);
      tween.Kill();
    }
  }
  // Erasing waits until the loop is over, so indices stay valid while callbacks run.
  std::erase_if(_tweens, [](const auto& tween) { return tween->nested || !tween->IsLive(); });
}

}  // namespace engine::detail
