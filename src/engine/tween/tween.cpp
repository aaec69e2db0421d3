/*
 * Builds animations as shared states that the tween player owns, while the handles given to
 * callers hold weak references. A setter locks its reference, changes the state and returns a copy
 * of the handle, so calls chain and do nothing once the state is gone. Sequences are states
 * without an `apply` function: they keep a sorted list of steps and take nested tweens away from
 * the player. The node helpers at the end reduce to a getter, a setter and a start value that is
 * read when the tween first plays, not when it is created.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_player.h"

namespace engine {

using detail::TweenState;

namespace {

// Kills its tween whenever the enclosing scope ends. After a normal finish this changes nothing,
// because a state that has ended runs no kill callback again.
class KillOnExit {
 public:
  explicit KillOnExit(Tween tween) : _tween(std::move(tween)) {}
  KillOnExit(const KillOnExit&) = delete;
  KillOnExit& operator=(const KillOnExit&) = delete;
  ~KillOnExit() { _tween.Kill(); }

 private:
  Tween _tween;
};

// Takes the handle by value so that the coroutine frame holds it for the whole wait. Destroying
// the suspended frame runs the guard, which is how an abandoned wait kills the tween.
Task<> AwaitEnd(Tween tween) {
  const KillOnExit guard(tween);
  co_await Until([&tween] { return !tween.IsActive(); });
}

template <class Field, class Value>
void Assign(const std::weak_ptr<TweenState>& handle, Field TweenState::*field, Value value) {
  if (const auto state = handle.lock()) (*state).*field = std::move(value);
}

void AddStep(TweenState& sequence, TweenState::Step step) {
  const double end = step.start + (step.tween ? step.tween->TotalDuration() : 0);
  sequence.duration = std::max(sequence.duration, end);
  const auto after =
      std::ranges::upper_bound(sequence.steps, step.start, {}, &TweenState::Step::start);
  sequence.steps.insert(after, std::move(step));
}

// Turns the tween's delay into part of its start: time 1 and delay 0.5 give a step at 1.5. The
// delay is read only here, so set it before nesting. A tween that already belongs to a sequence is
// ignored.
void Nest(TweenState& sequence, double time, const std::shared_ptr<TweenState>& tween) {
  if (!tween || tween->nested) return;
  // An infinite length would make the sequence's own duration infinite, and nothing could be
  // appended after it.
  if (tween->loops == kForever) {
    Log::Error("[Sequence] An endless tween cannot be nested; it plays once.");
    tween->loops = 1;
  }
  // The flag makes the player skip and then drop the tween. From there on the step's shared
  // pointer keeps it alive.
  tween->nested = true;
  AddStep(sequence, {.start = time + tween->delay, .tween = tween});
}

}  // namespace

// The player holds the owning pointer, so a tween plays on even if the caller discards the handle.
Tween::Tween(Owner target, float duration, Action begin, std::function<void(float)> apply) {
  const auto state = detail::TweenPlayer::Get().Add();
  state->target = target;
  state->duration = std::max(0.0f, duration);
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  _state = state;
}

Tween Tween::SetEase(Ease ease) const {
  Assign(_state, &TweenState::ease, ease);
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  Assign(_state, &TweenState::curve, std::move(curve));
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Assign(_state, &TweenState::delay, std::max(0.0f, seconds));
  return *this;
}

// Any negative count means endless, and 0 is raised to 1.
Tween Tween::SetLoops(int count, LoopType type) const {
  Assign(_state, &TweenState::loops, count < 0 ? kForever : std::max(1, count));
  Assign(_state, &TweenState::loopType, type);
  return *this;
}

Tween Tween::SetTimeBase(TimeBase base) const {
  Assign(_state, &TweenState::base, base);
  return *this;
}

Tween Tween::SetOwner(Owner owner) const {
  Assign(_state, &TweenState::owner, owner);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  Assign(_state, &TweenState::onComplete, std::move(callback));
  return *this;
}

Tween Tween::OnKill(Action callback) const {
  Assign(_state, &TweenState::onKill, std::move(callback));
  return *this;
}

// Locking alone is not enough, since an ended state stays in the player until its next update
// clears it out.
bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsLive();
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) state->Kill();
}

Task<> Tween::Finished() const { return AwaitEnd(*this); }

// The empty `apply` is what marks the state as a sequence. Its duration starts at 0 and grows with
// each step.
Sequence::Sequence(Owner target) : Tween(target, 0, {}, {}) {}

// The empty interval moves the append point to the current end, and `Join` then places the tween
// there. After a tween of 2 seconds joined by one of 3, the next append starts at 3.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto state = _state.lock()) Nest(*state, state->lastAppendStart, tween._state.lock());
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (const auto state = _state.lock()) Nest(*state, time, tween._state.lock());
  return *this;
}

// The append point becomes the start of the pause, so a tween joined next runs during the pause,
// not after it.
Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto state = _state.lock()) {
    state->lastAppendStart = state->duration;
    state->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  if (const auto state = _state.lock()) {
    state->lastAppendStart = state->duration;
    AddStep(*state, {.start = state->duration, .callback = std::move(callback)});
  }
  return *this;
}

// Leaves the append point alone, but a time beyond the end still lengthens the sequence.
Sequence Sequence::InsertCallback(float time, Action callback) const {
  if (const auto state = _state.lock()) {
    AddStep(*state, {.start = time, .callback = std::move(callback)});
  }
  return *this;
}

namespace tween {

namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween Vector(Ref<Node> node, Getter get, Setter set, Vec3 to, float duration) {
  return To(
      node, [=] { return (*node.*get)(); }, [=](Vec3 value) { (*node.*set)(value); }, to, duration);
}

// Reads the whole vector again for each value and replaces one component, so other changes to the
// remaining axes survive while this tween runs.
Tween Axis(Ref<Node> node, Getter get, Setter set, int axis, float to, float duration) {
  const auto setAxis = [=](float value) {
    Vec3 vector = (*node.*get)();
    vector[axis] = value;
    (*node.*set)(vector);
  };
  return To(
      node, [=] { return (*node.*get)()[axis]; }, setAxis, to, duration);
}

/// Plays `apply` with the value that `get` gave at the start.
template <class T, class Apply>
Tween FromStart(Ref<Node> node, T (Node::*get)() const, float duration, Apply apply) {
  // Shared because the two lambdas are stored as separate copies: one writes the start value, the
  // other reads it.
  const auto start = std::make_shared<T>();
  return Tween(
      node, duration, [=] { *start = (*node.*get)(); }, [=](float t) { apply(*start, t); });
}

/// Not clamped, so that an ease can overshoot.
Quat Turn(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

/// Offsets that are visited one after the other, from none back to none.
class Swings {
 public:
  // Makes `count` swings between `count + 1` offsets. Half a second at 10 a second gives 5 swings,
  // with the offsets between the two zeros weighted 1, 0.8, 0.6 and 0.4. At least 2 swings are
  // needed for one offset that isn't zero.
  template <class OffsetOf>
  Swings(float duration, int vibrato, OffsetOf offsetOf) {
    const int count = Clamp(TruncateToInt(duration * static_cast<float>(vibrato)), 2, 1000);
    _offsets.emplace_back(0);
    for (int i = 0; i < count - 1; ++i) {
      _offsets.push_back(offsetOf(i) * (1 - static_cast<float>(i) / static_cast<float>(count)));
    }
    _offsets.emplace_back(0);
  }

  // With 5 swings, 0.5 scales to 2.5: halfway from offset 2 to offset 3, eased to 0.75. At 1 the
  // index is held at 4, so the result is the final zero and the read stays in bounds.
  Vec3 At(float t) const {
    const int last = static_cast<int>(_offsets.size()) - 1;
    const float scaled = Clamp01(t) * static_cast<float>(last);
    const int index = std::min(static_cast<int>(scaled), last - 1);
    return Lerp(_offsets[index], _offsets[index + 1],
                Evaluate(Ease::OutQuad, scaled - static_cast<float>(index)));
  }

 private:
  std::vector<Vec3> _offsets;
};

Swings PunchSwings(Vec3 punch, float duration, int vibrato, float elasticity) {
  return {duration, vibrato, [&](int i) { return i % 2 == 0 ? punch : -punch * elasticity; }};
}

}  // namespace

// A sequence of nothing but a pause, so the callback is its completion and does not run if the
// tween is killed first.
Tween Delay(Owner target, float seconds, Action callback) {
  return Sequence(target).AppendInterval(seconds).OnComplete(std::move(callback));
}

void KillAll(Owner target) { detail::TweenPlayer::Get().KillAll(target); }

Tween Move(Ref<Node> node, Vec3 position, float duration) {
  return Vector(node, &Node::Position, &Node::SetPosition, position, duration);
}

Tween MoveX(Ref<Node> node, float x, float duration) {
  return Axis(node, &Node::Position, &Node::SetPosition, 0, x, duration);
}

Tween LocalMove(Ref<Node> node, Vec3 position, float duration) {
  return Vector(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween Rotate(Ref<Node> node, Quat rotation, float duration) {
  return FromStart(node, &Node::Rotation, duration,
                   [=](Quat start, float t) { node->SetRotation(Turn(start, rotation, t)); });
}

Tween LocalRotate(Ref<Node> node, Quat rotation, float duration) {
  return FromStart(node, &Node::LocalRotation, duration,
                   [=](Quat start, float t) { node->SetLocalRotation(Turn(start, rotation, t)); });
}

Tween Scale(Ref<Node> node, Vec3 scale, float duration) {
  return Vector(node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Tween ScaleZ(Ref<Node> node, float z, float duration) {
  return Axis(node, &Node::LocalScale, &Node::SetLocalScale, 2, z, duration);
}

// All offsets are drawn here, at creation, so each loop repeats the same shake. The heading
// carries over from one offset to the next: from 30 degrees with a randomness of 90, the next lies
// between 120 and 300.
Tween ShakePosition(Ref<Node> node, float duration, float strength, int vibrato, float randomness) {
  float heading = Random().Range(0.0f, 360.0f);
  const Swings swings(duration, vibrato, [&](int) {
    heading += 180 + Random().Range(-randomness, randomness);
    return Euler(0, Random().Range(-randomness, randomness), heading) * kRight * strength;
  });
  return FromStart(node, &Node::LocalPosition, duration,
                   [=](Vec3 start, float t) { node->SetLocalPosition(start + swings.At(t)); })
      .SetEase(Ease::Linear);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
  const Swings swings = PunchSwings(punch, duration, vibrato, elasticity);
  // The tween itself must run linearly because `Swings::At` eases every swing. The default ease
  // would also rush the early swings and stretch the late ones.
  return FromStart(node, &Node::LocalScale, duration,
                   [=](Vec3 start, float t) { node->SetLocalScale(start + swings.At(t)); })
      .SetEase(Ease::Linear);
}

// Blends the swings as Euler angles and only then makes a rotation, which is multiplied on the
// right and so turns about the node's own starting axes.
Tween PunchRotation(Ref<Node> node, Vec3 degrees, float duration, int vibrato, float elasticity) {
  const Swings swings = PunchSwings(degrees, duration, vibrato, elasticity);
  return FromStart(
             node, &Node::LocalRotation, duration,
             [=](Quat start, float t) { node->SetLocalRotation(start * Euler(swings.At(t))); })
      .SetEase(Ease::Linear);
}

}  // namespace tween

}  // namespace engine
