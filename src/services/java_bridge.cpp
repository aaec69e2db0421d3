/*
 * Delivers a call from Java by node name, and folds three failures, no such node, no receiver on
 * it and an unknown method, into one warning.
 */
#include "services/java_bridge.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace services {

void JavaBridge::SendMessage(std::string_view nodeName, std::string_view method,
                             const std::string& text) {
  const auto node = engine::Scenes::FindNode(nodeName);
  auto* receiver = node ? node->Query<JavaMessageReceiver>() : nullptr;
  if (!receiver || !receiver->ReceiveMessage(method, text)) {
    engine::Log::Warning("[JavaBridge] {} has no receiver for {}.", nodeName, method);
  }
}

}  // namespace services
