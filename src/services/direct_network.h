#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace services {

/// An ad network that is asked directly, beside the mediation.
class DirectNetwork {
 public:
  /// The privacy flags are 1 for yes, 0 for no and -1 for not set.
  struct Configuration {
    std::string appId;
    int childDirected = -1;
    int gdprConsent = -1;
    int doNotSell = -1;
    int personalisedAdsConsent = -1;
  };

  /// Good for one load and one showing. It raises its events in later frames; letting go of it
  /// cancels its load but not its showing.
  class RewardedAd {
   public:
    engine::Event<> loaded;
    engine::Event<const std::string&> loadFailed;
    engine::Event<> shown;
    engine::Event<> rewardEarned;
    engine::Event<> dismissed;

    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    /// What the winning bid pays, as the network wrote it.
    virtual std::optional<std::string> WinningRevenue() const = 0;
  };

  virtual ~DirectNetwork() = default;

  virtual void Initialize(const Configuration& configuration) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& slotId) = 0;
};

}  // namespace services
