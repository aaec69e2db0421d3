#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Turns vertical drags and the wheel over its node into a position, in real time. The position
/// counts cells and grows as the finger moves up. The node needs a rectangle, and a graphic with
/// `raycastTarget` on it or below.
class Scroller : public Component, public PointerListener {
 public:
  struct Extent {
    int cellCount = 0;
    float cellSize = 100;  ///< Canvas units.
    float head = 0;        ///< Cells of room before the first one.
    float tail = 0;        ///< Cells of room after the last one.
  };

  bool draggable = true;       ///< Also for the wheel.
  bool snap = false;           ///< It comes to rest on a whole cell.
  float deceleration = 0.03f;  ///< The share of a fling's speed that is left after a second.
  float elasticity = 0.6f;     ///< How many cells a drag can stretch it beyond an end.
  Event<> onMoved;

  float Position() const { return _position; }
  /// A position at rest is brought inside the new extent.
  void SetExtent(const Extent& extent);

  // These end a drag, a fling or a scroll, and keep inside the extent.
  void JumpTo(float position);
  /// `onComplete` is dropped when something else moves the scroller first or it is disabled.
  void ScrollTo(float position, float duration, Ease ease, Action onComplete = {});
  bool IsScrolling() const { return _scroll.IsActive(); }

  bool TakesPresses() const override { return draggable; }
  bool TakesDrags() const override { return draggable; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  void Update() override;
  void OnDisable() override;

  void Coast(float seconds);
  void Settle();
  void Stop();
  void MoveTo(float position);
  float Inside(float position) const;
  float RestingPlace(float position) const;

  Extent _extent;
  float _position = 0;
  float _velocity = 0;  ///< Cells per second.
  bool _coasting = false;
  std::optional<int> _finger;
  float _pulledTo = 0;  ///< Where the finger would have it, were there no ends.
  float _lastFramePosition = 0;
  Tween _scroll;
  float _scrollTarget = 0;
};

}  // namespace engine
