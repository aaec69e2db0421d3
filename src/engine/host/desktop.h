#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/environment.h"

namespace engine {

class Display;
class Runtime;

/// The machine that the program runs on.
class Desktop {
 public:
  /// Logged once by `Run`, for those who wait for the game to be up.
  static constexpr std::string_view kFirstFrameLine = "[Host] The first frame is shown.";

  static std::filesystem::path ProgramFolder();
  /// `$XDG_DATA_HOME/<name>`, or `~/.local/share/<name>`.
  static std::filesystem::path DataFolder(const std::string& name);
  /// `data` beside the program, or `../share/<name>` once it is installed.
  static std::filesystem::path AssetFolder(const std::string& name);
  static DeviceInfo Device();

  /// Hands in the real clock, time zone, browser, audio and HTTP.
  static void Connect(Environment& environment);
  /// Runs frames until the window is closed or SIGINT or SIGTERM arrives.
  static void Run(Display& display, Runtime& runtime);
};

}  // namespace engine
