#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace detail {
class CanvasPainter;
}

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// It stops the pointer, even when transparent, and hands it to the nearest `PointerListener` on
  /// its node or above.
  bool raycastTarget = false;

  Ref<RectTransform> Rect() const { return node->Get<RectTransform>(); }

 private:
  friend class detail::CanvasPainter;

  /// `area` is the node's local rectangle.
  virtual void Paint(detail::CanvasPainter& painter, const engine::Rect& area) const = 0;
};

}  // namespace engine
