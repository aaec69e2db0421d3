#pragma once

#include "services/java_bridge.h"

namespace services::sandbox {

/// Knows one class: a stand-in for the native ad library's manager, which shows test ads.
class SandboxJavaBridge : public JavaBridge {
 public:
  JavaObjectPtr Create(std::string_view className) override;
  JavaValue GetStaticField(std::string_view className, std::string_view field) override;
};

}  // namespace services::sandbox
