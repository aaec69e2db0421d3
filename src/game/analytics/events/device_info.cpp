#include "game/analytics/events/device_info.h"

#include <functional>

#include "engine/core/environment.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"

namespace Halvex::Analytics::Runtime {

namespace {
constexpr const char* kSentKey = "device_info";
}

DeviceInfo::DeviceInfo() {
  const engine::Environment& environment = engine::Env();
  const engine::DeviceInfo& device = environment.device;
  Platform = {device.platform, device.language, engine::IsOnline() ? "Reachable" : "NotReachable"};
  OperatingSystem.operating_system = device.operatingSystem;
  OperatingSystem.operating_system_family = device.platform;
  OperatingSystem.device_model = device.model;
  OperatingSystem.device_name = device.name;
  OperatingSystem.system_memory_size = device.memoryMegabytes;
  Screen = {environment.screenWidth, environment.screenHeight,
            engine::RoundToInt(device.screenDpi)};
  CPU = {device.processor, device.processorCount};
  Graphics.device_name = device.graphicsName;
  Graphics.device_vendor = device.graphicsVendor;
  Graphics.device_version = device.graphicsVersion;
}

bool DeviceInfo::IsSent() { return engine::Prefs::HasKey(kSentKey); }

void DeviceInfo::SetSentFlag() { engine::Prefs::SetText(kSentKey, "sent"); }

std::string DeviceInfo::UniqueIdentifier() {
  const engine::DeviceInfo& device = engine::Env().device;
  const std::string traits = device.name + '/' + device.model + '/' + device.processor;
  return fmt::format("{:016x}", std::hash<std::string>()(traits));
}

ExtraParams DeviceInfo::GetParams() const {
  return {
      {"operating_system", OperatingSystem.operating_system},
      {"device_model", OperatingSystem.device_model},
      {"device_name", OperatingSystem.device_name},
      {"device_type", OperatingSystem.device_type},
      {"system_memory_size", OperatingSystem.system_memory_size},
      {"screen_width", Screen.width},
      {"screen_height", Screen.height},
      {"screen_dpi", Screen.dpi},
      {"cpu_model", CPU.model},
      {"cpu_cores", CPU.cores},
      {"graphics_device_name", Graphics.device_name},
      {"graphics_device_type", Graphics.device_type},
      {"graphics_device_vendor", Graphics.device_vendor},
      {"graphics_device_version", Graphics.device_version},
      {"graphics_memory_size", Graphics.memory_size},
      {"graphics_multi_threaded", Graphics.multi_threaded ? "True" : "False"},
      {"graphics_shader_level", Graphics.shader_level},
  };
}

}  // namespace Halvex::Analytics::Runtime
