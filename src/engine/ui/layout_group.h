#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps its node's active children in rows, each child at its own size and each row centred.
class LayoutGroup : public Component {
 public:
  int columns = 0;  ///< Children per row; 0 puts all in one row.
  Vec2 spacing;
  Vec2 alignment{0.5f};  ///< Where the block of rows sits in the rectangle, like an anchor.

  /// Runs by itself in every frame.
  void Arrange();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
