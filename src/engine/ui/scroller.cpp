/*
 * Drags, wheel notches and scripted scrolls all end in one position, which `MoveTo` stores and
 * announces. A drag sets the position while `Update` measures its speed; the release hands that
 * speed to `Coast`, which runs each frame until `Settle` picks a resting place and scrolls there.
 * `Stop` clears finger, fling and tween before a drag, jump or scroll begins, so that no two of
 * them move the position at once.
 */
#include "engine/ui/scroller.h"

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kSettleSpeed = 1.5f;  ///< Cells per second below which a fling ends.
constexpr float kSettleSeconds = 0.3f;
/// Seconds of its remaining speed that count toward the place where a fling ends.
constexpr float kFollowThrough = 0.2f;
/// Per second: how fast the measured speed follows the finger, and a fling dies beyond an end.
constexpr float kSpeedResponse = 25;
constexpr float kBrake = 30;

}  // namespace

void Scroller::SetExtent(const Extent& extent) {
  _extent = extent;
  if (!_finger && !_coasting && !_scroll) MoveTo(Inside(_position));
}

void Scroller::JumpTo(float position) {
  Stop();
  MoveTo(Inside(position));
}

void Scroller::ScrollTo(float position, float duration, Ease ease, Action onComplete) {
  Stop();
  _scrollTarget = Inside(position);
  _scroll = tween::Value(this, _position, _scrollTarget, duration, [this](float at) { MoveTo(at); })
                .SetEase(ease)
                .SetUnscaled()
                .OnComplete(std::move(onComplete));
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  if (!draggable || _finger) return;
  Stop();
  _finger = event.pointerId;
  _pulledTo = _lastFramePosition = _position;
}

void Scroller::OnDrag(const PointerEvent& event) {
  if (!draggable || _finger != event.pointerId) return;
  const float pixelsPerCell = _extent.cellSize * node->WorldScale().y;
  if (pixelsPerCell <= 0) return;
  _pulledTo += event.delta.y / pixelsPerCell;

  const float inside = Inside(_pulledTo);
  const float beyond = _pulledTo - inside;
  // The stretch nears `elasticity` but does not reach it: with 0.6, a pull of one cell too far
  // shows as 0.3, and of three cells as 0.45.
  MoveTo(beyond == 0 ? inside : inside + elasticity * beyond / (std::abs(beyond) + 1));
}

void Scroller::OnEndDrag(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  _finger.reset();
  _coasting = true;
}

void Scroller::OnWheel(float notches) {
  if (!draggable || _finger) return;
  // Notches during a scroll count from its target: two quick ones of 1 from position 5 lead to 3,
  // wherever the first has got to.
  const float from = _scroll ? _scrollTarget : _position;
  ScrollTo(from - notches, kSettleSeconds, Ease::OutCubic, [this] { Settle(); });
}

void Scroller::Update() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (_coasting) Coast(seconds);
  if (!_finger) return;
  const float speed = (_position - std::exchange(_lastFramePosition, _position)) / seconds;
  // A finger held still pulls the speed towards 0, so a release after a pause does not fling. At
  // 60 frames a second, each frame closes about 42% of the gap.
  _velocity = Lerp(_velocity, speed, kSpeedResponse * seconds);
}

void Scroller::OnDisable() { JumpTo(RestingPlace(_position)); }

void Scroller::Coast(float seconds) {
  const bool beyondAnEnd = Inside(_position) != _position;
  _velocity *= beyondAnEnd ? std::exp(-kBrake * seconds) : std::pow(deceleration, seconds);
  if (std::abs(_velocity) < kSettleSpeed) return Settle();

  const float next = _position + _velocity * seconds;
  MoveTo(Clamp(next, Inside(next) - elasticity, Inside(next) + elasticity));
}

void Scroller::Settle() {
  // Worked out before `Stop` clears the speed: at 1.4 cells per second, the place is sought 0.28
  // cells ahead.
  const float place = RestingPlace(_position + _velocity * kFollowThrough);
  Stop();
  if (place != _position) ScrollTo(place, kSettleSeconds, Ease::OutCubic);
}

void Scroller::Stop() {
  _scroll.Kill();
  _finger.reset();
  _coasting = false;
  _velocity = 0;
}

void Scroller::MoveTo(float position) {
  // Listeners hear only of real changes, and `Position()` already gives the new value by then.
  if (std::exchange(_position, position) != position) onMoved.Raise();
}

float Scroller::Inside(float position) const {
  return Clamp(position, -_extent.head, float(std::max(_extent.cellCount - 1, 0)) + _extent.tail);
}

float Scroller::RestingPlace(float position) const {
  if (!snap) return Inside(position);
  return float(Clamp(RoundToInt(position), 0, std::max(_extent.cellCount - 1, 0)));
}

}  // namespace engine
