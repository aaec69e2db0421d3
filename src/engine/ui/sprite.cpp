#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <array>
#include <charconv>
#include <unordered_map>

#include "engine/core/app_local.h"
#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/storage/data_value.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/sdl_surface.h"

namespace engine {
namespace {

using detail::Bitmap;

constexpr int kLargestRaster = 1448;
constexpr float kLargestSvg = 1e5f;

struct LoadedSprites {
  std::unordered_map<std::string, SpritePtr> byName;
};

/// The number at `index` in an attribute of `tag`, or 0.
float NumberIn(std::string_view tag, std::string_view attribute, int index) {
  const std::string key = std::string(attribute) + '=';
  size_t at = tag.find(key, 1);
  while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(key, at + 1);
  if (at == std::string_view::npos) return 0;

  float number = 0;
  at += key.size();
  for (int skipped = 0; skipped <= index; ++skipped) {
    at = std::min(tag.find_first_not_of("\"', ", at), tag.size());
    number = 0;
    at = size_t(std::from_chars(tag.data() + at, tag.data() + tag.size(), number).ptr - tag.data());
  }
  return number;
}

/// Zero when the text is no SVG of a sensible size.
Vec2 SvgSize(std::string_view svg) {
  const size_t start = std::min(svg.find("<svg"), svg.size());
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  for (const Vec2& size : {Vec2(NumberIn(tag, "width", 0), NumberIn(tag, "height", 0)),
                           Vec2(NumberIn(tag, "viewBox", 2), NumberIn(tag, "viewBox", 3))}) {
    if (size.x >= 1 && size.y >= 1 && size.x < kLargestSvg && size.y < kLargestSvg) return size;
  }
  return {};
}

/// The rasteriser rounds sizes up, which can leave an empty column or row at the right or bottom.
Bitmap Cropped(const Bitmap& bitmap, IVec2 size) {
  Bitmap cropped{glm::min(size, bitmap.size), {}};
  for (int y = bitmap.size.y - cropped.size.y; y < bitmap.size.y; ++y) {
    const Color32* row = &bitmap.At(0, y);
    cropped.pixels.insert(cropped.pixels.end(), row, row + cropped.size.x);
  }
  return cropped;
}

/// Gives transparent pixels the colour of a neighbour, or filtering would darken the edges.
void Bleed(Bitmap& bitmap) {
  constexpr std::array<IVec2, 8> kNeighbours{
      {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a != 0) continue;
      for (const IVec2& step : kNeighbours) {
        const Color32 other = bitmap.At(Clamp(x + step.x, 0, bitmap.size.x - 1),
                                        Clamp(y + step.y, 0, bitmap.size.y - 1));
        if (other.a == 0) continue;
        bitmap.At(x, y) = {other.r, other.g, other.b, 0};
        break;
      }
    }
  }
}

std::optional<Color32> MiddleColor(const Bitmap& bitmap, Vec4 border) {
  const IVec2 low(CeilToInt(border.x), CeilToInt(border.y));
  const IVec2 high = bitmap.size - IVec2(CeilToInt(border.z), CeilToInt(border.w));
  if (std::min(low.x, low.y) < 0 || low.x >= high.x || low.y >= high.y) return std::nullopt;
  const Color32 color = bitmap.At(low.x, low.y);
  for (int y = low.y; y < std::min(high.y, bitmap.size.y); ++y) {
    for (int x = low.x; x < std::min(high.x, bitmap.size.x); ++x) {
      if (bitmap.At(x, y) != color) return std::nullopt;
    }
  }
  return color;
}

Bitmap Rasterise(const std::string& svg, IVec2 size) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  const bool wide = size.x >= size.y;
  const Bitmap raw =
      detail::TakeSurface(IMG_LoadSizedSVG_RW(source, wide ? size.x : 0, wide ? 0 : size.y));
  SDL_RWclose(source);
  if (raw.pixels.empty()) Log::Error("An SVG picture cannot be drawn: {}", IMG_GetError());

  Bitmap bitmap = Cropped(raw, size);
  Bleed(bitmap);
  return bitmap;
}

}  // namespace

SpritePtr Sprite::Load(const std::string& name) {
  SpritePtr& sprite = AppLocal<LoadedSprites>().byName[name];
  if (!sprite) {
    std::string svg = ReadFile(Env().assetFolder / name).value_or("");
    if (SvgSize(svg).x == 0) throw DataError(name + ": expected an SVG file with a size");
    sprite = FromSvg(std::move(svg));
  }
  return sprite;
}

SpritePtr Sprite::FromSvg(std::string svg, Vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->_size = SvgSize(svg);
  if (sprite->_size.x == 0) throw std::invalid_argument("An SVG picture needs a size.");
  sprite->_border = border;
  sprite->_svgHash = std::hash<std::string>()(
      svg + fmt::format("{} {} {} {}", border.x, border.y, border.z, border.w));
  sprite->_svg = std::move(svg);
  return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->_size = Vec2(texture->Width(), texture->Height());
  sprite->_texture = std::move(texture);
  return sprite;
}

const detail::Patch& Sprite::Rasterised(float pixelsPerUnit, bool grey) const {
  const float longSide = std::max(_size.x, _size.y);
  const int pixels = detail::Atlas::SizeFor(longSide * pixelsPerUnit, kLargestRaster);
  return AppLocal<detail::Atlas>().Get({_svgHash, pixels, grey}, [&] {
    const float scale = float(pixels) / longSide;
    Bitmap bitmap = Rasterise(_svg, glm::max(IVec2(glm::round(_size * scale)), 1));
    if (grey) {
      for (Color32& pixel : bitmap.pixels) pixel = ToColor32(detail::Greyed(ToColor(pixel)));
    }
    bitmap.patch.middle = MiddleColor(bitmap, _border * scale);
    return bitmap;
  });
}

}  // namespace engine
