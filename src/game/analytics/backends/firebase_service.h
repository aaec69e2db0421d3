#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "game/analytics/backends/named_event_logger.h"

namespace Halvex::Extensions::Firebase {

namespace Runtime = Analytics::Runtime;

/// The stored count and sums behind the events that follow every few impressions.
class FirebaseAdsPref {
 public:
  static constexpr std::array Thresholds{3, 5, 10};

  /// Impressions so far, banners aside.
  static int AdsThresholdCount();
  static void SetAdsThresholdCount(int count);
  /// US dollars since that threshold's last event.
  static float GetRevenueInThreshold(int threshold);
  static void SetRevenueInThreshold(int threshold, float revenue);
};

/// The back end of the analytics platform. It sends every event, with typed parameters.
class FirebaseService : public Runtime::NamedEventLogger {
 public:
  engine::Action OnInitialized;

  FirebaseService() : NamedEventLogger(Detail::Full) {}

  bool Initialized() const override { return _initialized; }
  /// Throws when the platform lacks its dependencies; it is handed events all the same.
  engine::Task<> Initialize() override;
  engine::Task<Runtime::ExtraParam> GetInstallId() override;
  void SetUserId(const std::string& userId) override;
  void SubscribeUserProperties(const Runtime::TextPair& property) override;

 private:
  void SendEvent(const std::string& name, const Runtime::ExtraParams& parameters) override;
  void LogAdImpression(const Runtime::AdsParam& param,
                       const Runtime::ExtraParams& parameters) override;
  void CountTowardThresholds(double revenue, Runtime::ExtraParams parameters);

  bool _initialized = false;
};

}  // namespace Halvex::Extensions::Firebase
