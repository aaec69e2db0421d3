/*
 * Fills Settings from settings.json in a single pass. Settings::Current gets one LoadedSettings
 * through AppLocal; its constructor loads the file and has each reader fill its own part. An
 * exception from a reader leaves the constructor, so callers never see half-filled settings.
 */
#include "services/settings.h"

#include "engine/core/app_local.h"
#include "engine/storage/data_value.h"

namespace services {

namespace {

using engine::DataValue;

void ReadAds(const DataValue& file, Settings& settings) {
  const DataValue mediation = file["mediation"];
  settings.mediation = {.sdkKey = mediation["sdkKey"].Text(),
                        .bannerAdUnitId = mediation["bannerAdUnitId"].Text(),
                        .interstitialAdUnitId = mediation["interstitialAdUnitId"].Text(),
                        .rewardedAdUnitId = mediation["rewardedAdUnitId"].Text(),
                        .appOpenAdUnitId = mediation["appOpenAdUnitId"].Text(),
                        .mrecAdUnitId = mediation["mrecAdUnitId"].Text()};
  const DataValue direct = file["directNetwork"];
  // Filled by position: both fields are strings, so a swapped order would still compile.
  settings.directNetwork = {direct["appId"].Text(), direct["rewardedSlotId"].Text()};
  // This order fixes the positions in nativeAdUnitIds: 0 is app-open, 1 interstitial, 2 banner.
  // Changing it would hand out the wrong ids.
  for (const char* slot : {"appOpen", "interstitial", "banner"}) {
    settings.nativeAdUnitIds.push_back(file["nativeAdUnitIds"][slot].Text());
  }
}

void ReadAnalytics(const DataValue& file, Settings& settings) {
  const DataValue attribution = file["attribution"];
  settings.attribution = {attribution["devKey"].Text(), attribution["appId"].Text()};
  // Keeps the file's order, which is the order in which the addresses are tried.
  for (const DataValue& url : file["exchangeRateUrls"].Items()) {
    settings.exchangeRateUrls.push_back(url.Text());
  }
  settings.analyticsServer = file["analyticsServer"].Text();
}

Settings::Release ReadRelease(const DataValue& release) {
  return {.keyStore = release["keyStore"].Text(),
          .keyStorePassword = release["keyStorePassword"].Text(),
          .keyAlias = release["keyAlias"].Text(),
          .keyAliasPassword = release["keyAliasPassword"].Text(),
          .moreGamesUrl = release["moreGamesUrl"].Text(),
          .storePublicKey = release["storePublicKey"].Text()};
}

// Gives AppLocal a type that loads itself when constructed, while Settings stays a plain struct.
struct LoadedSettings : Settings {
  LoadedSettings() {
    const DataValue file = DataValue::LoadWithOverride("settings.json");
    ReadAds(file, *this);
    ReadAnalytics(file, *this);
    release = ReadRelease(file["release"]);
    for (const auto& [pack, id] : file["productIds"].Members()) productIds[pack] = id.Text();
  }
};

}  // namespace

const Settings& Settings::Current() { return engine::AppLocal<LoadedSettings>(); }

}  // namespace services
