#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/services.h"
#include "game/analytics/facade/game_service.h"
#include "game/analytics/service/analytic_service.h"
#include "support/engine_test.h"
#include "support/recorded_events.h"

using Lines = std::vector<std::string>;

/// The game's analytics over the local services, seen through what those record.
class AnalyticsFixture : public EngineTest {
 protected:
  static constexpr const char* kPassEverything = R"({"appsflyer_config": {"Enable": true}})";

  /// The service exists from the next frame on, and is ready a few frames later.
  void BeginStart() {
    app::ProvideServices();
    game = Make<GameService>();
  }

  /// Runs the whole start-up; `Sent` and `Attributed` give what comes after it.
  void Start(const char* remoteConfig = "{}") {
    dataFolder.Write("remote_config.json", remoteConfig);
    BeginStart();
    RunSeconds(1);
    Sent();
    Attributed();
  }

  Halvex::Analytics::Runtime::AnalyticService* Service() { return game->AnalyticService(); }

  /// What each service has received since the last call.
  Lines Sent() { return News("analytics", _sent); }
  Lines Attributed() { return News("attribution", _attributed); }
  /// All that the analytics platform has received of these events.
  Lines All(const std::string& prefix) {
    return RecordedEvents(dataFolder.Path(), "analytics", prefix);
  }

  engine::Ref<GameService> game;

 private:
  Lines News(const char* service, ptrdiff_t& seen) {
    const Lines events = RecordedEvents(dataFolder.Path(), service);
    return {events.begin() + std::exchange(seen, std::ssize(events)), events.end()};
  }

  ptrdiff_t _sent = 0;
  ptrdiff_t _attributed = 0;
};
