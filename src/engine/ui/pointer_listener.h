#pragma once

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       ///< Pixels from the bottom left.
  Vec2 delta;          ///< Pixels since the last event.
  Vec2 pressPosition;  ///< Where the pointer went down.
};

/// A second base of components that take the pointer. A press goes to the listeners of the nearest
/// node at or above the graphic that was hit, and its drag and release follow it there.
class PointerListener {
 public:
  /// False keeps the node out of `Canvases::Targets`; it swallows a press all the same.
  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// In place of the release when the system takes the touch away, as a pause does.
  virtual void OnPointerCancel(const PointerEvent& event) { OnPointerUp(event); }
  /// Released over the node that was pressed, and no other node took the drag.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// A drag goes to the nearest node, from the pressed one up, with a listener that takes drags.
  /// The pressed node gets every move. One above it takes over only after more than a jitter, and
  /// the pressed node is then released without a click.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// A drag ended over this node, which takes drags itself.
  virtual void OnDrop(const PointerEvent&) {}

  // These go to every listener at or above the graphic under the pointer.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~PointerListener() = default;
};

}  // namespace engine
