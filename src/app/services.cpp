/*
 * Loads the settings and then provides the sandbox versions of analytics, monetisation and review
 * to the engine, which has to be running already.
 */
#include "app/services.h"

#include "engine/core/environment.h"
#include "services/registry.h"
#include "services/sandbox/sandbox_analytics.h"
#include "services/sandbox/sandbox_monetisation.h"
#include "services/sandbox/sandbox_options.h"
#include "services/sandbox/sandbox_review.h"
#include "services/settings.h"

namespace app {

using services::sandbox::SandboxOptions;

void ProvideServices() {
  services::Settings::Current();
  SandboxOptions::Current();
  // Looks the option up at each question, so the answer follows a later change of the sandbox
  // options.
  engine::Env().isOnline = [] { return SandboxOptions::Current().online; };
  services::sandbox::ProvideAnalytics();
  services::sandbox::ProvideMonetisation();
  services::Provide<services::Review>(std::make_shared<services::sandbox::SandboxReview>());
}

}  // namespace app
