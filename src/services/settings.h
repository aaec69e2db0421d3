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
  struct Attribution {
    std::string devKey;
    std::string appId;
  };
  /// For those who package the game; it does not use them itself.
  struct Release {
    std::string keyStore;
    std::string keyStorePassword;
    std::string keyAlias;
    std::string keyAliasPassword;
    std::string moreGamesUrl;
    std::string storePublicKey;
  };

  Mediation mediation;
  DirectNetwork directNetwork;
  std::vector<std::string> nativeAdUnitIds;       ///< App-open, interstitial, banner.
  std::map<std::string, std::string> productIds;  ///< By pack name.
  Attribution attribution;
  /// Tried in this order, so the compact files ("/v1/currencies/usd.min.json") of all hosts go
  /// before the full ones ("/v1/currencies/usd.json").
  std::vector<std::string> exchangeRateUrls;
  std::string analyticsServer;  ///< Scheme, host and port.
  Release release;

  /// Read on first use; throws `engine::DataError` for a bad file.
  static const Settings& Current();
};

}  // namespace services
