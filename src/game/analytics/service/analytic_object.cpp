/*
 * Measures foreground time in stretches: one opens at the start or on resume and closes on pause
 * or quit, when its length joins the session total. Closing empties the stopwatch, so a second
 * close adds nothing.
 */
#include "game/analytics/service/analytic_object.h"

#include "engine/scene/scenes.h"

namespace Halvex::Analytics::Runtime {

void AnalyticObject::Awake() { engine::Scenes::KeepAcrossScenes(node); }

void AnalyticObject::Start() {
  if (!_isPause) _stopwatch = engine::Time::Realtime();
}

void AnalyticObject::OnApplicationPause(bool paused) {
  _isPause = paused;
  EndStretch();
  if (!paused) _stopwatch = engine::Time::Realtime();
}

void AnalyticObject::EndStretch() {
  if (!_stopwatch) return;
  const double seconds = engine::Time::Realtime() - *_stopwatch;
  LevelMetricsController.IncreaseSessionDuration(engine::SpanOfSeconds(seconds));
  _stopwatch.reset();
}

}  // namespace Halvex::Analytics::Runtime
