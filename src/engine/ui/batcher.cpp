/*
 * Sorts polygons into batches without changing what covers what. `Clear` starts a frame, `Add`
 * picks a batch for each polygon by way of a coarse screen grid, and `Finish` writes the triangle
 * indices batch by batch.
 */
#include "engine/ui/batcher.h"

namespace engine::detail {
namespace {

constexpr IVec2 kCells(54, 96);

}  // namespace

void Batcher::Clear(Vec2 screenSize) {
  _overlay.vertices.clear();
  _overlay.batches.clear();
  _fans.clear();
  // A screen of 1080 by 1920 gives cells of 20 by 20; the lower bound avoids dividing by zero.
  _cellSize = glm::max(screenSize, 1.0f) / Vec2(kCells);
  _topBatches.assign(size_t{kCells.x} * kCells.y, 0);
}

template <class Visit>
void Batcher::ForEachCell(const Rect& box, Visit visit) {
  const auto cellAt = [this](Vec2 point) {
    point /= _cellSize;
    // Points off the screen count toward the cells at its edge.
    return glm::clamp(IVec2(TruncateToInt(point.x), TruncateToInt(point.y)), IVec2(), kCells - 1);
  };
  const IVec2 first = cellAt(box.min);
  const IVec2 last = cellAt(box.max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) visit(_topBatches[y * kCells.x + x]);
  }
}

void Batcher::Add(std::span<const Overlay::Vertex> corners, const Rect& box,
                  const TexturePtr& texture, const Rect& clip) {
  uint32_t earliest = 0;
  // The polygon may join the highest batch below it but no earlier one, or it would be drawn under
  // something it should cover.
  ForEachCell(box, [&](uint32_t top) { earliest = std::max(earliest, top); });
  const uint32_t batch = BatchFor(texture, clip, earliest);
  ForEachCell(box, [batch](uint32_t& top) { top = batch; });

  _fans.push_back({batch, uint32_t(_overlay.vertices.size()), uint32_t(corners.size())});
  _overlay.vertices.insert(_overlay.vertices.end(), corners.begin(), corners.end());
}

uint32_t Batcher::BatchFor(const TexturePtr& texture, const Rect& clip, uint32_t earliest) {
  auto& batches = _overlay.batches;
  for (uint32_t index = earliest; index < batches.size(); ++index) {
    const Overlay::Batch& batch = batches[index];
    if (batch.texture == texture && batch.clip.min == clip.min && batch.clip.max == clip.max) {
      return index;
    }
  }
  batches.push_back({texture, clip});
  return uint32_t(batches.size() - 1);
}

// Call it once per `Clear`, since the index counts add up. The stable sort makes each batch
// contiguous and keeps the order within it. A fan of 5 corners becomes 3 triangles.
Overlay& Batcher::Finish() {
  auto& indices = _overlay.indices;
  indices.clear();
  std::ranges::stable_sort(_fans, {}, &Fan::batch);
  for (const auto& [index, first, corners] : _fans) {
    Overlay::Batch& batch = _overlay.batches[index];
    if (batch.indexCount == 0) batch.firstIndex = uint32_t(indices.size());
    for (uint32_t corner = 2; corner < corners; ++corner) {
      indices.insert(indices.end(), {first, first + corner - 1, first + corner});
      batch.indexCount += 3;
    }
  }
  return _overlay;
}

}  // namespace engine::detail
