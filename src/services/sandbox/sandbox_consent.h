#pragma once

#include "services/consent.h"
#include "services/sandbox/latency.h"

namespace services::sandbox {

/// Shows its form until the player has answered it once.
class SandboxConsent : public Consent {
 public:
  Status CurrentStatus() const override;
  bool CanRequestAds() const override;
  void Update(const Request& request, Done done) override;
  void LoadAndShowFormIfRequired(Done done) override;

 private:
  Latency _latency;
  bool _updated = false;
};

}  // namespace services::sandbox
