/*
 * Holds what names a release, partly as constants fixed at compile time and partly as accessors
 * that read the current settings at each call.
 */
#pragma once

#include <string>

#include "services/settings.h"

/// What identifies a release. The secrets among it are settings, so that no build holds them.
class HalvexConfig {
 public:
  // Also sent with each impression that `AnalyticsRevenueAds::SendEventServer` posts, and repeated
  // inside `OPEN_LINK_RATE`, so change the two together.
  static constexpr const char* package_name = "com.kx.quorvane";
  static constexpr const char* default_cp = "default_duskel";
  static constexpr const char* VersionName = "1.0.3";
  static constexpr int versionCode = 20003;
  static constexpr const char* ProductName = "Quorvane";
  static constexpr const char* settingLogo = "GAME_ICON";
  static constexpr const char* OPEN_LINK_RATE = "market://details?id=com.kx.quorvane";

  static const std::string& settingKeyStore() { return Release().keyStore; }
  static const std::string& keystorePass() { return Release().keyStorePassword; }
  static const std::string& settingAliasName() { return Release().keyAlias; }
  static const std::string& keyaliasPass() { return Release().keyAliasPassword; }
  static const std::string& MORE_GAME_URI() { return Release().moreGamesUrl; }
  static const std::string& inappAndroidKeyHash() { return Release().storePublicKey; }
  static const std::string& Apple_App_ID() {
    return services::Settings::Current().attribution.appId;
  }

 private:
  // Returns a reference into the settings, so the accessors above copy nothing.
  static const services::Settings::Release& Release() {
    return services::Settings::Current().release;
  }
};
