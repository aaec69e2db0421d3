#pragma once

#include <functional>

namespace services {

/// The service behind the native ads.
class MobileAds {
 public:
  virtual ~MobileAds() = default;

  /// Answers in a later frame; false when the service came up without a status.
  virtual void Initialize(std::function<void(bool started)> done) = 0;
};

}  // namespace services
