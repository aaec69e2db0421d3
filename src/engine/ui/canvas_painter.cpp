/*
 * Turns a draw list into the batches of an overlay. For each item that is not too faint, Paint
 * stores the inherited state and the node's matrix, then lets the graphic call back into Quad, Fan
 * or ScreenFan, which all end in Emit. That stored state belongs to the graphic being painted and
 * is replaced for the next one. Emit applies tint, fade and clip before it hands the polygon to
 * the batcher.
 */
#include "engine/ui/canvas_painter.h"

#include <array>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/atlas.h"

namespace engine::detail {
namespace {

constexpr float kFaintest = 1.0f / 255;
/// How many screens full of glyphs and icons are kept for their next use.
constexpr float kAtlasScreens = 3.5f;
constexpr Color kGreyTint{0.86f, 0.88f, 0.94f};

Rect BoxAround(std::span<const Overlay::Vertex> corners) {
  Rect box{corners[0].position, corners[0].position};
  for (const Overlay::Vertex& corner : corners) {
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  }
  return box;
}

}  // namespace

const Overlay& CanvasPainter::Paint(const DrawList& list) {
  AppLocal<Atlas>().Trim(FloorToInt(kAtlasScreens * Screen::Size().x * Screen::Size().y));
  _batcher.Clear(Screen::Size());
  for (const DrawItem& item : list.Items()) {
    if (item.graphic->color.a * item.inherited.alpha < kFaintest) continue;
    _inherited = item.inherited;
    _toScreen = item.graphic->node->WorldMatrix();
    const Rect area = item.rect ? item.rect->LocalRect() : Rect{};
    Faults::Guard([&] { item.graphic->Paint(*this, area); });
  }
  Overlay& overlay = _batcher.Finish();
  // Emit may set the flag at any point of the list; the exchange also resets it, so the next frame
  // starts without it.
  overlay.hidesScene = std::exchange(_hidesScene, false);
  return overlay;
}

Vec2 CanvasPainter::Scale() const {
  // The first two columns of the matrix are the node's axes in pixels, so their lengths give the
  // scale even when the node is rotated.
  return {glm::length(Vec2(_toScreen[0])), glm::length(Vec2(_toScreen[1]))};
}

void CanvasPainter::Quad(const Rect& area, Color color, const TexturePtr& texture, const Rect& uv) {
  Fan(std::array<Corner, 4>{{{area.min, uv.min, color},
                             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
                             {area.max, uv.max, color},
                             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}},
      texture);
}

void CanvasPainter::Fan(std::span<const Corner> corners, const TexturePtr& texture) {
  Emit(corners, texture, _toScreen);
}

void CanvasPainter::ScreenFan(std::span<const Corner> corners, const TexturePtr& texture) {
  Emit(corners, texture, Mat4(1));
}

void CanvasPainter::Emit(std::span<const Corner> corners, const TexturePtr& texture,
                         const Mat4& toScreen) {
  _corners.clear();
  bool shows = false;
  for (const Corner& corner : corners) {
    const Color color = _inherited.grey ? Greyed(corner.color) * kGreyTint : corner.color;
    _corners.push_back({Vec2(toScreen * Vec4(corner.position, 0, 1)), corner.uv,
                        ToColor32(color.WithAlpha(color.a * _inherited.alpha))});
    shows |= _corners.back().color.a > 0;
  }
  if (!shows) return;
  const Rect whole = BoxAround(_corners);
  const Rect box = Intersection(whole, _inherited.clip);
  if (!HasArea(box)) return;

  // An opaque quad over the whole screen hides all that was batched so far, so that is dropped.
  // This has to come before Add, or the quad itself would be lost.
  if (!texture && CoversScreen(_corners)) {
    _batcher.Clear(Screen::Size());
    _hidesScene = true;
  }
  // What its clip does not cut can share a batch with anything on the screen.
  const bool isCut = box.min != whole.min || box.max != whole.max;
  _batcher.Add(_corners, box, texture, isCut ? _inherited.clip : Rect{{}, Screen::Size()});
}

bool CanvasPainter::CoversScreen(std::span<const Overlay::Vertex> corners) const {
  // The test works on the box around the corners, which for a rotated quad is larger than the
  // quad. A gap below half a pixel is allowed: 1079.6 of 1080 pixels still count as covered.
  const bool upright = _toScreen[0].y == 0 && _toScreen[1].x == 0;
  const bool opaque = std::ranges::all_of(corners, [](auto& at) { return at.color.a == 255; });
  const Rect covered = Intersection(BoxAround(corners), _inherited.clip);
  const Vec2 missing = Screen::Size() - covered.Size();
  return corners.size() == 4 && upright && opaque && std::max(missing.x, missing.y) < 0.5f;
}

}  // namespace engine::detail
