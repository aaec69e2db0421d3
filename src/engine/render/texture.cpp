#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int kMaxSide = 8192;

}  // namespace

Texture::Texture(IVec2 size) : _size(glm::clamp(size, 1, kMaxSide)) {}

Texture::Texture(int width, int height, Color32 fill) : Texture(IVec2(width, height)) {
  _fill = fill;
  _pixels.reserve(IndexOf(0, _size.y));
}

TexturePtr Texture::RenderTarget(int width, int height) {
  return std::make_shared<Texture>(Texture(IVec2(width, height)));
}

TexturePtr Texture::Deferred(int width, int height, std::function<std::vector<Color32>()> paint) {
  auto texture = RenderTarget(width, height);
  texture->_paint = std::move(paint);
  return texture;
}

bool Texture::Contains(int x, int y) const {
  return x >= 0 && y >= 0 && x < _size.x && y < _size.y;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return ToColor32(kClear);
  return IndexOf(x, y) < _pixels.size() ? _pixels[IndexOf(x, y)] : _fill;
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (!Contains(x, y)) return;
  if (IndexOf(x, y) >= _pixels.size()) _pixels.resize(IndexOf(0, y + 1), _fill);
  _pixels[IndexOf(x, y)] = color;
  _changed.Include({y, y + 1});
}

void Texture::SetPixels(IVec2 origin, IVec2 size, std::span<const Color32> pixels) {
  if (size.x <= 0 || size.y <= 0) return;
  if (pixels.size() < size_t(size.x) * size_t(size.y)) {
    throw std::invalid_argument("too few pixels for the block");
  }
  auto pixel = pixels.begin();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) SetPixel(origin.x + x, origin.y + y, *pixel++);
  }
}

void Texture::Upload() { _unsent.Include(std::exchange(_changed, {})); }

}  // namespace engine
