#pragma once

#include <span>

#include "engine/ui/batcher.h"
#include "engine/ui/draw_list.h"

namespace engine::detail {

/// Collects what the graphics draw into an `Overlay`.
class CanvasPainter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv = {};
    Color color = kWhite;
  };

  const Overlay& Paint(const DrawList& list);

  // For the graphic whose turn it is. Points are in its node's space unless said otherwise, and
  // colours are greyed and faded as the nodes above it ask.

  /// Pixels per unit along the node's two axes.
  Vec2 Scale() const;
  bool IsGrey() const { return _inherited.grey; }

  void Quad(const Rect& area, Color color, const TexturePtr& texture = {}, const Rect& uv = {});
  /// A convex polygon, or any other whose corners can all be seen from the first.
  void Fan(std::span<const Corner> corners, const TexturePtr& texture);
  void ScreenFan(std::span<const Corner> corners, const TexturePtr& texture);

 private:
  void Emit(std::span<const Corner> corners, const TexturePtr& texture, const Mat4& toScreen);
  bool CoversScreen(std::span<const Overlay::Vertex> corners) const;

  Batcher _batcher;
  bool _hidesScene = false;
  std::vector<Overlay::Vertex> _corners;
  Mat4 _toScreen;
  Inherited _inherited;
};

constexpr Color Greyed(Color color) {
  const float brightness = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
  return {brightness, brightness, brightness, color.a};
}

}  // namespace engine::detail
