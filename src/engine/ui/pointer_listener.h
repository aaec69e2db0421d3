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
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the node that was pressed, and no other node took the drag.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// A drag goes to the nearest node, from the pressed one up, with a listener that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// A drag ended over this node.
  virtual void OnDrop(const PointerEvent&) {}

  // These go to every listener at or above the graphic under the pointer.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~PointerListener() = default;
};

}  // namespace engine
