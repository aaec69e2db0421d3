#pragma once

#include <map>
#include <string>
#include <vector>

namespace services {

/// Keys, ids and addresses: settings.json, with the data folder's file laid over the shipped one.
struct Settings {
  struct Mediation {
    std::string sdkKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string appOpenAdUnitId;
    std::string mrecAdUnitId;
  };
  struct DirectNetwork {
    std::string appId;
    std::string rewardedSlotId;
  };

  Mediation mediation;
  DirectNetwork directNetwork;
  std::vector<std::string> nativeAdUnitIds;       ///< App-open, interstitial, banner.
  std::map<std::string, std::string> productIds;  ///< By pack name.

  /// Read on first use; throws `engine::DataError` for a bad file.
  static const Settings& Current();
};

}  // namespace services
