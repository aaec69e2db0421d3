#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/task.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to an animation, which plays by itself from this frame's tween step on. It eases
/// out-quad in scaled time unless told otherwise, and is dropped without a callback when its target
/// is destroyed. Every operation is safe on an empty or finished handle.
class Tween {
 public:
  Tween() = default;
  /// `begin` runs when the tween first plays, `apply` with each eased progress.
  Tween(Owner target, float duration, Action begin, std::function<void(float)> apply);

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// Plays `count` times in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeBase(TimeBase base) const;
  Tween SetUnscaled() const { return SetTimeBase(TimeBase::Unscaled); }
  /// Ties it to a second object, such as the one its callbacks capture.
  Tween SetOwner(Owner owner) const;
  Tween OnComplete(Action callback) const;
  /// Runs after `OnComplete`, or inside `Kill`.
  Tween OnKill(Action callback) const;

  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  /// Stops where it is, without completing.
  void Kill() const;
  /// Ends when the tween has completed or was killed. Abandoning the wait kills the tween.
  Task<> Finished() const;

 protected:
  friend class Sequence;
  std::weak_ptr<detail::TweenState> _state;
};

/// Tweens, pauses and callbacks on one linear timeline, which takes the tweens over. Keep it in a
/// `Tween`.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner target);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Starting together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float time, Action callback) const;
};

namespace tween {

/// From `from` to `to`, handing each value to `set`.
template <class T, class Setter>
Tween Value(Owner target, T from, T to, float duration, Setter set) {
  return Tween(target, duration, {}, [=](float t) { set(t == 1 ? to : from + (to - from) * t); });
}

/// From what `get` gives when the tween first plays.
template <class T, class Getter, class Setter>
Tween To(Owner target, Getter get, Setter set, T to, float duration) {
  const auto from = std::make_shared<T>();
  return Tween(
      target, duration, [=] { *from = get(); },
      [=](float t) { set(t == 1 ? to : *from + (to - *from) * t); });
}

/// Calls `callback` after `seconds`.
Tween Delay(Owner target, float seconds, Action callback);

/// Kills the tweens of `target`, except those inside a sequence.
void KillAll(Owner target);

Tween Move(Ref<Node> node, Vec3 position, float duration);
Tween MoveX(Ref<Node> node, float x, float duration);
Tween LocalMove(Ref<Node> node, Vec3 position, float duration);
Tween Rotate(Ref<Node> node, Quat rotation, float duration);
Tween LocalRotate(Ref<Node> node, Quat rotation, float duration);
Tween Scale(Ref<Node> node, Vec3 scale, float duration);
inline Tween Scale(Ref<Node> node, float scale, float duration) {
  return Scale(node, Vec3(scale), duration);
}
Tween ScaleZ(Ref<Node> node, float z, float duration);

/// Jolts `vibrato` times a second, each time in about the opposite direction (give or take
/// `randomness` degrees), fading out to where it began.
Tween ShakePosition(Ref<Node> node, float duration, float strength, int vibrato = 10,
                    float randomness = 90);
/// Swings out by `punch` and back to where it began, `vibrato` times a second; `elasticity` (0 to
/// 1) is how far it swings to the other side.
Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
/// `degrees` are Euler angles.
Tween PunchRotation(Ref<Node> node, Vec3 degrees, float duration, int vibrato = 10,
                    float elasticity = 1);

}  // namespace tween

}  // namespace engine
