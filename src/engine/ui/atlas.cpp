/*
 * Packs pictures onto shared textures in rows called shelves, and gives back the space one whole
 * page at a time. A lookup that misses stores the picture, which reserves room on a page and
 * pastes the pixels. Each use stamps the entry and its page with the current frame, and `Trim`
 * goes by those stamps and the pixels shown to decide what to forget.
 */
#include "engine/ui/atlas.h"

#include <utility>

namespace engine::detail {
namespace {

constexpr int kShelfStep = 16;

constexpr float kSmallestSize = 16;
constexpr float kOversampledBelow = 96;
constexpr float kLadderStep = 1.41421356f;

// For positive values: 17 in steps of 16 gives 32.
int RoundedUp(int value, int step) { return (value + step - 1) / step * step; }

/// Repeats the edge pixels outward to fill `size`, so that filtering never picks up a neighbour.
std::vector<Color32> Padded(const Bitmap& bitmap, int padding, IVec2 size) {
  std::vector<Color32> padded;
  padded.reserve(size_t(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    // Rows above and below the picture clamp to its last and first row, and the right side also
    // fills what rounding added to the size.
    const Color32* row = &bitmap.At(0, Clamp(y - padding, 0, bitmap.size.y - 1));
    padded.insert(padded.end(), padding, row[0]);
    padded.insert(padded.end(), row, row + bitmap.size.x);
    padded.insert(padded.end(), size.x - padding - bitmap.size.x, row[bitmap.size.x - 1]);
  }
  return padded;
}

}  // namespace

// For 20 pixels the wanted size is about 28.3, and the ladder 16, 22.6, 32 stops at 32. For 100
// pixels, which get no extra detail, it stops at 128.
int Atlas::SizeFor(float pixels, int largest) {
  const float wanted = pixels < kOversampledBelow ? pixels * kLadderStep : pixels;
  float size = kSmallestSize;
  while (size < wanted && size < float(largest)) size *= kLadderStep;
  return std::min(RoundToInt(size), largest);
}

void Atlas::Trim(int64_t sparePixels) {
  ++_frame;
  // Taking the count also resets it for the new frame. With 1,000,000 spare and 500,000 shown, the
  // budget is 1,500,000.
  const int64_t budget = std::max(sparePixels, 3 * std::exchange(_pixelsShown, 0));
  int64_t held = 0;
  for (const Page& page : _pages) held += page.texture->Area();
  if (held <= budget) return;

  const auto idlest = std::ranges::min_element(_pages, {}, &Page::lastUse);
  // Entries point into their page, so they must go before it does. Their pictures are made again
  // on the next lookup.
  std::erase_if(_entries, [&](const auto& entry) { return entry.second.page == &*idlest; });
  _pages.erase(idlest);
}

const Patch& Atlas::Use(Entry& entry) {
  // Counts an entry's pixels once a frame, however often it is drawn. Frames start at 1 and stamps
  // at 0, so a new entry counts at once.
  if (entry.page && std::exchange(entry.lastUse, _frame) != _frame) {
    entry.page->lastUse = _frame;
    _pixelsShown += entry.pixels;
  }
  return entry.patch;
}

Atlas::Entry Atlas::Store(Bitmap bitmap) {
  Patch patch = bitmap.patch;
  if (bitmap.pixels.empty()) return {patch};

  if (bitmap.size.x > kPageSize.x / 2 || bitmap.size.y > kPageSize.y / 2) {
    Page& own = AddPage(bitmap.size);
    // The single shelf is already full, so no other picture lands on this texture.
    own.shelves = {{{bitmap.size.x, 0}, bitmap.size.y}};
    own.texture->Paste({{}, bitmap.size, std::move(bitmap.pixels)});
    patch.texture = own.texture;
    patch.uv = {{0, 0}, {1, 1}};
    return {patch, &own, bitmap.size.x * bitmap.size.y};
  }

  const bool hasMipmaps = _filter == Texture::Filter::Mipmapped;
  // Smaller mipmap levels blend pixels from farther apart, so they need a wider border.
  const int padding = hasMipmaps ? 6 : 1;
  const int step = hasMipmaps ? Texture::kMipCell : 1;
  const IVec2 size(RoundedUp(bitmap.size.x + 2 * padding, step),
                   RoundedUp(bitmap.size.y + 2 * padding, step));
  const auto [page, origin] = Reserve(size);
  patch.texture = page->texture;
  patch.texture->Paste({origin, size, Padded(bitmap, padding, size)});

  const Vec2 textureSize(patch.texture->Width(), patch.texture->Height());
  // Leaves the padding out of the visible area, though it counts toward the entry's pixels.
  patch.uv = {Vec2(origin + padding) / textureSize,
              Vec2(origin + padding + bitmap.size) / textureSize};
  return {patch, page, size.x * size.y};
}

std::pair<Atlas::Page*, IVec2> Atlas::Reserve(IVec2 size) {
  // The newest first, so that what is shown together shares a page, and so a draw call.
  for (auto page = _pages.rbegin(); page != _pages.rend(); ++page) {
    if (const auto origin = page->Reserve(size)) return {&*page, *origin};
  }
  Page& page = AddPage(kPageSize);
  return {&page, page.Reserve(size).value()};
}

// Pages live in a list because entries keep pointers to them, which must survive later additions.
Atlas::Page& Atlas::AddPage(IVec2 size) {
  _pages.push_back({Texture::Blank(size.x, size.y)});
  _pages.back().texture->filter = _filter;
  return _pages.back();
}

// A picture 20 high needs 32 and accepts shelves from 32 to 48, so low pictures don't waste tall
// shelves. Otherwise a new shelf opens above the last, or nothing is returned when the page is
// full.
std::optional<IVec2> Atlas::Page::Reserve(IVec2 size) {
  const int height = RoundedUp(size.y, kShelfStep);
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& other) {
    return other.height >= height && other.height <= height * 3 / 2 &&
           other.next.x + size.x <= texture->Width();
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (top + height > texture->Height()) return std::nullopt;
    shelf = shelves.insert(shelf, {{0, top}, height});
  }
  return std::exchange(shelf->next, shelf->next + IVec2(size.x, 0));
}

}  // namespace engine::detail
