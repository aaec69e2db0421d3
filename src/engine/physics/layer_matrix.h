/*
 * One mask is kept per layer and a pair is written into both rows, so the relation stays
 * symmetric; `at` throws for a layer outside 0 to 31.
 */
#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine::detail {

/// Which layers meet each other; all do at first.
class LayerMatrix {
 public:
  LayerMatrix() { _rows.fill(LayerMask::All()); }

  LayerMask MetBy(int layer) const { return _rows.at(layer); }
  void Set(int first, int second, bool meet) {
    SetOneWay(first, second, meet);
    SetOneWay(second, first, meet);
  }

 private:
  void SetOneWay(int layer, int other, bool meet) {
    LayerMask& row = _rows.at(layer);
    row = meet ? LayerMask{row.bits | LayerMask::Of(other).bits} : row.Without(other);
  }

  std::array<LayerMask, 32> _rows;
};

}  // namespace engine::detail
