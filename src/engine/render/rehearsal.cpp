/*
 * Holds a queue of tiny scenes and paints one of them per step, so that the driver meets each
 * combination of shader, blend, texture and target early. A case fills either its view or its
 * overlay, and the step paints both, one of them empty. Once the queue has run dry, further steps
 * do nothing.
 */
#include "engine/render/rehearsal.h"

namespace engine::detail {
namespace {

using Case = Rehearsal::Case;

/// Whether the sides are powers of two is part of the kind of a texture.
TexturePtr Swatch(int width = 2, int height = 2, Texture::Filter filter = Texture::Filter::Linear) {
  auto swatch = std::make_shared<Texture>(width, height);
  swatch->filter = filter;
  return swatch;
}

MeshDraw Triangle(Material material = {}) {
  std::vector<Vertex> corners{{{0, 0, 1}}, {{0, 1, 1}}, {{1, 0, 1}}};
  return {std::make_shared<Mesh>(std::move(corners), std::vector<uint32_t>{0, 1, 2}), Mat4(1),
          std::move(material)};
}

Case MeshCase(Material material, bool offScreen = false) {
  Case scene{.offScreen = offScreen};
  scene.view.Add(Triangle(std::move(material)));
  return scene;
}

// The three vertices are equal, so the triangle has no area: only the draw call and its state
// matter.
Case EffectCase(TexturePtr texture, bool offScreen = false) {
  Case scene{.offScreen = offScreen};
  scene.view.effects = {
      {{}, {}, {}}, {0, 1, 2}, {{.texture = std::move(texture), .indexCount = 3}}};
  return scene;
}

Case OverlayCase(TexturePtr texture) {
  return {.overlay = {{{}, {}, {}}, {0, 1, 2}, {{std::move(texture), {{}, Vec2(1)}, 0, 3}}}};
}

// Sides of 2 and 3 stand for a power of two and for none, so the four overlay swatches cover each
// mix of width and height.
std::deque<Case> AllCases() {
  return {
      {},  // The first frame has enough to do.
      MeshCase({}),
      MeshCase({.blend = Blend::Alpha}),
      MeshCase({.texture = Swatch(), .blend = Blend::Alpha}),
      MeshCase({.texture = Swatch(16, 16, Texture::Filter::Mipmapped), .blend = Blend::Alpha}),
      {.view = {.shadows = {Triangle()}}},
      EffectCase(Swatch()),
      EffectCase(nullptr),
      OverlayCase(nullptr),
      OverlayCase(Swatch(2, 2)),
      OverlayCase(Swatch(3, 3)),
      OverlayCase(Swatch(2, 3)),
      OverlayCase(Swatch(3, 2)),
      MeshCase({}, true),
      {.view = {.lamps = {{}}, .hasGround = true}},
      MeshCase({.blend = Blend::Alpha}, true),
      EffectCase(Swatch(), true),
      {.view = {.shadows = {Triangle()}}, .offScreen = true},
      MeshCase({.texture = Swatch(), .blend = Blend::Alpha}, true),
      MeshCase({.texture = Swatch(2, 3, Texture::Filter::Nearest)}),
  };
}

}  // namespace

Rehearsal::Rehearsal() : _cases(AllCases()) {}

void Rehearsal::Step(Painter& painter) {
  if (_cases.empty()) return;
  constexpr IVec2 kSize(1, 1);
  Case& next = _cases.front();
  // Lives only for this step, and is bound only for an off-screen case; the others go to the
  // framebuffer that the caller bound.
  Framebuffer film;
  if (next.offScreen) film.Bind(kSize);
  painter.Paint(next.view, kSize);
  painter.Paint(next.overlay, kSize);
  _cases.pop_front();
  // Every program is built by now, and the compiler holds megabytes.
  if (_cases.empty()) glReleaseShaderCompiler();
}

}  // namespace engine::detail
