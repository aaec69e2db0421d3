/*
 * Registers a new local object behind each consent, ad, store and Java bridge interface. The
 * constructors take no arguments, so nothing here ties one service to another, unlike the event
 * file that the analytics services share.
 */
#include "services/sandbox/sandbox_monetisation.h"

#include "services/registry.h"
#include "services/sandbox/sandbox_ads.h"
#include "services/sandbox/sandbox_consent.h"
#include "services/sandbox/sandbox_java_bridge.h"
#include "services/sandbox/sandbox_store.h"

namespace services::sandbox {

void ProvideMonetisation() {
  Provide<Consent>(std::make_shared<SandboxConsent>());
  Provide<MobileAds>(std::make_shared<SandboxMobileAds>());
  Provide<Mediation>(std::make_shared<SandboxMediation>());
  Provide<DirectNetwork>(std::make_shared<SandboxDirectNetwork>());
  Provide<JavaBridge>(std::make_shared<SandboxJavaBridge>());
  Provide<Store>(std::make_shared<SandboxStore>());
}

}  // namespace services::sandbox
