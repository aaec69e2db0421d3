#pragma once

#include <list>
#include <map>
#include <optional>
#include <tuple>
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

    bool operator<(const Key& other) const {
      return std::tie(source, size, variant) < std::tie(other.source, other.size, other.variant);
    }
  };

  /// A larger page would hold up the frame that makes it, a smaller one split more draw calls.
  static constexpr IVec2 kPageSize{1024, 512};

  explicit Atlas(Texture::Filter filter = Texture::Filter::Linear) : _filter(filter) {}

  /// The size at which to make a picture that is drawn `pixels` long. Small pictures get spare
  /// detail, so that they are crisp at any offset, and the sizes form a coarse ladder, so that an
  /// animation needs few of them.
  static int SizeFor(float pixels, int largest);

  /// Good until the next `Trim`.
  template <class Make>
  const Patch& Get(const Key& key, Make make) {
    auto entry = _entries.find(key);
    if (entry == _entries.end()) entry = _entries.emplace(key, Store(make())).first;
    return Use(entry->second);
  }

  /// Between frames: forgets the page that has been idle longest, when more than `sparePixels` are
  /// held and that is far more than the last frame showed.
  void Trim(int64_t sparePixels);

 private:
  struct Shelf {
    IVec2 next;
    int height = 0;
  };
  struct Page {
    TexturePtr texture;
    std::vector<Shelf> shelves = {};
    uint64_t lastUse = 0;  ///< A frame.

    std::optional<IVec2> Reserve(IVec2 size);
  };
  struct Entry {
    Patch patch;
    Page* page = nullptr;  ///< None for an empty picture.
    int pixels = 0;
    uint64_t lastUse = 0;
  };

  const Patch& Use(Entry& entry);
  Entry Store(Bitmap bitmap);
  std::pair<Page*, IVec2> Reserve(IVec2 size);
  Page& AddPage(IVec2 size);

  Texture::Filter _filter;
  std::map<Key, Entry> _entries;
  std::list<Page> _pages;
  uint64_t _frame = 1;
  int64_t _pixelsShown = 0;  ///< In this frame.
};

}  // namespace engine::detail
