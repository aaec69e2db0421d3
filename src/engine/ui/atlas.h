#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine::detail {

/// A picture's place in an atlas, and what is known about it.
struct Patch {
  TexturePtr texture;  ///< None for an empty picture.
  Rect uv;
  Rect frame;                     ///< A glyph's box around its pen position, in font sizes.
  std::optional<Color32> middle;  ///< The one colour of all that lies inside a sprite's border.
};

/// A picture on its way into an atlas.
struct Bitmap {
  IVec2 size;
  std::vector<Color32> pixels;  ///< Bottom row first.
  Patch patch = {};             ///< The atlas fills in `texture` and `uv`.

  Color32& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Color32& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
};

/// Pictures that are made on first use and packed onto a few textures.
class Atlas {
 public:
  struct Key {
    uint64_t source = 0;
    int size = 0;
    int variant = 0;

    auto operator<=>(const Key&) const = default;
  };

  explicit Atlas(Texture::Filter filter = Texture::Filter::Linear) : _filter(filter) {}

  /// The size at which to make a picture that is drawn `pixels` long. Small pictures get spare
  /// detail, so that they are crisp at any offset, and the sizes form a coarse ladder, so that an
  /// animation needs few of them.
  static int SizeFor(float pixels, int largest);

  /// Good until the next `DropIfOverfull`.
  template <class Make>
  const Patch& Get(const Key& key, Make make) {
    const auto found = _patches.find(key);
    return found != _patches.end() ? found->second : _patches[key] = Store(make());
  }

  /// Between frames: forgets everything once far more has piled up than a frame needs.
  void DropIfOverfull();
  void Upload();

 private:
  struct Shelf {
    TexturePtr page;
    IVec2 next;
    int height = 0;
  };

  Patch Store(const Bitmap& bitmap);
  std::pair<TexturePtr, IVec2> Reserve(IVec2 size);
  TexturePtr NewTexture(IVec2 size);

  Texture::Filter _filter;
  std::map<Key, Patch> _patches;
  std::vector<Shelf> _shelves;
  std::vector<TexturePtr> _changed;
  int64_t _pixelsHeld = 0;
  int64_t _pixelsOfOneFrame = 0;  ///< What the first frame after a drop took.
};

}  // namespace engine::detail
