#pragma once

#include <cmath>
#include <map>

#include "engine/async/task.h"
#include "engine/core/app_local.h"
#include "engine/core/math.h"

/// Shared waits for routines.
class Yielders {
 public:
  /// One wait in game time for each duration, rounded to hundredths of a second.
  static const engine::Wait& Get(float seconds) {
    const int hundredths = engine::RoundToInt(double{seconds} * 100);
    const auto rounded = static_cast<float>(hundredths / 100.0);
    auto& waits = engine::AppLocal<Yielders>()._timeInterval;
    return waits.try_emplace(hundredths, engine::Seconds(rounded)).first->second;
  }

  static const engine::Wait& EndOffFrame() { return engine::AppLocal<Yielders>()._endOfFrame; }

 private:
  std::map<int, engine::Wait> _timeInterval;
  engine::Wait _endOfFrame = engine::EndOfFrame();
};
