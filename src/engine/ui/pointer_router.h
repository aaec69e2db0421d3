#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_listener.h"

namespace engine::detail {

/// Turns each frame's `Input` into calls on `PointerListener`s.
///
/// A click may put something else under the finger: another price, a popup, the screen behind one.
/// The rest of a double tap was not meant for that, so the place takes no press until the finger
/// has paused. A finger that stays down there meant it: its press begins once the pause is over.
class PointerRouter {
 public:
  void Route();

  /// The node whose listeners get a press on `hit`, which may be null.
  static Ref<Node> ReceiverOf(Ref<Node> hit);
  static bool TakesPresses(Ref<Node> receiver);
  /// Whether a press at `point` would be such a hurried one.
  bool Ignores(Vec2 point) const;

 private:
  /// One finger, from going down until it is lifted.
  struct Press {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
  };

  void Hover();
  void Begin(const Touch& touch);
  /// A finger that came down on a spot that takes no press yet.
  void Hold(const Touch& touch);
  void StartPress(const Touch& touch);
  static void Move(Press& press, Vec2 position);
  void End(const Press& press, Vec2 position, bool canceled);
  void IgnorePressesAround(Vec2 point);

  std::map<int, Press> _presses;
  std::set<int> _held;              ///< Fingers whose press waits for the pause.
  std::vector<Ref<Node>> _hovered;  ///< From the graphic under the pointer upward.
  std::optional<Vec2> _hoverPoint;
  Vec2 _ignoredPoint;
  double _ignoredUntil = 0;  ///< Host time.
};

}  // namespace engine::detail
