#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine::detail {

/// What a node gets from the groups, clips and buttons at and above it.
struct Inherited {
  Rect clip;  ///< Pixels.
  float alpha = 1;
  bool grey = false;
  bool blocksRaycasts = true;
};

struct DrawItem {
  const Graphic* graphic = nullptr;
  const RectTransform* rect = nullptr;  ///< Null when the node has none.
  Inherited inherited;
};

/// The enabled graphics of all canvases as they stand now, from back to front. It must not outlive
/// a change to the scene.
class DrawList {
 public:
  DrawList();

  const std::vector<DrawItem>& Items() const { return _items; }
  Ref<Node> Raycast(Vec2 screenPoint) const;

 private:
  void Collect(const Node& node, Inherited inherited);

  std::vector<DrawItem> _items;
};

inline Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline bool HasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

}  // namespace engine::detail
