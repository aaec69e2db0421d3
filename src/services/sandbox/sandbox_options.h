#pragma once

#include <map>
#include <string>

namespace services::sandbox {

/// How the local services behave: sandbox.json, with the data folder's file laid over the shipped
/// one.
struct SandboxOptions {
  enum class Purchase { ask, fail, defer };
  enum class Consent { ask, notRequired, failUpdate, failForm };
  enum class Review { ask, failRequest, failLaunch };
  struct Listing {
    std::string title;
    float price = 0;  ///< US dollars.
  };

  bool online = true;
  bool adFill = true;
  bool rewardedFill = true;  ///< Off: the other ads still fill, so an interstitial stands in.
  bool adDisplay = true;     ///< Off: a loaded mediation ad fails when it is shown.
  bool nativeAds = true;     ///< Off: the mobile ads service fails to start.
  bool billing = true;       ///< Off: the store fails to start.
  bool analytics = true;     ///< Off: the analytics platform lacks its dependencies.
  Purchase purchase = Purchase::ask;
  Consent consent = Consent::ask;
  Review review = Review::ask;
  float mediationRevenue = 0;               ///< US dollars per impression.
  float directRevenue = 0;                  ///< US dollars per impression.
  std::map<std::string, Listing> listings;  ///< By product id.

  /// Read on first use; throws `engine::DataError` for a bad file. The services look at it anew
  /// for each request, so it may be changed while the game runs.
  static SandboxOptions& Current();
};

}  // namespace services::sandbox
