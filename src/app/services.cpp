#include "app/services.h"

#include "engine/core/environment.h"
#include "services/sandbox/sandbox_analytics.h"
#include "services/sandbox/sandbox_monetisation.h"
#include "services/sandbox/sandbox_options.h"
#include "services/settings.h"

namespace app {

void ProvideServices() {
  services::Settings::Current();
  const auto& options = services::sandbox::SandboxOptions::Current();
  engine::Env().isOnline = [&options] { return options.online; };
  services::sandbox::ProvideAnalytics();
  services::sandbox::ProvideMonetisation();
}

}  // namespace app
