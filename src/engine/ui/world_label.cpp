/*
 * Turns the text of labels into meshes of textured quads that share one atlas and one material. A
 * new or altered label puts itself on a shared list; `LetterChanged` has the active ones on it
 * rebuild their mesh through `Letter` and takes them off.
 */
#include "engine/ui/world_label.h"

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

using detail::Font;

constexpr int kGlyphPixels = 64;
constexpr Font::Stroke kOutline{.radius = 0.09f, .drop = 0.05f};

/// What all world labels share, so that they can be drawn together.
struct Lettering {
  detail::Atlas atlas{Texture::Filter::Mipmapped};
  MaterialPtr material = std::make_shared<Material>(Material{.blend = Blend::Alpha, .lit = false});
  std::vector<Ref<WorldLabel>> changed;
};

struct Quads {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Add(const Rect& area, const Rect& uv, Color color) {
    const auto first = uint32_t(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.push_back({Vec3(area.min + area.Size() * corner, 0), -kForward, ToColor32(color),
                          uv.min + uv.Size() * corner});
    }
    // Two triangles that share a diagonal; the second quad, whose corners start at 4, gets 4 5 6
    // and 4 6 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
};

void AddGlyphs(Quads& quads, const detail::TextLayout& layout, Font::Stroke stroke, Color color) {
  auto& [atlas, material, changed] = AppLocal<Lettering>();
  Font& font = Font::Of(FontWeight::Black);
  for (const auto& [character, pen] : layout.glyphs) {
    const detail::Patch& glyph = font.Glyph(atlas, character, kGlyphPixels, stroke);
    if (!material->texture) material->texture = glyph.texture;
    // A mesh has one texture, and the atlas's first holds about 45 characters with their outlines.
    if (!glyph.texture || glyph.texture != material->texture) continue;
    // The glyph's frame is in font sizes from the pen: 0.5 at size 2 is one unit.
    quads.Add({pen + glyph.frame.min * layout.fontSize, pen + glyph.frame.max * layout.fontSize},
              glyph.uv, color);
  }
}

}  // namespace

WorldLabel::WorldLabel(Style style, std::string text)
    : MeshRenderer({}, AppLocal<Lettering>().material), _style(style), _text(std::move(text)) {
  castsShadow = false;
  MarkChanged();
}

void WorldLabel::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  MarkChanged();
}

void WorldLabel::MarkChanged() {
  // The flag also tells that the label is on the list, so several changes before the next
  // lettering add it once.
  if (std::exchange(_changed, true)) return;
  auto& changed = AppLocal<Lettering>().changed;
  // Labels that are gone are dropped just before the list would have to grow.
  if (changed.size() == changed.capacity()) std::erase(changed, nullptr);
  changed.emplace_back(this);
}

void WorldLabel::LetterChanged() {
  auto& lettering = AppLocal<Lettering>();
  for (const Ref<WorldLabel>& label : lettering.changed) {
    if (label && label->IsActiveAndEnabled()) Faults::Guard([&] { label->Letter(); });
  }
  // Inactive labels still carry the flag and stay listed until they are active.
  std::erase_if(lettering.changed,
                [](Ref<WorldLabel> label) { return !label || !label->_changed; });
}

void WorldLabel::Letter() {
  // Cleared first, so that a label whose lettering fails is not tried again until its text
  // changes.
  _changed = false;
  // The default box is infinite, so the type is never shrunk.
  const detail::TextLayout layout = detail::LayOut({.text = _text, .fontSize = _style.height});
  Quads quads;
  // The outlines of all glyphs come before the letters, so that no outline covers a neighbouring
  // letter.
  if (_style.outlined) AddGlyphs(quads, layout, kOutline, _style.outlineColor);
  AddGlyphs(quads, layout, {}, _style.color);
  if (quads.vertices.empty()) {
    SetMesh({});
  } else {
    SetMesh(std::make_shared<engine::Mesh>(std::move(quads.vertices), std::move(quads.indices)));
  }
}

}  // namespace engine
