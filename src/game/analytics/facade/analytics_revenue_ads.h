#pragma once

#include <string>

#include "engine/async/task.h"

namespace Zephlin {
struct AdPaidEvent;
}

/// One paid impression of the mediation service.
struct ImpressionData {
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0;  ///< US dollars.
  std::string AdFormat;
};

/// Reports what ads earn straight to the analytics and attribution services, ready or not.
class AnalyticsRevenueAds {
 public:
  enum class AdFormat { interstitial, video_rewarded, banner };

  /// For every paid impression.
  static void SendEvent(const ImpressionData& data);
  static void SendEvent(const Zephlin::AdPaidEvent& data);
  /// For the impressions that count toward the events after every 3rd, 5th and 10th.
  static void SendEventAdsInter(const ImpressionData& data);
  static void SendEventAdsInter(const Zephlin::AdPaidEvent& data);

  static int GetNumberShowAds(int threshold);
  /// Adds `numberAds` to the stored count.
  static void SetNumberShowAds(int threshold, int numberAds);
  static float GetRevenueCache(int threshold);
  static void SetRevenueCache(int threshold, float rev);

  /// Reads the two ids below, which are empty until then.
  static void Init();
  static const std::string& AppsflyerID();
  static const std::string& FirebaseID();
  static engine::Task<std::string> GetAnalyticsInstanceId();

  static void SendRevAOA(double rev);
  static void SendEventRevFakeAF(double rev);
  /// Posts the impression to our own server, if the settings name one.
  static void SendEventServer(const ImpressionData& data, AdFormat type);

  /// Whether that date's midnight is at least `maxDays` ago. False for an empty text, true for one
  /// that is no date.
  static bool CheckConditionDay(const std::string& stringTimeCheck, int maxDays);
  /// The local time now when none is stored.
  static std::string GetTimeLogin(AdFormat type);
  static void SetTimeLogin(AdFormat type, const std::string& time);
};
