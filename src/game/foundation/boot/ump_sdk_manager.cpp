/*
 * Runs the consent steps in order: update the information, show the form if required, then raise
 * `InitDone`. Errors are logged and raise it too, so the listener's loading goes on.
 */
#include "game/foundation/boot/ump_sdk_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "services/consent.h"
#include "services/registry.h"

using engine::Log;
using services::Consent;

void UMPSdkManager::CheckGDPR() {
  Consent& consent = services::Get<Consent>();
  Log::Info("aaaaa ConsentInformation {}", engine::EnumName(consent.CurrentStatus()));
  // The answer may come after this component is destroyed, so the callback holds a reference that
  // it checks, not a bare `this`.
  consent.Update({.tagForUnderAgeOfConsent = false}, [self = engine::Ref(this)](const auto& error) {
    if (self) self->OnConsentUpdated(error);
  });
}

void UMPSdkManager::OnConsentUpdated(const std::optional<std::string>& error) {
  if (error) {
    InitDone.Raise();
    Log::Error("UMP Error 1 {}", *error);
    return;
  }
  services::Get<Consent>().LoadAndShowFormIfRequired(
      [self = engine::Ref(this)](const auto& formError) {
        if (self) self->OnFormDone(formError);
      });
}

void UMPSdkManager::OnFormDone(const std::optional<std::string>& error) {
  if (error) Log::Error("UMP Error {}", *error);
  InitDone.Raise();
  if (!error && services::Get<Consent>().CanRequestAds()) Log::Info("UMP Request Ads");
}
