#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace engine {

class AudioDevice;
class HttpClient;

struct DeviceInfo {
  std::string platform = "Linux";
  std::string model;
  std::string name;
  std::string operatingSystem;
  std::string language;
  std::string processor;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  float screenDpi = 0;
  int refreshRate = 0;
  std::string graphicsName;
  std::string graphicsVendor;
  std::string graphicsVersion;
};

/// The outside world, handed to the `Runtime`.
struct Environment {
  std::filesystem::path dataFolder;   ///< The player's files.
  std::filesystem::path assetFolder;  ///< The game's read-only data.
  std::string version;
  uint64_t seed = 0;
  int screenWidth = 540;  ///< Pixels at the launch; `Screen` follows later changes.
  int screenHeight = 960;
  DeviceInfo device;

  std::function<DateTime()> utcNow;
  std::function<TimeSpan(DateTime utc)> utcOffset;  ///< Of local time; none means UTC.
  std::function<bool()> isOnline;                   ///< None means online.
  std::function<void(const std::string& url)> openUrl;
  LogSink log = WriteToConsole;
  std::shared_ptr<AudioDevice> audio;  ///< None means silence.
  std::shared_ptr<HttpClient> http;    ///< None fails every request.
};

/// The environment of the running application.
Environment& Env();

bool IsOnline();
void OpenUrl(const std::string& url);

}  // namespace engine
