/*
 * Draws the kit's panels, discs and bars as SVG text made of stacked rounded boxes, and the rays
 * as computed pixels. A picture function picks a size, has Boxes write the shapes from back to
 * front, and turns the text into a sprite. Panels and bars also pass a border for slicing, and
 * their picture is little more than those borders with a small middle to stretch. A change to the
 * insets in Raised therefore needs a matching change to the border in PanelSprite.
 */
#include "content/kit/ui_sprites.h"

#include <fmt/core.h>

#include "content/kit/palette.h"
#include "engine/core/app_local.h"

namespace content::kit {
namespace {

using namespace engine;

constexpr float kStretchedSide = 8;  ///< Of the middle of a sliced sprite.
constexpr int kRaysSide = 384;       ///< Pixels.
constexpr float kHighlight = 6;
constexpr float kSmallestRaisedRadius = kOutline + kHighlight + 2;

std::string Hex(Color color) {
  const Color32 bytes = ToColor32(color);
  return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

/// An SVG picture of rounded boxes, each given by its margins from the picture's edges.
class Boxes {
 public:
  explicit Boxes(Vec2 size) : _size(size) {}

  // `sides` is taken off both left and right. Later boxes cover earlier ones. A negative radius
  // becomes 0, so callers can subtract the outline from a small radius.
  Boxes& Add(Color color, float radius, float sides = 0, float top = 0, float bottom = 0) {
    _shapes += fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" opacity="{}"/>)", sides,
        top, _size.x - 2 * sides, _size.y - top - bottom, std::max(radius, 0.0f), Hex(color),
        color.a);
    return *this;
  }

  SpritePtr ToSprite(Vec4 border = {}) const {
    return Sprite::FromSvg(
        fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", _size.x, _size.y, _shapes), border);
  }

 private:
  Vec2 _size;
  std::string _shapes;
};

// The insets leave strips of the boxes behind in view. The face stops 21 above the bottom, and the
// darker box shows below it down to 9; the lighter one shows above it, from 7 to 13 below the top.
Boxes Raised(Vec2 size, Color color, float radius) {
  const float inner = radius - kOutline;
  Boxes boxes(size);
  boxes.Add(palette::kInk, radius)
      .Add(Darker(color), inner, kOutline, kOutline, kOutline + 2)
      .Add(Lighter(color), inner, kOutline, kOutline, kOutline + kLip)
      .Add(color, inner, kOutline, kOutline + kHighlight, kOutline + kLip);
  return boxes;
}

Vec2 SlicedSize(Vec4 border) {
  return Vec2(border.x + border.z, border.y + border.w) + kStretchedSide;
}

std::vector<Color32> DrawRays() {
  constexpr float kRays = 12;
  std::vector<Color32> pixels;
  for (int y = 0; y < kRaysSide; ++y) {
    for (int x = 0; x < kRaysSide; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * 2.0f / float(kRaysSide) - 1.0f;
      const float distance = glm::length(point);
      const float wave = std::cos(std::atan2(point.y, point.x) * kRays);
      // A wave widens with the distance, and multiplying by the distance makes up for that, so a
      // ray's edge is equally sharp all along. The smoothstep runs backwards: full up to 0.2, gone
      // from 1 on.
      const float ray = Clamp01(0.5f + wave * distance * 9) * glm::smoothstep(1.0f, 0.2f, distance);
      const float glow = glm::smoothstep(0.62f, 0.0f, distance);
      pixels.push_back(ToColor32(kWhite.WithAlpha(Lerp(0.62f * ray, 1.0f, glow))));
    }
  }
  return pixels;
}

}  // namespace

Color Darker(Color color) {
  // The power takes more from weak channels than from strong ones: 1 becomes 0.82, but 0.5 about
  // 0.27.
  const auto deepen = [](float channel) { return 0.82f * std::pow(channel, 1.6f); };
  return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

Color Lighter(Color color) { return Lerp(color, kWhite.WithAlpha(color.a), 0.5f); }

SpritePtr IconSprite(std::string_view name) {
  return Sprite::Load(fmt::format("icons/{}.svg", name));
}

SpritePtr RoundedSprite(float radius) { return PanelSprite(PanelStyle::Flat, kWhite, radius); }

SpritePtr PanelSprite(PanelStyle style, Color color, float radius) {
  if (style == PanelStyle::Raised) {
    radius = std::max(radius, kSmallestRaisedRadius);
    // In the order left, bottom, right, top. The face's corners have a radius of `radius` - 7 and
    // begin 21 from the bottom and 13 from the top, so they end at `radius` + 14 and `radius` + 6.
    // One unit more keeps them out of the stretched middle.
    const Vec4 border = radius + Vec4(1, kLip + 1, 1, kHighlight + 1);
    return Raised(SlicedSize(border), color, radius).ToSprite(border);
  }
  if (style == PanelStyle::Outlined) {
    const Vec4 border(std::max(radius, kOutline) + 1);
    return Boxes(SlicedSize(border))
        .Add(palette::kInk, radius)
        .Add(color, radius - kOutline, kOutline, kOutline, kOutline)
        .ToSprite(border);
  }
  const Vec4 border(radius + 1);
  return Boxes(SlicedSize(border)).Add(color, radius).ToSprite(border);
}

SpritePtr DiscSprite(Color color, float diameter) {
  return Raised(Vec2(diameter), color, diameter / 2).ToSprite();
}

SpritePtr BarSprite(float height) {
  const float radius = std::max(height, 2.0f) / 2;
  // With a height of 40 the picture is 48 by 40, and the white sheen leaves the lowest 11 units in
  // shade.
  return Boxes({2 * radius + kStretchedSide, 2 * radius})
      .Add(kWhite.Shaded(0.8f), radius)
      .Add(kWhite, radius * 0.75f, radius * 0.1f, 0, radius * 0.55f)
      .ToSprite({radius, 0, radius, 0});
}

SpritePtr RaysSprite() {
  struct Rays {
    SpritePtr sprite = Sprite::FromTexture(Texture::Deferred(kRaysSide, kRaysSide, DrawRays));
  };
  return AppLocal<Rays>().sprite;
}

}  // namespace content::kit
