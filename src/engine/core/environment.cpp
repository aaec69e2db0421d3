/*
 * Holds the application's one `Environment` and supplies the fallback when an optional callback is
 * unset.
 */
#include "engine/core/environment.h"

#include "engine/core/app_local.h"

namespace engine {

Environment& Env() { return AppLocal<Environment>(); }

bool IsOnline() { return !Env().isOnline || Env().isOnline(); }

void OpenUrl(const std::string& url) {
  if (Env().openUrl) Env().openUrl(url);
}

}  // namespace engine
