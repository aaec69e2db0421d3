#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// RGBA pixels, not premultiplied; row 0 and v = 0 are at the bottom. It needs no graphics context
/// until it is first drawn.
class Texture {
 public:
  enum class Filter { Nearest, Linear, Mipmapped };
  enum class Wrap { Clamp, Repeat };

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;

  Texture(int width, int height, Color32 fill = {});
  /// A texture without pixels of its own, for a `Camera` to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  int Width() const;
  int Height() const;
  Color32 GetPixel(int x, int y) const;
  /// Points outside are ignored.
  void SetPixel(int x, int y, Color32 color);
  /// Copies a block, bottom row first.
  void SetPixels(IVec2 origin, IVec2 size, std::span<const Color32> pixels);
  /// Shows the changes made since the last upload.
  void Upload();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
