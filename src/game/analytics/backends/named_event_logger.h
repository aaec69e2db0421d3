#pragma once

#include <string>

#include "game/analytics/service/service_logger.h"

namespace Halvex::Analytics::Runtime {

/// A back end whose platform takes named events: this turns each record into a name and its
/// parameters, in lower case. A status or action that has no event throws `std::out_of_range`.
class NamedEventLogger : public IServiceLogger {
 public:
  void SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) override;
  void SubscribeResource(const ResourceParam& param, const ExtraParams& extras) override;
  void SubscribeAds(const AdsParam& param, const ExtraParams& extras) override;
  void SubscribeCustom(const CustomParam& param, bool isLower) override;
  void SubscribeIAP(const IAPParam& param, const ExtraParams& extras) override;
  void SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) override;
  void SubscribeItem(const ItemParam& param, const ExtraParams& extras) override;
  void SubscribeShop(const ShopParam& param, const ExtraParams& extras) override;

 protected:
  enum class Detail {
    Brief,
    Full  ///< Also a level's options, and shop prices in dollars.
  };

  explicit NamedEventLogger(Detail detail) : _detail(detail) {}

 private:
  /// A name may come twice among the parameters: the event's own come first, then the extras.
  virtual void SendEvent(const std::string& name, const ExtraParams& parameters) = 0;
  virtual void LogAdImpression(const AdsParam& /*param*/, const ExtraParams& /*parameters*/) {}

  void Send(const char* name, ExtraParams own, const ExtraParams& extras);

  Detail _detail;
};

}  // namespace Halvex::Analytics::Runtime
