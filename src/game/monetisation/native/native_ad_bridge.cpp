/*
 * Creates the library's manager object and passes calls to it by method name. Without a Java
 * bridge the manager stays null, and Call answers with an empty value.
 */
#include "game/monetisation/native/native_ad_bridge.h"

#include "services/registry.h"

using services::JavaBridge;
using services::JavaValue;

NativeAdBridge::NativeAdBridge(engine::Ref<engine::Node> listener) {
  auto* java = services::Find<JavaBridge>();
  if (!java) return;
  _adManager = java->Create("com.qd.fullscreennative.NativeAdManager");
  Call("init", {java->GetStaticField(JavaBridge::kPlayerClass, JavaBridge::kActivityField)});
  Call("setListenerObject", {listener->name});
}

int NativeAdBridge::GetNativeBannerHeight() {
  const JavaValue height = Call("getBannerHeight");
  // An empty result, as when there is no manager, or one of another type counts as height 0.
  return std::holds_alternative<int>(height) ? std::get<int>(height) : 0;
}

JavaValue NativeAdBridge::Call(std::string_view method, const std::vector<JavaValue>& arguments) {
  return _adManager ? _adManager->Call(method, arguments) : JavaValue();
}
