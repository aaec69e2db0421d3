#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

namespace detail {
class GpuStore;
}

/// RGBA pixels, not premultiplied; row 0 and v = 0 are at the bottom. It needs no graphics context
/// until it is first drawn.
class Texture {
 public:
  enum class Filter { Nearest, Linear, Mipmapped };
  enum class Wrap { Clamp, Repeat };

  Filter filter = Filter::Linear;  ///< Mipmaps must be asked for before it is first drawn.
  Wrap wrap = Wrap::Clamp;

  Texture(int width, int height, Color32 fill = {});
  /// A texture without pixels of its own, for a `Camera` to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
  /// A texture without pixels of its own: `paint` gives them, bottom row first, when it is first
  /// drawn, if ever.
  static std::shared_ptr<Texture> Deferred(int width, int height,
                                           std::function<std::vector<Color32>()> paint);

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  /// Transparent outside.
  Color32 GetPixel(int x, int y) const;
  /// Points outside are ignored.
  void SetPixel(int x, int y, Color32 color);
  /// Copies a block, bottom row first.
  void SetPixels(IVec2 origin, IVec2 size, std::span<const Color32> pixels);
  /// Shows the changes made since the last upload.
  void Upload();

 private:
  friend class detail::GpuStore;

  struct Rows {
    int begin = INT32_MAX;
    int end = 0;

    void Include(Rows other) { *this = {std::min(begin, other.begin), std::max(end, other.end)}; }
  };

  explicit Texture(IVec2 size);
  bool Contains(int x, int y) const;
  size_t IndexOf(int x, int y) const { return size_t(y) * size_t(_size.x) + size_t(x); }

  IVec2 _size;
  Color32 _fill = ToColor32(kClear);
  /// Up to the highest row written, so that a half-empty atlas takes half the memory.
  std::vector<Color32> _pixels;
  std::function<std::vector<Color32>()> _paint;
  Rows _changed;  ///< Since `Upload`.
  Rows _unsent;   ///< Uploaded since the texture was last drawn.
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
