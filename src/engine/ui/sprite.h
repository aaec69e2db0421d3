#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

namespace detail {
struct Patch;
}

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for an `Image`. SVG is rasterised when it is drawn, at the size it is drawn.
class Sprite {
 public:
  /// An SVG file of the asset folder, such as "icons/coin.svg". The same name gives the same
  /// sprite; a missing file throws `DataError`.
  static SpritePtr Load(const std::string& name);
  /// `border` (left, bottom, right, top, in the picture's units, which are canvas units) is the
  /// part that a sliced image does not stretch.
  static SpritePtr FromSvg(std::string svg, Vec4 border = {});
  static SpritePtr FromTexture(TexturePtr texture);

  Vec2 Size() const { return _size; }
  Vec4 Border() const { return _border; }
  /// Null for SVG.
  const TexturePtr& Pixels() const { return _texture; }
  /// The SVG from the shared atlas, fine enough to be drawn at `pixelsPerUnit`.
  const detail::Patch& Rasterised(float pixelsPerUnit, bool grey) const;

 private:
  std::string _svg;
  size_t _svgHash = 0;
  TexturePtr _texture;
  Vec2 _size;
  Vec4 _border;
};

}  // namespace engine
