#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

struct TweenState {
  /// A tween or a callback on a sequence's timeline.
  struct Step {
    double start = 0;
    std::shared_ptr<TweenState> tween;
    Action callback;
    bool done = false;
  };

  Owner target;
  std::optional<Owner> owner;
  double duration = 0;  ///< Of one loop.
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TimeBase base = TimeBase::Scaled;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  Action begin;
  std::function<void(float)> apply;  ///< Empty for a sequence.
  Action onComplete;
  Action onKill;

  std::vector<Step> steps;  ///< By start time.
  double lastAppendStart = 0;

  double elapsed = 0;
  double position = 0;  ///< Within the current loop.
  int loop = 0;
  bool begun = false;
  bool nested = false;
  bool ended = false;

  bool IsLive() const { return !ended && target && (!owner || *owner); }
  double TotalDuration() const;
  void Kill();
  /// Plays up to `time` since the end of the delay.
  void Seek(double time);

 private:
  void Show(double within, bool reversed);
  void PlayStepsForward(double time);
  void PlayStepsBackward(double time);
  void Rewind();
};

class TweenPlayer {
 public:
  static TweenPlayer& Get();

  std::shared_ptr<TweenState> Add();
  void KillAll(Owner target);
  void Update();

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine::detail
