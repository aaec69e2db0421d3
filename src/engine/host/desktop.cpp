/*
 * Supplies the engine with folders, device facts and services from a Linux desktop. The lookups
 * keep no state and read environment variables, /proc and /sys anew on each call, mostly turning
 * missing values into fallbacks. Connect installs the clock, time zone, browser, audio and HTTP in
 * the environment; graphics and screen details come from Display::Describe.
 */
#include "engine/host/desktop.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <ctime>
#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/net/http.h"

namespace engine {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // A string must not be built from null, so an unset variable reads as empty.
  return value ? value : "";
}

/// What follows the colon in the first line of a system file that starts with `key`; without a key,
/// its first line.
std::string SystemValue(const char* file, std::string_view key = {}) {
  // A file that cannot be opened yields no lines, and so an empty result.
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (!line.starts_with(key)) continue;
    // Without a colon, npos + 1 wraps to 0 and the whole line is kept.
    return std::string(Trim(key.empty() ? line : line.substr(line.find(':') + 1)));
  }
  return {};
}

TimeSpan LocalOffset(DateTime utc) {
  const std::time_t seconds =
      std::chrono::floor<std::chrono::seconds>(utc.SinceUnixEpoch()).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset in force at that instant, daylight saving included, in seconds east of UTC: two
  // hours ahead gives 7200.
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

std::filesystem::path Desktop::ProgramFolder() {
  // Follows the running executable, so the working directory does not matter; throws if the link
  // cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path Desktop::DataFolder(const std::string& name) {
  const std::filesystem::path configured = Variable("XDG_DATA_HOME");
  // An unset or relative value is ignored in favour of the home folder.
  if (configured.is_absolute()) return configured / name;
  return std::filesystem::path(Variable("HOME")) / ".local/share" / name;
}

std::filesystem::path Desktop::AssetFolder(const std::string& name) {
  const auto programFolder = ProgramFolder();
  const auto beside = programFolder / "data";
  // For a program in /usr/bin without `data` beside it, this gives /usr/share/<name>.
  return is_directory(beside) ? canonical(beside) : programFolder.parent_path() / "share" / name;
}

DeviceInfo Desktop::Device() {
  utsname system{};
  uname(&system);
  const std::string model = SystemValue("/sys/class/dmi/id/product_name");
  const std::string locale = Variable("LANG");
  const auto megahertz = ParseDouble(SystemValue("/proc/cpuinfo", "cpu MHz"));
  // "de_DE.UTF-8" gives "de", while "C" or an unset LANG gives "en". An unreadable product name
  // falls back on the machine type, and an unknown clock speed on 0.
  return {.platform = system.sysname,
          .model = model.empty() ? system.machine : model,
          .name = system.nodename,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .language = locale.find('_') == locale.npos ? "en" : locale.substr(0, locale.find('_')),
          .processor = SystemValue("/proc/cpuinfo", "model name"),
          .processorCount = SDL_GetCPUCount(),
          .processorMegahertz = RoundToInt(megahertz.value_or(0)),
          .memoryMegabytes = SDL_GetSystemRAM()};
}

void Desktop::Connect(Environment& environment) {
  environment.utcNow = [] {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Rounds down to the resolution of TimeSpan.
    return DateTime::FromUnix(std::chrono::floor<TimeSpan>(now));
  };
  environment.utcOffset = LocalOffset;
  environment.openUrl = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      Log::Warning("[Host] Cannot open {}: {}", url, SDL_GetError());
  };
  environment.audio = OpenAudioDevice();
  environment.http = MakeCurlClient();
}

}  // namespace engine
