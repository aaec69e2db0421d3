/*
 * Colliders are sorted into a hash map of square cells, 16 units wide, on the xz plane; height
 * counts only in the final box test. `Place` stores the cell range in the collider, so `Remove`
 * visits the cells it was filed in even if the bounds have changed since. A box over too many
 * cells goes into one separate list, which each search goes through. The grid keeps raw pointers,
 * so a collider must be removed before it is destroyed.
 */
#include "engine/physics/fixture_grid.h"

namespace engine::detail {
namespace {

constexpr float kCellSize = 16;
constexpr float kFarthestCell = 1e6f;
constexpr int64_t kMostCells = 64;

int CellIndex(float coordinate) {
  // The clamp keeps huge or infinite bounds within what an int can hold. Flooring puts 40 in cell
  // 2 and -1 in cell -1.
  return FloorToInt(Clamp(coordinate / kCellSize, -kFarthestCell, kFarthestCell));
}

CellRange CellsOf(const Bounds& bounds) {
  return {{CellIndex(bounds.min.x), CellIndex(bounds.min.z)},
          {CellIndex(bounds.max.x), CellIndex(bounds.max.z)}};
}

bool IsOversized(const CellRange& range) {
  const IVec2 count = range.last - range.first + 1;
  // Counted in 64 bits, as a clamped range can be two million cells wide each way. 8 by 8 cells
  // still fit the map; 5 by 13 do not.
  return int64_t{count.x} * count.y > kMostCells;
}

template <class Visit>
void ForEachKey(const CellRange& range, Visit visit) {
  for (int x = range.first.x; x <= range.last.x; ++x) {
    for (int z = range.first.y; z <= range.last.y; ++z) {
      // The cast to 32 bits stops the sign of a negative z from spilling into the half that holds
      // x.
      visit(uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(z));
    }
  }
}

bool Meet(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

void FixtureGrid::Place(Fixture& fixture) {
  const CellRange range = CellsOf(fixture.bounds);
  if (fixture.cells == range) return;
  Remove(fixture);
  fixture.cells = range;
  if (IsOversized(range)) return _oversized.push_back(&fixture);
  ForEachKey(range, [&](uint64_t key) { _cells[key].push_back(&fixture); });
}

void FixtureGrid::Remove(Fixture& fixture) {
  const std::optional<CellRange> range = std::exchange(fixture.cells, std::nullopt);
  if (!range) return;
  if (IsOversized(*range)) {
    std::erase(_oversized, &fixture);
    return;
  }
  ForEachKey(*range, [&](uint64_t key) {
    Cell& cell = _cells[key];
    std::erase(cell, &fixture);
    if (cell.empty()) _cells.erase(key);
  });
}

const std::vector<Fixture*>& FixtureGrid::Within(const Bounds& area, LayerMask layers) {
  _found.clear();
  const auto search = [&](const Cell& cell) {
    for (Fixture* fixture : cell) {
      if (layers.Contains(fixture->layer) && Meet(fixture->bounds, area)) _found.push_back(fixture);
    }
  };

  search(_oversized);
  if (const CellRange range = CellsOf(area); IsOversized(range)) {
    for (const auto& [key, cell] : _cells) search(cell);
  } else {
    ForEachKey(range, [&](uint64_t key) {
      if (const auto cell = _cells.find(key); cell != _cells.end()) search(cell->second);
    });
  }
  // A collider in several cells is found several times. Sorting by serial puts the repeats side by
  // side for `unique` and fixes the order of results.
  std::ranges::sort(_found, {}, &Fixture::serial);
  _found.erase(std::unique(_found.begin(), _found.end()), _found.end());
  return _found;
}

}  // namespace engine::detail
