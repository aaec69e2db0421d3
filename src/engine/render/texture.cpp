/*
 * Keeps a texture's pixels in main memory until the graphics card needs them. A texture made with
 * a fill has a full array behind GetPixel and SetPixel, while Blank, and RenderTarget and Deferred
 * on top of it, leave that array empty. Pasted blocks wait in their own queue, which GetPixel
 * searches before the array.
 */
#include "engine/render/texture.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int kMaxSide = 8192;

/// Where a point lies among the pixels of a rectangle at the origin.
std::optional<size_t> IndexIn(IVec2 size, IVec2 point) {
  if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y) return std::nullopt;
  return size_t(point.y) * size_t(size.x) + size_t(point.x);
}

}  // namespace

// Sides are clamped to 1 and 8192 without an error, so the size may differ from the one asked for.
Texture::Texture(IVec2 size) : _size(glm::clamp(size, 1, kMaxSide)) {}

Texture::Texture(int width, int height, Color32 fill) : Texture(IVec2(width, height)) {
  _pixels.assign(Area(), fill);
}

TexturePtr Texture::Blank(int width, int height) {
  // make_shared cannot call the private constructor, so the texture is built here and moved in.
  return std::make_shared<Texture>(Texture(IVec2(width, height)));
}

TexturePtr Texture::RenderTarget(int width, int height) {
  auto texture = Blank(width, height);
  texture->_isRedrawable = true;
  return texture;
}

TexturePtr Texture::Deferred(int width, int height, std::function<std::vector<Color32>()> paint) {
  auto texture = RenderTarget(width, height);
  texture->_paint = std::move(paint);
  return texture;
}

Color32 Texture::GetPixel(int x, int y) const {
  // Newest first, since a later block covers an earlier one.
  for (auto block = _pasted.rbegin(); block != _pasted.rend(); ++block) {
    if (const auto at = IndexIn(block->size, IVec2(x, y) - block->origin))
      return block->pixels[*at];
  }
  const auto at = IndexIn(_size, {x, y});
  return at && !_pixels.empty() ? _pixels[*at] : ToColor32(kClear);
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (const auto at = IndexIn(_size, {x, y}); at && !_pixels.empty()) _pixels[*at] = color;
}

void Texture::Paste(Block block) {
  // The block's last pixel must lie in what is left beyond the origin. In a texture 8 wide, an
  // origin at 6 leaves 2: a width of 2 gives 1 and fits, 3 gives 2 and does not. An empty block
  // gives -1 and is refused.
  const bool fits = IndexIn(_size, block.origin) && IndexIn(_size - block.origin, block.size - 1);
  if (!fits || std::ssize(block.pixels) != int64_t{block.size.x} * block.size.y) {
    throw std::invalid_argument("the block does not fit its texture or its pixels");
  }
  _pasted.push_back(std::move(block));
}

}  // namespace engine
