#pragma once

#include <span>

#include "engine/render/overlay.h"

namespace engine::detail {

/// Gathers polygons, given from back to front, into few batches: one joins an earlier batch with
/// its texture and clip when nothing that is drawn after that batch lies near it.
class Batcher {
 public:
  void Clear(Vec2 screenSize);
  /// A fan, of which only the part in `box` shows.
  void Add(std::span<const Overlay::Vertex> corners, const Rect& box, const TexturePtr& texture,
           const Rect& clip);
  Overlay& Finish();

 private:
  struct Fan {
    uint32_t batch = 0;
    uint32_t firstVertex = 0;
    uint32_t corners = 0;
  };

  uint32_t BatchFor(const TexturePtr& texture, const Rect& clip, uint32_t earliest);
  template <class Visit>
  void ForEachCell(const Rect& box, Visit visit);

  Overlay _overlay;
  std::vector<Fan> _fans;
  Vec2 _cellSize;
  std::vector<uint32_t> _topBatches;  ///< For each cell of a grid over the screen.
};

}  // namespace engine::detail
