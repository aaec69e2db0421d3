#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/records.h"

namespace engine::detail {

/// Finds colliders by their place on the ground plan, in a time that does not depend on how many
/// others there are.
class FixtureGrid {
 public:
  /// Files it under its current bounds.
  void Place(Fixture& fixture);
  void Remove(Fixture& fixture);

  /// Those on `layers` whose bounds meet `area`, by serial. Valid until the next call.
  const std::vector<Fixture*>& Within(const Bounds& area, LayerMask layers);

 private:
  using Cell = std::vector<Fixture*>;

  std::unordered_map<uint64_t, Cell> _cells;
  Cell _oversized;
  std::vector<Fixture*> _found;
};

}  // namespace engine::detail
