#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/services.h"
#include "content/store/ad_objects.h"
#include "engine/ui/canvas.h"
#include "game/analytics/facade/game_service.h"
#include "game/monetisation/ads/ad_manager.h"
#include "services/sandbox/sandbox_options.h"
#include "services/sandbox/test_sheets.h"
#include "support/engine_test.h"
#include "support/recorded_events.h"

/// The sandbox services and a started `GameService`, with no game around them.
class MonetisationTest : public EngineTest {
 protected:
  using Names = std::vector<std::string>;

  /// Call it after writing any remote values, and again after a relaunch.
  void StartServices() {
    app::ProvideServices();
    Make<GameService>();
    RunSeconds(1);
  }
  static services::sandbox::SandboxOptions& Sandbox() {
    return services::sandbox::SandboxOptions::Current();
  }

  /// Starts the ads module on a back end that `configure` sets up, and lets its ads load.
  template <class BackEnd, class Configure>
  void StartAds(Configure configure) {
    engine::Build({}, "Ads", [&](engine::Ref<engine::Node> root) {
      configure(*content::AddAdManager(root)->Add<BackEnd>());
    });
    Zephlin::ZephlinAdManager::Init();
    Zephlin::AdManager::Instance()->LoadAds();
    RunSeconds(0.5f);
  }

  static bool Shows(const std::string& text) {
    return std::ranges::count(engine::Canvases::VisibleTexts(), text) > 0;
  }
  void TapTarget(const std::string& name) {
    for (const auto& target : engine::Canvases::Targets()) {
      if (target.node->name == name) return Tap(target.point);
    }
    FAIL() << "nothing to tap at " << name;
  }
  /// Sits through the ad that is about to show, and closes it.
  void WatchAd() {
    RunSeconds(services::sandbox::kTestAdSeconds + 0.1f);
    TapTarget("Sandbox.Close");
  }

  /// The names of the analytics service's events that start with `prefix`, in order.
  Names Events(const std::string& prefix) {
    return EventNames(RecordedEvents(dataFolder.Path(), "analytics", prefix));
  }
};
