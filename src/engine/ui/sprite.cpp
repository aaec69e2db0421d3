/*
 * Holds a picture as SVG text or as a ready texture. `Load` keeps one sprite per file name and
 * builds it through `FromSvg`, which reads the size from the text without drawing anything.
 * `Rasterised` asks the shared atlas for a patch and hands it a function that draws the SVG, crops
 * it, greys it if asked and looks for a flat middle.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <charconv>
#include <cstring>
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
  // Starts at 1 so that there is a character before each match. Only a blank there counts, so the
  // end of stroke-width is not taken for width.
  size_t at = tag.find(key, 1);
  while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(key, at + 1);
  if (at == std::string_view::npos) return 0;

  float number = 0;
  at += key.size();
  for (int skipped = 0; skipped <= index; ++skipped) {
    // Each round skips quotes, commas and spaces, then reads one number. In a viewBox of "0 0 24
    // 12", index 2 passes both zeros and gives 24. Where no number follows, the result is 0.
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
  // The last two numbers of the viewBox stand in when width or height is missing or out of range.
  for (const Vec2& size : {Vec2(NumberIn(tag, "width", 0), NumberIn(tag, "height", 0)),
                           Vec2(NumberIn(tag, "viewBox", 2), NumberIn(tag, "viewBox", 3))}) {
    if (size.x >= 1 && size.y >= 1 && size.x < kLargestSvg && size.y < kLargestSvg) return size;
  }
  return {};
}

/// The rasteriser rounds sizes up, which can leave an empty column or row at the right or bottom.
void Crop(Bitmap& bitmap, IVec2 size) {
  size = glm::min(size, bitmap.size);
  Color32* kept = bitmap.pixels.data();
  // Rows count from the bottom, so the ones to keep are the last: cutting 10 rows to 9 keeps rows
  // 1 to 9. They move towards the front and may overlap their old place, hence `memmove`.
  for (int y = bitmap.size.y - size.y; y < bitmap.size.y; ++y, kept += size.x) {
    std::memmove(kept, &bitmap.At(0, y), size.x * sizeof(Color32));
  }
  bitmap.size = size;
  bitmap.pixels.resize(size_t(size.x) * size.y);
}

// The one colour that fills everything inside the border, or nothing if the colours differ or no
// pixel is left. Borders are rounded up: 10.5 on each side of 32 pixels leaves pixels 11 to 20.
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
  // Only the longer side is given; for the side that is 0, SDL_image keeps the proportions.
  const bool wide = size.x >= size.y;
  Bitmap bitmap =
      detail::TakeSurface(IMG_LoadSizedSVG_RW(source, wide ? size.x : 0, wide ? 0 : size.y));
  SDL_RWclose(source);
  if (bitmap.pixels.empty()) Log::Error("An SVG picture cannot be drawn: {}", IMG_GetError());
  Crop(bitmap, size);
  return bitmap;
}

}  // namespace

SpritePtr Sprite::Load(const std::string& name) {
  // A reference to the map's slot, so the assignment below fills the cache. When loading throws,
  // the slot stays null and the next call tries again.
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
  // The border is hashed too, because the patch's middle colour depends on it.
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
    // Follows from the pixel count the atlas chose, not from `pixelsPerUnit`: a 40 by 20 picture
    // at 80 pixels gets scale 2 and is drawn 80 by 40. A very thin side still gets one pixel.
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
