/*
 * Finds the font files, measures characters in them and draws glyphs with or without an outline.
 * Of opens a weight on first use and keeps it for later calls. Advances and kernings are measured
 * at one large size and cached as shares of the font size, while Glyph hands the atlas a key and a
 * function that draws. Face owns the library's font handle, whose current size is shared state, so
 * its measuring and drawing methods set the size first.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/ui/sdl_surface.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

constexpr int kMeasuringSize = 1000;  ///< So large that whole pixels are exact enough.
constexpr float kLargestKerning = 0.2f;
constexpr float kLargestStroke = 0.5f;
constexpr std::array kFileStems = {"Inter-Medium", "Inter-Bold", "Inter-Black"};

fs::path FindFontFile(std::string_view stem) {
  std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(fs::path(home) / ".local/share/fonts");
  }
  for (const fs::path& folder : folders) {
    std::error_code error;
    fs::recursive_directory_iterator file(folder, fs::directory_options::skip_permission_denied,
                                          error);
    // With an error code, a folder that is missing or cannot be read just ends its own search, and
    // the next folder is tried.
    for (; !error && file != fs::end(file); file.increment(error)) {
      const fs::path& path = file->path();
      if (path.stem() == stem && (path.extension() == ".otf" || path.extension() == ".ttf")) {
        return path;
      }
    }
  }
  throw std::runtime_error(
      fmt::format("The font {} is not installed; on Debian it comes with fonts-inter.", stem));
}

/// The box of the pixels that are not transparent, upper edges excluded.
std::pair<IVec2, IVec2> InkBox(const Bitmap& bitmap) {
  IVec2 low = bitmap.size;
  IVec2 high;
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  return {low, high};
}

/// A round pen tip that is drawn out downward.
class Pen {
 public:
  Pen(float radius, float drop)
      : below(CeilToInt(radius + drop) + 1), aside(CeilToInt(radius) + 1) {
    for (int y = -below; y <= aside; ++y) {
      int solid = 0;
      for (int x = -aside; x <= aside; ++x) {
        // The distance is taken to the nearest point of a line from the centre down to -drop,
        // which gives an upright capsule. With radius 2 and drop 3, the pixel (0, -4) is 1 away
        // from the line and has depth (2 - 1) * 255 = 255, so it is solid.
        const Vec2 offset(x, float(y) - Clamp(float(y), -drop, 0.0f));
        const int depth = RoundToInt((radius - glm::length(offset)) * 255);
        solid += depth >= 255;
        // Negative depths are kept as well, because Stamp adds the coverage of the glyph's pixel.
        // With radius and drop 0 only the centre is left, at depth 0, so stamping reproduces the
        // glyph unchanged.
        if (std::abs(depth) < 255) _rim.push_back({{x, y}, depth});
      }
      // Solid pixels lie evenly around the middle, so their number is odd: 5 of them start at -2.
      if (solid > 0) _core.push_back({{-solid / 2, y}, solid});
    }
  }

  /// `ink` has rows of `width` pixels.
  void Stamp(std::vector<uint8_t>& ink, int width, IVec2 center, int coverage) const {
    // Nothing is checked against the bounds here: `center` needs `below` rows under it and `aside`
    // pixels in the other directions, a margin that Trace provides.
    uint8_t* const middle = &ink[size_t(center.y) * width + center.x];
    const auto at = [=](IVec2 offset) { return middle + ptrdiff_t{offset.y} * width + offset.x; };
    for (const auto& [start, length] : _core) std::fill_n(at(start), length, 255);
    // The old value is the lower limit, so overlapping stamps keep the strongest ink instead of
    // adding up.
    for (const auto& [offset, depth] : _rim) {
      *at(offset) = uint8_t(Clamp<int>(depth + coverage, *at(offset), 255));
    }
  }

  int below;  ///< Pixels that it reaches down from its centre.
  int aside;  ///< Pixels that it reaches in the other directions.

 private:
  struct Run {
    IVec2 start;
    int length = 0;
  };
  struct RimPixel {
    IVec2 offset;
    int depth = 0;  ///< How far inside it lies, in 255ths of a pixel.
  };

  std::vector<Run> _core;
  std::vector<RimPixel> _rim;
};

bool IsDeepInside(const Bitmap& glyph, int x, int y) {
  // Border pixels count as edge, which also keeps the four neighbour reads within the bitmap.
  if (x == 0 || y == 0 || x == glyph.size.x - 1 || y == glyph.size.y - 1) return false;
  return std::min({glyph.At(x - 1, y).a, glyph.At(x + 1, y).a, glyph.At(x, y - 1).a,
                   glyph.At(x, y + 1).a}) == 255;
}

/// Traces the edge of `glyph` with `pen`, and crops the result. Its frame is in pixels of `glyph`.
Bitmap Trace(const Bitmap& glyph, const Pen& pen) {
  const auto [low, high] = InkBox(glyph);
  if (high.x <= low.x) return {};

  // The margin is the pen's reach. Ink from (3, 0) to (10, 20) with 2 aside and 4 below gives the
  // origin (1, -4) and the size 11 by 26.
  const IVec2 origin = low - IVec2(pen.aside, pen.below);
  const IVec2 size = high + pen.aside - origin;
  std::vector<uint8_t> ink(size_t(size.x) * size.y);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      if (IsDeepInside(glyph, x, y)) {
        ink[size_t(y - origin.y) * size.x + x - origin.x] = 255;
      } else if (const int coverage = glyph.At(x, y).a) {
        pen.Stamp(ink, size.x, IVec2(x, y) - origin, coverage);
      }
    }
  }
  Bitmap traced{size, std::vector<Color32>(ink.size())};
  for (size_t i = 0; i < ink.size(); ++i) traced.pixels[i].a = ink[i];
  traced.patch.frame = {Vec2(origin), Vec2(origin + size)};
  return traced;
}

}  // namespace

/// The open font file.
class Font::Face {
 public:
  explicit Face(const fs::path& file) {
    const bool started = TTF_Init() == 0;
    _font = started ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr;
    if (!_font) {
      // The destructor does not run when the constructor throws, so a successful TTF_Init is
      // undone here. The reason is copied first, before the library shuts down.
      const std::string reason = TTF_GetError();
      if (started) TTF_Quit();
      throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file.string(), reason));
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(_font);
    TTF_Quit();
  }

  /// Measured between two bars, which hide the side bearings of the first and last glyph.
  float Width(std::u16string_view text) {
    return float(PixelWidth(u"|" + std::u16string(text) + u"|") - PixelWidth(u"||")) /
           kMeasuringSize;
  }

  Bitmap Draw(char32_t character, int pixels, Stroke stroke) {
    Resize(pixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(_font, character, &left, nullptr, nullptr, &top, nullptr);
    const Bitmap glyph =
        TakeSurface(TTF_RenderGlyph32_Blended(_font, character, {255, 255, 255, 255}));
    // This is the glyph's origin within the bitmap, counted from the bottom left. A glyph with
    // `left` at -3 begins 3 pixels before the origin; in a bitmap 120 high with an ascent of 90,
    // the baseline is 30 rows up.
    const Vec2 pen(std::max(0, -left), glyph.size.y - std::max(TTF_FontAscent(_font), top));

    const auto size = float(pixels);
    Bitmap traced = Trace(glyph, Pen(stroke.radius * size, stroke.drop * size));
    Rect& frame = traced.patch.frame;
    frame = {(frame.min - pen) / size, (frame.max - pen) / size};
    return traced;
  }

  float Advance(char32_t character) {
    Resize(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(_font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return float(advance) / kMeasuringSize;
  }

 private:
  void Resize(int pixels) {
    // `_pixels` has to match the size set in the library; it starts at the size with which the
    // font was opened.
    if (std::exchange(_pixels, pixels) != pixels) TTF_SetFontSize(_font, pixels);
  }

  int PixelWidth(const std::u16string& text) {
    Resize(kMeasuringSize);
    std::vector<Uint16> units(text.begin(), text.end());
    units.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(_font, units.data(), &width, nullptr);
    return width;
  }

  TTF_Font* _font = nullptr;
  int _pixels = kMeasuringSize;
};

Font& Font::Of(FontWeight weight) {
  // The weight is the index into this array and into kFileStems, so both depend on the order of
  // the FontWeight values.
  std::unique_ptr<Font>& font =
      AppLocal<std::array<std::unique_ptr<Font>, kFileStems.size()>>()[size_t(weight)];
  if (!font) font = std::make_unique<Font>(weight);
  return *font;
}

Font::Font(FontWeight weight)
    : _weight(weight), _face(std::make_unique<Face>(FindFontFile(kFileStems[size_t(weight)]))) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(character);
  // Control characters keep the zero with which try_emplace filled the entry.
  if (isNew && character >= ' ') entry->second = _face->Advance(character);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The pair is measured as two single UTF-16 units, so characters beyond 0xffff cannot be handled
  // and get no kerning.
  if (std::min(left, right) <= ' ' || std::max(left, right) > 0xffff) return 0;
  const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    // The typeface keeps its kerning where only the shaping of a whole text finds it.
    const std::u16string pair{char16_t(left), char16_t(right)};
    const float kerning = _face->Width(pair) - Advance(left) - Advance(right);
    // A pair 1.15 wide with advances of 0.6 and 0.62 has a kerning of -0.07. A difference beyond
    // 0.2 is not taken for kerning and is cached as zero.
    entry->second = std::abs(kerning) <= kLargestKerning ? kerning : 0;
  }
  return entry->second;
}

const Patch& Font::Glyph(Atlas& atlas, char32_t character, int pixels, Stroke stroke) {
  const auto percent = [](float share) {
    return RoundToInt(Clamp(share, 0.0f, kLargestStroke) * 100);
  };
  const int radius = percent(stroke.radius);
  const int drop = percent(stroke.drop);
  // Whole percents keep the number of different outlines small, and the glyph is drawn from the
  // rounded values, so it matches its key. A radius of 0.084 and a drop of 0.05 become 8 and 5,
  // hence 805; as neither exceeds 50, no two pairs share a number.
  const Atlas::Key key{uint64_t(_weight) << 32 | character, pixels, radius * 100 + drop};
  return atlas.Get(key, [&] {
    return _face->Draw(character, pixels, {float(radius) / 100, float(drop) / 100});
  });
}

}  // namespace engine::detail
