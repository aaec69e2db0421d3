/*
 * Turns views and overlays into OpenGL draw calls. The `Prepare` methods bring textures up to date
 * beforehand, because that may itself draw; the `Paint` methods then set state and draw into the
 * framebuffer that the caller has bound. A view goes from solid meshes through shadows, light
 * pools and the horizon to blended meshes and effects, and the later steps rely on the blend and
 * depth state set before them. Runs of like meshes become instanced calls, while overlays, effects
 * and light pools are streamed through shared buffers.
 */
#include "engine/render/painter.h"

#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

namespace engine::detail {
namespace {

/// A sun of intensity 1 and the default ambient light together show a level face in its own colour.
constexpr float kSunShare = 0.48f;
constexpr Color kShadowColor = Rgb(0x101840);
constexpr float kDarkestShadow = 0.5f;

void SetCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetColor(GLint uniform, Color color) { glUniform3f(uniform, color.r, color.g, color.b); }

// Under the blend function of `BeginBlending`, an output alpha of 0 keeps all of the background,
// so the colour is added to it. Alpha and additive draws can thus share one blend function.
float CoverOf(Blend blend) { return blend == Blend::Additive ? 0 : 1; }

// A flip such as a scale of (-1, 1, 1) has a negative determinant and reverses the winding of the
// triangles.
bool IsMirrored(const MeshDraw& draw) { return glm::determinant(glm::mat3(draw.placement)) < 0; }

/// Draws with equal keys can share one call.
auto KeyOf(const MeshDraw& draw) {
  // Colour is not part of the key, as each instance carries its own. Mirroring is not either;
  // `DrawInstanced` compares it separately.
  const Material& m = draw.material;
  return std::tuple(m.texture.get(), m.blend, m.lit, m.fog, m.doubleSided, draw.mesh.get());
}

// Only for lists whose order does not show. The horizon and the blended meshes are left in the
// view's order.
void SortByKey(std::vector<MeshDraw>& draws) { std::ranges::sort(draws, {}, KeyOf); }

// The arrays have room for `kMaxLamps`, so `lamps` must not be longer. The program must be in use
// already.
void SetLamps(Program& program, std::span<const Lamp> lamps) {
  std::array<Vec4, View::kMaxLamps> places;
  std::array<Vec4, View::kMaxLamps> aims;
  std::array<Vec3, View::kMaxLamps> colors;
  for (size_t i = 0; i < lamps.size(); ++i) {
    const Lamp& lamp = lamps[i];
    // The inverse square turns a squared distance into a share of the squared range: 1/400 for a
    // range of 20. The range must not be 0.
    places[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
    aims[i] = {lamp.direction, lamp.cosEdge};
    colors[i] = {lamp.color.r, lamp.color.g, lamp.color.b};
  }
  const auto count = GLsizei(lamps.size());
  glUniform1i(program.Uniform("lampCount"), count);
  glUniform4fv(program.Uniform("lampPlace"), count, &places[0].x);
  glUniform4fv(program.Uniform("lampAim"), count, &aims[0].x);
  glUniform3fv(program.Uniform("lampColor"), count, &colors[0].x);
}

void BeginBlending() {
  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended things are still hidden by nearer solid ones, but do not hide each other through the
  // depth buffer.
  glDepthMask(GL_FALSE);
}

}  // namespace

void Painter::Prepare(const View& view) {
  // Shadows are left out, as they are painted without a texture.
  for (const auto* draws : {&view.opaque, &view.horizon, &view.blended}) {
    for (const MeshDraw& draw : *draws) {
      if (draw.material.texture) store.Bind(draw.material.texture);
    }
  }
}

// Textures that need no painting are updated first, whatever the budget, though what they send
// counts towards it. Then pictures are painted in batch order until the budget is used up: with
// 50,000 pixels and pictures that send 30,000 each, two are painted and the third waits.
void Painter::Prepare(const Overlay& overlay, int64_t pixels) {
  const int64_t sentBefore = store.PixelsSent();
  for (const Overlay::Batch& batch : overlay.batches) {
    if (batch.texture && !store.MustPaint(batch.texture)) store.Bind(batch.texture);
  }
  for (const Overlay::Batch& batch : overlay.batches) {
    if (store.PixelsSent() - sentBefore >= pixels) return;
    if (batch.texture && store.MustPaint(batch.texture)) store.Bind(batch.texture);
  }
}

void Painter::Paint(View& view, IVec2 size) {
  const Color clear = view.background.Shaded(view.background.a);
  glViewport(0, 0, size.x, size.y);
  // `glClear` obeys the depth mask, which the last blended pass left off.
  glDepthMask(GL_TRUE);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // The horizon is drawn at depth 1, which is also the cleared depth, so `GL_LESS` would reject
  // it.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  SortByKey(view.opaque);
  PaintMeshes(view, view.opaque);

  BeginBlending();
  SortByKey(view.shadows);
  PaintShadows(view);
  PaintLightPools(view);
  // At the far plane and after the solid things, the sky costs only the pixels that show it.
  glDepthRangef(1, 1);
  PaintMeshes(view, view.horizon);
  // Without this the blended meshes and effects would lie at the far plane too.
  glDepthRangef(0, 1);
  PaintMeshes(view, view.blended);
  PaintEffects(view);
}

void Painter::Paint(const Overlay& overlay, IVec2 size) {
  if (overlay.batches.empty()) return;
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  BeginBlending();
  Stream(overlay.vertices, overlay.indices);

  const Vec2 screen(size);
  // The origin is the bottom left corner and a unit is a pixel, as `glScissor` also counts.
  const Mat4 toClip = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : overlay.batches) {
    // The budget of `Prepare` did not reach this picture. Painting it now would upset the state of
    // this pass, so the batch is left out of the frame.
    if (batch.texture && store.MustPaint(batch.texture)) continue;
    const auto toPixel = [screen](Vec2 point) {
      point = glm::clamp(point, Vec2(), screen);
      return IVec2(RoundToInt(point.x), RoundToInt(point.y));
    };
    // Corners are rounded rather than sizes, so that neighbours meet: clips from 0 to 10.4 and
    // from 10.4 to 20 both have an edge at 10.
    const IVec2 corner = toPixel(batch.clip.min);
    // `glScissor` refuses negative sizes, so an inverted clip becomes an empty one.
    const IVec2 extent = glm::max(toPixel(batch.clip.max) - corner, 0);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    UseFlatShader(toClip, batch.texture, Blend::Alpha);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  // A scissor left on would also limit the next `glClear`.
  glDisable(GL_SCISSOR_TEST);
}

Program& Painter::Use(Shader shader, const Mat4& toClip) {
  // The program is built the first time its shader is asked for, and kept.
  Program& program = _programs.try_emplace(shader, shader).first->second;
  // Must come before any uniform is set, as `glUniform` calls act on the program in use.
  program.Use();
  glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, &toClip[0].x);
  return program;
}

Program& Painter::UseMeshShader(const View& view, bool textured) {
  Program& program = Use(textured ? Shader::TexturedMesh : Shader::Mesh, view.WorldToClip());
  const Atmosphere& air = view.atmosphere;
  SetColor(program.Uniform("ambientSky"), air.ambientSky);
  SetColor(program.Uniform("ambientGround"), air.ambientGround);
  SetColor(program.Uniform("sunColor"), view.sunColor * kSunShare);
  SetColor(program.Uniform("fogColor"), air.fogColor);
  glUniform3fv(program.Uniform("sunDirection"), 1, &view.sunDirection.x);
  // Keeps the range at least 1 deep: a start and end of 180 are sent as 179 and 180.
  glUniform2f(program.Uniform("fogRange"), std::min(air.fogStart, air.fogEnd - 1), air.fogEnd);
  glUniform1f(program.Uniform("poolHeight"), view.hasGround ? View::kDecalHeight : -View::kNoFog);
  SetLamps(program, view.lamps);
  return program;
}

/// Draws each run of like meshes in one call, after `setUp` with the first of them.
template <class Colorer, class Setup>
void Painter::DrawInstanced(std::span<const MeshDraw> draws, Colorer colorOf, Setup setUp) {
  // Only neighbours are merged, so keys A, A, B, A make three calls; sorting first makes the runs
  // longer. A change of mirroring ends a run too, since the front face is set once per call.
  std::vector<GpuStore::Instance> instances;
  for (auto next = draws.begin(); next != draws.end();) {
    const MeshDraw& first = *next;
    const bool mirrored = IsMirrored(first);
    instances.clear();
    do {
      // glm stores columns, so the matrix is transposed to get at its rows. The fourth row of a
      // placement is 0, 0, 0, 1 and is not sent.
      const Mat4 rows = glm::transpose(next->placement);
      instances.push_back({{rows[0], rows[1], rows[2]}, colorOf(*next)});
    } while (++next != draws.end() && KeyOf(*next) == KeyOf(first) &&
             IsMirrored(*next) == mirrored);

    setUp(first);
    // Meshes are clockwise seen from the front, and a mirrored placement turns that round.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    SetCapability(GL_CULL_FACE, !first.material.doubleSided);
    store.Bind(first.mesh, instances);
    DrawTriangles(0, first.mesh->Indices().size(), instances.size());
  }
}

void Painter::PaintMeshes(const View& view, std::span<const MeshDraw> draws) {
  Program* program = nullptr;
  bool textured = false;
  const auto colorOf = [](const MeshDraw& draw) {
    const Material& material = draw.material;
    // An opaque material's own alpha is ignored; otherwise it would end up in the framebuffer's
    // alpha.
    return material.blend == Blend::Opaque ? material.color.WithAlpha(1) : material.color;
  };
  DrawInstanced(draws, colorOf, [&](const MeshDraw& draw) {
    const Material& material = draw.material;
    // The view's uniforms are sent again only when a run needs the other program.
    if (!program || textured != bool(material.texture)) {
      textured = bool(material.texture);
      program = &UseMeshShader(view, textured);
    }
    if (textured) store.Bind(material.texture);
    glUniform3f(program->Uniform("surface"), material.lit, material.fog, CoverOf(material.blend));
  });
}

void Painter::PaintShadows(const View& view) {
  if (view.shadows.empty()) return;
  Program& program = Use(Shader::Shadow, view.WorldToClip());
  const Vec2 slope = view.ShadowSlope();
  const Color color = kShadowColor * (view.shadowStrength * kDarkestShadow);
  glUniform2f(program.Uniform("slope"), slope.x, slope.y);
  glUniform1f(program.Uniform("reach"), view.shadowDistance);
  glUniform4fv(program.Uniform("shadowColor"), 1, &color.r);

  // The stencil darkens each pixel once, however many shadows overlap there.
  glEnable(GL_STENCIL_TEST);
  // The clear leaves 0 everywhere. The first visible shadow raises a pixel to 1, and later ones
  // then fail the test there; a shadow that fails the depth test leaves the count alone.
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  // The instance colour carries a height here: the shadow's floor, raised a little so that the
  // shadow does not compete with the surface in depth.
  DrawInstanced(
      view.shadows,
      [](const MeshDraw& draw) { return Color{draw.shadowFloor + View::kDecalHeight}; },
      [](const MeshDraw&) {});
  glDisable(GL_STENCIL_TEST);
}

void Painter::PaintLightPools(const View& view) {
  if (!view.hasGround || view.lamps.empty()) return;
  Program& program = Use(Shader::LightPool, view.WorldToClip());
  // Multiplies what is there by up to two, so that markings light up with the road.
  glBlendFunc(GL_DST_COLOR, GL_ONE);
  // The result is what is there times one plus the light, so a road of 0.4 under a light of 0.5
  // becomes 0.6. Each lamp has its own quad and is the only lamp sent for it.
  for (const Lamp& lamp : view.lamps) {
    const auto [min, max] = lamp.footprint;
    constexpr float kY = View::kDecalHeight;
    // The footprint's y is the world's z.
    Stream<EffectList::Vertex>(
        {{{min.x, kY, min.y}}, {{max.x, kY, min.y}}, {{min.x, kY, max.y}}, {{max.x, kY, max.y}}},
        {0, 1, 2, 2, 1, 3});
    SetLamps(program, {&lamp, 1});
    DrawTriangles(0, 6);
  }
  // Puts back the blend function that the horizon, blended meshes and effects need.
  BeginBlending();
}

void Painter::PaintEffects(const View& view) {
  if (view.effects.indices.empty()) return;
  // One upload serves all the batches, each of which draws its own range of indices.
  Stream(view.effects.vertices, view.effects.indices);
  for (const EffectList::Batch& batch : view.effects.batches) {
    if (batch.indexCount == 0) continue;
    UseFlatShader(view.WorldToClip(), batch.texture, batch.blend);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
}

template <class Vertex>
void Painter::Stream(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  // Streamed triangles may face either way. `DrawInstanced` sets culling again for each run.
  glDisable(GL_CULL_FACE);
  // Layouts are told apart by vertex size alone, so vertex types of equal size must also have
  // equal offsets.
  const auto [layout, isNew] = _streamLayouts.try_emplace(sizeof(Vertex));
  // Bound before the buffers are filled, because a vertex array records which index buffer is
  // bound.
  glBindVertexArray(layout->second.Name());
  Fill(GL_ARRAY_BUFFER, _streamVertices, vertices, GL_STREAM_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, _streamIndices, indices, GL_STREAM_DRAW);
  // The vertex array remembers its attributes, so they are described only once.
  if (!isNew) return;
  FeedAttribute(attribute::kPosition, decltype(Vertex::position)::length(), GL_FLOAT,
                sizeof(Vertex), offsetof(Vertex, position));
  FeedAttribute(attribute::kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  FeedAttribute(attribute::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Painter::UseFlatShader(const Mat4& toClip, const TexturePtr& texture, Blend blend) {
  Program& program = Use(texture ? Shader::TexturedFlat : Shader::Flat, toClip);
  glUniform1f(program.Uniform("cover"), CoverOf(blend));
  if (texture) store.Bind(texture);
}

void Painter::DrawTriangles(uint32_t firstIndex, size_t indexCount, size_t instances) {
  // The offset is in bytes: a first index of 6 starts at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                          BufferOffset(firstIndex * sizeof(uint32_t)), GLsizei(instances));
  // 6 indices drawn for 10 instances count as 20 triangles, but as one draw call.
  stats.triangles += int(indexCount / 3 * instances);
  ++stats.drawCalls;
}

}  // namespace engine::detail
