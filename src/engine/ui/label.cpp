/*
 * Paints text as textured quads. The layout is kept from one paint to the next and made again only
 * when something in its block differs. The same glyph positions then serve up to two passes,
 * outline and shadow first and the fill after them, so that the fill ends on top.
 */
#include "engine/ui/label.h"

#include "engine/core/app_local.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr int kLargestGlyph = 256;

}  // namespace

void Label::Paint(detail::CanvasPainter& painter, const engine::Rect& area) const {
  if (text.empty()) return;
  detail::TextBlock block{text, fontSize, area.Size(), weight, align, wrap, outline};
  if (block != _laidOut) {
    _layout = detail::LayOut(block);
    _laidOut = std::move(block);
  }

  auto& atlas = AppLocal<detail::Atlas>();
  detail::Font& font = detail::Font::Of(weight);
  const float size = _layout.fontSize;
  const Vec2 scale = painter.Scale();
  // The axis that is enlarged more sets the resolution: a size of 40 under a scale of {1, 1.5}
  // asks for 60 pixels.
  const int pixels = detail::Atlas::SizeFor(size * std::max(scale.x, scale.y), kLargestGlyph);
  const auto paintGlyphs = [&](detail::Font::Stroke stroke, Color ink) {
    std::vector<std::pair<const detail::Patch*, Vec2>> glyphs;
    glyphs.reserve(_layout.glyphs.size());
    for (const auto& [character, pen] : _layout.glyphs) {
      glyphs.emplace_back(&font.Glyph(atlas, character, pixels, stroke), area.Center() + pen);
    }
    // In one ink their order does not show, and each change of page would cost a draw call.
    std::ranges::stable_sort(glyphs, {},
                             [](const auto& glyph) { return glyph.first->texture.get(); });
    for (const auto& [glyph, origin] : glyphs) {
      painter.Quad({origin + glyph->frame.min * size, origin + glyph->frame.max * size}, ink,
                   glyph->texture, glyph->uv);
    }
  };
  if (outline > 0 || shadow > 0) {
    // Both alphas count, so the rim fades with the text: 0.8 and 0.5 give 0.4.
    paintGlyphs({outline, shadow}, outlineColor.WithAlpha(outlineColor.a * color.a));
  }
  paintGlyphs({}, color);
}

}  // namespace engine
