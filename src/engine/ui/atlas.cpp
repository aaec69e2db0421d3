#include "engine/ui/atlas.h"

namespace engine::detail {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestShared = kPageSize / 2;
constexpr int kShelfStep = 16;
constexpr int64_t kPixelBudget = int64_t{8} * kPageSize * kPageSize;

constexpr float kSmallestSize = 16;
constexpr float kOversampledBelow = 96;
constexpr float kLadderStep = 1.41421356f;

/// Repeats the edge pixels outward, so that filtering never picks up a neighbour.
Bitmap Padded(const Bitmap& bitmap, int padding) {
  Bitmap padded{bitmap.size + 2 * padding, {}};
  padded.pixels.reserve(size_t(padded.size.x) * padded.size.y);
  for (int y = -padding; y < bitmap.size.y + padding; ++y) {
    for (int x = -padding; x < bitmap.size.x + padding; ++x) {
      padded.pixels.push_back(
          bitmap.At(Clamp(x, 0, bitmap.size.x - 1), Clamp(y, 0, bitmap.size.y - 1)));
    }
  }
  return padded;
}

}  // namespace

int Atlas::SizeFor(float pixels, int largest) {
  const float wanted = pixels < kOversampledBelow ? pixels * kLadderStep : pixels;
  float size = kSmallestSize;
  while (size < wanted && size < float(largest)) size *= kLadderStep;
  return std::min(RoundToInt(size), largest);
}

Patch Atlas::Store(const Bitmap& bitmap) {
  Patch patch = bitmap.patch;
  if (bitmap.pixels.empty()) return patch;

  const int padding = _filter == Texture::Filter::Mipmapped ? 6 : 1;
  const Bitmap padded = Padded(bitmap, padding);
  const auto [texture, origin] = Reserve(padded.size);
  texture->SetPixels(origin, padded.size, padded.pixels);
  if (std::ranges::count(_changed, texture) == 0) _changed.push_back(texture);

  const Vec2 textureSize(texture->Width(), texture->Height());
  patch.texture = texture;
  patch.uv = {Vec2(origin + padding) / textureSize,
              Vec2(origin + padding + bitmap.size) / textureSize};
  return patch;
}

std::pair<TexturePtr, IVec2> Atlas::Reserve(IVec2 size) {
  if (std::max(size.x, size.y) > kLargestShared) return {NewTexture(size), {}};

  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& other) {
    return other.height >= height && other.height <= height * 3 / 2 &&
           other.next.x + size.x <= kPageSize;
  });
  if (shelf == _shelves.end()) {
    const int top = _shelves.empty() ? kPageSize : _shelves.back().next.y + _shelves.back().height;
    _shelves.push_back(top + height <= kPageSize ? Shelf{_shelves.back().page, {0, top}, height}
                                                 : Shelf{NewTexture(IVec2(kPageSize)), {}, height});
    shelf = _shelves.end() - 1;
  }
  const IVec2 origin = shelf->next;
  shelf->next.x += size.x;
  return {shelf->page, origin};
}

TexturePtr Atlas::NewTexture(IVec2 size) {
  auto texture = std::make_shared<Texture>(size.x, size.y, Color32{.a = 0});
  texture->filter = _filter;
  _pixelsHeld += int64_t{size.x} * size.y;
  return texture;
}

void Atlas::DropIfOverfull() {
  if (_pixelsOfOneFrame == 0) _pixelsOfOneFrame = _pixelsHeld;
  if (_pixelsHeld > std::max(kPixelBudget, 2 * _pixelsOfOneFrame)) *this = Atlas(_filter);
}

void Atlas::Upload() {
  for (const TexturePtr& texture : _changed) texture->Upload();
  _changed.clear();
}

}  // namespace engine::detail
