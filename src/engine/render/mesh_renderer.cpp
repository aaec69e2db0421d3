/*
 * Keeps mesh renderers on shelves by their world z, so that a query for a range of z looks only at
 * the shelves near it. Enabling, moving or a new mesh marks a renderer as unsorted, and the next
 * `Between` works out its world bounds and shelves it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/app_local.h"
#include "engine/render/renderer_index.h"
#include "engine/scene/node.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr surface)
    : material(std::move(surface)), _mesh(std::move(mesh)) {}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  _mesh = std::move(mesh);
  // A new mesh changes the world bounds just as a move does.
  OnMoved();
}

void MeshRenderer::OnEnable() { AppLocal<detail::RendererIndex>().MarkUnsorted(*this); }

void MeshRenderer::OnDisable() { detail::RendererIndex::Remove(*this); }

void MeshRenderer::OnMoved() {
  // A renderer on no list is not put on one by a move; `OnEnable` does that.
  if (_shelf) AppLocal<detail::RendererIndex>().MarkUnsorted(*this);
}

namespace detail {
namespace {

/// A mesh lies on the shelf of its lowest z, and is no longer than a shelf unless it is oversized.
constexpr float kShelfLength = 64;

// Rounds down, so z 70 is on shelf 1 and z -10 on shelf -1.
int ShelfAt(float z) { return FloorToInt(z / kShelfLength); }

}  // namespace

// Moves a renderer between lists, or just takes it off when `shelf` is null. The last entry fills
// the gap, so nothing shifts but the order is not kept.
void RendererIndex::Shelve(MeshRenderer& renderer, Shelf* shelf) {
  Shelf* const old = renderer._shelf;
  if (old == shelf) return;
  if (old) {
    old->back()->_slot = renderer._slot;
    (*old)[renderer._slot] = old->back();
    old->pop_back();
  }
  renderer._shelf = shelf;
  if (shelf) {
    renderer._slot = shelf->size();
    shelf->push_back(&renderer);
  }
}

void RendererIndex::Sort(MeshRenderer& renderer) {
  Bounds& bounds = renderer._worldBounds;
  bounds = renderer._mesh ? renderer._mesh->Bounds() : Bounds{};
  bounds = bounds.Transformed(renderer.node->WorldMatrix());
  const bool fits = bounds.Size().z <= kShelfLength;
  // Renderers keep this pointer, so a shelf must stay at its address while it holds any.
  Shelve(renderer, fits ? &_shelves[ShelfAt(bounds.min.z)] : &_oversized);
}

std::vector<RendererIndex::Entry> RendererIndex::Between(float minZ, float maxZ) {
  while (!_unsorted.empty()) Sort(*_unsorted.back());

  std::vector<Entry> found;
  const auto search = [&](const Shelf& shelf) {
    for (const MeshRenderer* renderer : shelf) {
      const Bounds& bounds = renderer->_worldBounds;
      if (renderer->_mesh && bounds.max.z >= minZ && bounds.min.z <= maxZ) {
        found.push_back({renderer, bounds});
      }
    }
  };
  search(_oversized);
  const int last = ShelfAt(maxZ);
  // A mesh that starts up to 64 before `minZ` can still reach it. For a `minZ` of 100 the search
  // starts at 36, on shelf 0, and finds a mesh from 40 to 104.
  auto at = _shelves.lower_bound(ShelfAt(minZ - kShelfLength));
  for (; at != _shelves.end() && at->first <= last; ++at) search(at->second);
  return found;
}

}  // namespace detail
}  // namespace engine
