#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/analytics/metrics/trackers.h"

namespace Halvex::Analytics::Runtime {

/// Adds the time that the game spends in the foreground to the stored session total.
class AnalyticObject : public engine::Component {
 public:
  Tracking::LevelMetricsController LevelMetricsController;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { EndStretch(); }
  void EndStretch();

  std::optional<double> _stopwatch;  ///< The real time it was started at; nothing while stopped.
  bool _isPause = false;
};

}  // namespace Halvex::Analytics::Runtime
