/*
 * Draws sprites, plain areas and particles through the canvas painter. Image::Paint picks one of
 * three ways: without a sprite a flat or graded area, for a stretched sprite with borders nine
 * slices, and otherwise the sprite in one piece. The fill cuts the geometry, and Remap then finds
 * the texture coordinates from where each corner lies, so a partly filled sprite is cut off rather
 * than squeezed. Particles bypass the node's space and are sent as points on the screen.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/particle_system.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas_painter.h"

namespace engine {
namespace {

using detail::CanvasPainter;
using detail::Patch;

/// Pixels from which a flat middle is worth a batch of its own, to be drawn without a texture.
constexpr float kLargeArea = 150 * 150;
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// The point of `to` that matches `point` of `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + to.Size() * (point - from.min) / from.Size();
}

/// Where the whole sprite lies, which for `Cover` is more than `area`.
Rect SpriteArea(const Image& image, const Rect& area) {
  if (image.fit == Image::Fit::Stretch) return area;
  // A sprite of 100 by 100 in an area of 200 by 100 has the ratios 2 and 1. Contain takes 1 and
  // leaves the sides free; Cover takes 2 and reaches beyond the top and bottom, which PaintWhole
  // cuts off.
  const Vec2 ratio = area.Size() / image.sprite->Size();
  const float scale =
      image.fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 half = image.sprite->Size() * scale / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

/// What a straight fill leaves of `area`.
Rect FilledPart(const Image& image, Rect area) {
  const int axis = image.fill == Image::Fill::BottomToTop ? 1 : 0;
  area.max[axis] = Lerp(area.min[axis], area.max[axis], image.fillAmount);
  return area;
}

/// The centre of `area`, then its edge clockwise from twelve o'clock for `turns`.
std::vector<Vec2> Sector(const Rect& area, float turns) {
  const auto onEdge = [&](float turn) {
    const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    // The factor brings the larger component to 0.5, which puts the point on the edge of a unit
    // square before the area's size stretches it. An eighth of a turn has two equal components and
    // so lands exactly on the top right corner.
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return area.Center() + area.Size() * direction * reach;
  };
  std::vector<Vec2> points = {area.Center(), onEdge(0)};
  // The corners passed on the way must be points of their own, or the fan would cut straight
  // across them. For 0.3 turns the list is the centre, the top middle, the top right corner and a
  // point on the right edge.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < turns) points.push_back(onEdge(corner));
  }
  points.push_back(onEdge(turns));
  return points;
}

/// Draws the part of `area` that the fill leaves, with the corners that `cornerAt` gives.
template <class CornerAt>
void PaintFilled(CanvasPainter& painter, const Image& image, const Rect& area,
                 const TexturePtr& texture, CornerAt cornerAt) {
  // Past half a turn the sector is no longer convex, but Fan can still draw it, as its first
  // corner is the centre, from which all others can be seen.
  if (image.fill == Image::Fill::Clockwise && image.fillAmount < 1) {
    std::vector<CanvasPainter::Corner> corners;
    for (const Vec2& point : Sector(area, image.fillAmount)) corners.push_back(cornerAt(point));
    painter.Fan(corners, texture);
    return;
  }
  const auto [low, high] = FilledPart(image, area);
  painter.Fan(std::array{cornerAt(low), cornerAt({low.x, high.y}), cornerAt(high),
                         cornerAt({high.x, low.y})},
              texture);
}

void PaintPlain(CanvasPainter& painter, const Image& image, const Rect& area) {
  const Color top = image.color;
  // The lower colour also takes the opacity of `color`, so fading the image fades both ends of the
  // gradient.
  const Color bottom = image.bottomColor ? *image.bottomColor * kWhite.WithAlpha(top.a) : top;
  PaintFilled(painter, image, area, {}, [&](Vec2 point) {
    return CanvasPainter::Corner{point, {}, Lerp(bottom, top, Remap(point, area, kWholeTexture).y)};
  });
}

void PaintWhole(CanvasPainter& painter, const Image& image, const Rect& area) {
  const Sprite& sprite = *image.sprite;
  const Rect whole = SpriteArea(image, area);
  // These are pixels per sprite unit: a sprite 50 units wide, drawn 100 wide at a scale of 1.5,
  // needs 3. The larger direction decides, so neither is rasterised too coarsely.
  const Vec2 density = painter.Scale() * whole.Size() / sprite.Size();
  const Patch patch = sprite.Pixels()
                          ? Patch{sprite.Pixels(), kWholeTexture}
                          : sprite.Rasterised(std::max(density.x, density.y), painter.IsGrey());
  if (!patch.texture) return;
  PaintFilled(painter, image, detail::Intersection(whole, area), patch.texture, [&](Vec2 point) {
    return CanvasPainter::Corner{point, Remap(point, whole, patch.uv), image.color};
  });
}

/// The corners of the three by three slices of `area`, along its diagonal.
std::array<Vec2, 4> Cuts(const Rect& area, Vec4 border, Vec2 scale) {
  return {area.min, area.min + Vec2(border.x, border.y) * scale,
          area.max - Vec2(border.z, border.w) * scale, area.max};
}

void PaintSliced(CanvasPainter& painter, const Image& image, const Rect& area) {
  const Sprite& sprite = *image.sprite;
  const Vec4 border = sprite.Border();
  // Borders that do not fit shrink alike in both directions, which keeps corners round.
  const Vec2 room = area.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 0.01f);
  // Borders of 20 and 20 in an area 20 wide give a room of 0.5, so all borders are halved. The
  // 0.01 above avoids a division by zero when a direction has no border.
  const float shrink = std::min({1.0f, room.x, room.y});
  const Vec2 scale = painter.Scale();
  const Patch& patch = sprite.Rasterised(std::max(scale.x, scale.y) * shrink, painter.IsGrey());
  if (!patch.texture) return;

  const auto cuts = Cuts(area, border, Vec2(shrink));
  // The texture is cut at the full borders even when those on the screen shrink: a border of 10 on
  // a sprite 40 wide is a quarter of the patch.
  const auto uvCuts = Cuts(patch.uv, border, patch.uv.Size() / sprite.Size());
  const Rect filled = FilledPart(image, area);
  // The middle comes first, so that drawing it plain splits the batch only once.
  for (const int row : {1, 0, 2}) {
    for (const int column : {1, 0, 2}) {
      const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      const Rect uv{{uvCuts[column].x, uvCuts[row].y}, {uvCuts[column + 1].x, uvCuts[row + 1].y}};
      // The fill may end within a slice. Only the part that shows is drawn, and its texture
      // coordinates are narrowed by the same share.
      const Rect shown = detail::Intersection(slice, filled);
      if (!detail::HasArea(shown)) continue;

      const Vec2 pixels = shown.Size() * scale;
      if (row == 1 && column == 1 && patch.middle && pixels.x * pixels.y > kLargeArea) {
        painter.Quad(shown, image.color * ToColor(*patch.middle));
      } else {
        painter.Quad(shown, image.color, patch.texture,
                     {Remap(shown.min, slice, uv), Remap(shown.max, slice, uv)});
      }
    }
  }
}

}  // namespace

void Image::Paint(CanvasPainter& painter, const engine::Rect& area) const {
  // The negated comparison also turns away a fill amount that is not a number.
  if (!detail::HasArea(area) || !(fillAmount > 0)) return;
  if (!sprite) {
    // Contain and Cover need the proportions of a sprite, so without one they draw nothing.
    if (fit == Fit::Stretch) PaintPlain(painter, *this, area);
  } else if (fit == Fit::Stretch && fill != Fill::Clockwise && sprite->Border() != Vec4(0)) {
    PaintSliced(painter, *this, area);
  } else {
    PaintWhole(painter, *this, area);
  }
}

void CanvasParticles::Awake() {
  // The canvas draws these particles, so the system must not draw them in the scene as well.
  if (const auto system = node->Get<ParticleSystem>()) system->drawInWorld = false;
}

void CanvasParticles::Paint(CanvasPainter& painter, const engine::Rect&) const {
  using Look = ParticleSettings::Look;
  const auto system = node->Get<ParticleSystem>();
  if (!system) return;

  const Look look = system->settings.look;
  const TexturePtr texture =
      look == Look::Solid ? nullptr
                          : ParticleSystem::TextureOf(look == Look::Streak ? Look::Glow : look);
  for (const ParticleSystem::Particle& particle : system->Particles()) {
    const Vec2 velocity(particle.velocity);
    const bool streak = look == Look::Streak;
    const float angle = streak ? std::atan2(velocity.y, velocity.x) : particle.degrees * kDegToRad;
    const float length = streak ? glm::length(velocity) * system->settings.stretch : 0;
    const Vec2 axis(std::cos(angle), std::sin(angle));
    // A streak with a speed of 300 and a stretch of 0.1 is 30 long, but never shorter than the
    // particle's size. Other looks have length 0 here and so become squares.
    const Vec2 along = axis * std::max(length, particle.size);
    const Vec2 across = Vec2(-axis.y, axis.x) * particle.size;
    const auto cornerAt = [&](Vec2 uv) {
      const Vec2 point = Vec2(particle.position) + along * (uv.x - 0.5f) + across * (uv.y - 0.5f);
      return CanvasPainter::Corner{point, uv, particle.color * color};
    };
    painter.ScreenFan(
        std::array{cornerAt({0, 0}), cornerAt({0, 1}), cornerAt({1, 1}), cornerAt({1, 0})},
        texture);
  }
}

}  // namespace engine
