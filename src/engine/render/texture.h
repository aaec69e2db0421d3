#pragma once

#include <functional>
#include <memory>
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

  /// Pixels for a rectangle of a texture, bottom row first.
  struct Block {
    IVec2 origin;
    IVec2 size;
    std::vector<Color32> pixels;
  };

  /// Mipmaps are made of squares with this side.
  static constexpr int kMipCell = 8;

  Filter filter = Filter::Linear;  ///< Mipmaps must be asked for before it is first drawn.
  Wrap wrap = Wrap::Clamp;

  Texture(int width, int height, Color32 fill = {});

  // These keep no pixels of their own, and so take half the memory.

  /// For a `Camera` to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
  /// To be filled with `Paste`.
  static std::shared_ptr<Texture> Blank(int width, int height);
  /// `paint` gives the pixels, bottom row first, when it is first drawn, and again if it was out
  /// of use for so long that its memory went to others.
  static std::shared_ptr<Texture> Deferred(int width, int height,
                                           std::function<std::vector<Color32>()> paint);

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  int64_t Area() const { return int64_t{_size.x} * _size.y; }
  /// Transparent outside, and where only the graphics card has the pixels.
  Color32 GetPixel(int x, int y) const;
  /// Points outside are ignored.
  void SetPixel(int x, int y, Color32 color);
  /// Shows the changes made by `SetPixel`.
  void Upload() { _isUnsent = !_pixels.empty(); }
  /// Holds the block only until the texture is drawn. With mipmaps it must cover whole cells.
  void Paste(Block block);

 private:
  friend class detail::GpuStore;

  explicit Texture(IVec2 size);

  IVec2 _size;
  std::vector<Color32> _pixels;
  bool _isUnsent = false;
  std::vector<Block> _pasted;
  std::function<std::vector<Color32>()> _paint;
  bool _isRedrawable = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
