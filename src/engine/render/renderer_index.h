#pragma once

#include <map>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine::detail {

/// The enabled mesh renderers, shelved along z, so that a frame looks only at those near the
/// camera. Sorting waits until a frame is drawn.
class RendererIndex {
 public:
  struct Entry {
    const MeshRenderer* renderer;
    Bounds bounds;  ///< In world space.
  };

  void MarkUnsorted(MeshRenderer& renderer) { Shelve(renderer, &_unsorted); }
  static void Remove(MeshRenderer& renderer) { Shelve(renderer, nullptr); }

  /// The renderers with a mesh that reaches into the range.
  std::vector<Entry> Between(float minZ, float maxZ);

 private:
  using Shelf = std::vector<MeshRenderer*>;

  static void Shelve(MeshRenderer& renderer, Shelf* shelf);
  void Sort(MeshRenderer& renderer);

  Shelf _unsorted;
  Shelf _oversized;
  std::map<int, Shelf> _shelves;
};

}  // namespace engine::detail
