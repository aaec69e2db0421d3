#pragma once

#include <cstdint>

namespace engine {

/// A set of the layers 0 to 31, whose meaning is the game's.
struct LayerMask {
  uint32_t bits = 0;

  template <class... Layers>
  static constexpr LayerMask Of(Layers... layers) {
    return {(0u | ... | (1u << layers))};
  }
  static constexpr LayerMask All() { return {~0u}; }

  constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
  constexpr bool IsEmpty() const { return bits == 0; }
  constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
};

}  // namespace engine
