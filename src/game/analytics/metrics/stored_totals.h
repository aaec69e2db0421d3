#pragma once

#include <limits>
#include <string_view>

#include "engine/core/math.h"
#include "engine/storage/prefs.h"

namespace Halvex::Analytics::Runtime {

// Both give the new total, which stops at the limits of its type.

inline int AddToStoredCount(std::string_view key, int amount) {
  const int total = engine::SaturatingAdd(engine::Prefs::GetInt(key), amount);
  engine::Prefs::SetInt(key, total);
  return total;
}

inline float AddToStoredSum(std::string_view key, double amount) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  const auto total =
      static_cast<float>(engine::Clamp(engine::Prefs::GetFloat(key) + amount, -kLargest, kLargest));
  engine::Prefs::SetFloat(key, total);
  return total;
}

}  // namespace Halvex::Analytics::Runtime
