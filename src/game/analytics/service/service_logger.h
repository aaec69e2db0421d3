#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "game/analytics/events/event_params.h"

namespace Halvex::Analytics::Runtime {

/// A key and its value.
using TextPair = std::pair<std::string, std::string>;

/// A back end that events are fanned out to.
class IServiceLogger {
 public:
  virtual ~IServiceLogger() = default;

  virtual bool Initialized() const = 0;
  virtual engine::Task<> Initialize() = 0;
  /// The back end's own id of this install, under a name of its choosing.
  virtual engine::Task<ExtraParam> GetInstallId() = 0;

  virtual void SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) = 0;
  virtual void SubscribeResource(const ResourceParam& param, const ExtraParams& extras) = 0;
  virtual void SubscribeAds(const AdsParam& param, const ExtraParams& extras) = 0;
  /// `isLower` asks for the body's texts in lower case.
  virtual void SubscribeCustom(const CustomParam& param, bool isLower) = 0;
  virtual void SubscribeUserProperties(const TextPair& property) = 0;
  virtual void SubscribeIAP(const IAPParam& param, const ExtraParams& extras) = 0;
  virtual void SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) = 0;
  virtual void SubscribeItem(const ItemParam& param, const ExtraParams& extras) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SubscribeShop(const ShopParam& param, const ExtraParams& extras) = 0;
};

using Loggers = std::vector<std::shared_ptr<IServiceLogger>>;

/// Sets a key's value in a list that holds each key once. A key keeps its first place.
inline void Put(std::vector<TextPair>& pairs, const TextPair& pair) {
  for (TextPair& held : pairs) {
    if (held.first != pair.first) continue;
    held.second = pair.second;
    return;
  }
  pairs.push_back(pair);
}

}  // namespace Halvex::Analytics::Runtime
