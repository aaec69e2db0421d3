#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

/// Asks for the player's consent to ads where it is needed.
class UMPSdkManager : public engine::Component {
 public:
  engine::Event<> InitDone;  ///< Once for each `CheckGDPR`, whatever the outcome.

  void CheckGDPR();

 private:
  void OnConsentUpdated(const std::optional<std::string>& error);
  void OnFormDone(const std::optional<std::string>& error);
};
