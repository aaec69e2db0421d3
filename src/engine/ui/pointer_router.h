#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_listener.h"

namespace engine::detail {

/// Turns each frame's `Input` into calls on `PointerListener`s.
class PointerRouter {
 public:
  void Route();

  /// The node whose listeners get a press on `hit`, which may be null.
  static Ref<Node> ReceiverOf(Ref<Node> hit);
  static bool TakesPresses(Ref<Node> receiver);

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
  static void Move(Press& press, Vec2 position);
  static void End(const Press& press, Vec2 position, bool canceled);

  std::map<int, Press> _presses;
  std::vector<Ref<Node>> _hovered;  ///< From the graphic under the pointer upward.
  std::optional<Vec2> _hoverPoint;
};

}  // namespace engine::detail
