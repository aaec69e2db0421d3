/*
 * Passes log lines to the environment's sink and counts reported faults. Tags travel inside the
 * line untouched until a sink resolves them, as `WriteToConsole` does, so each sink can choose
 * colours or plain text.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/core/app_local.h"
#include "engine/core/environment.h"

namespace engine {

namespace {

// A type of its own, because `AppLocal` keeps one instance per type. The count starts again with
// each `Runtime`.
struct FaultCount {
  int value = 0;
};

std::string ColorCode(std::string_view name) {
  if (unsigned rgb = 0; name.size() >= 7 && name[0] == '#') {
    std::from_chars(name.data() + 1, name.data() + 7, rgb, 16);
    // `#ff8000` gives 255, 128 and 0. Shifts bind tighter than `&`.
    return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 255, rgb & 255);
  }
  constexpr std::pair<std::string_view, int> kCodes[] = {
      {"red", 31},  {"green", 32},   {"lime", 92}, {"yellow", 93}, {"orange", 33},
      {"blue", 34}, {"magenta", 35}, {"cyan", 36}, {"white", 97}};
  for (const auto& [known, code] : kCodes) {
    if (known == name) return fmt::format("\033[{}m", code);
  }
  // Empty rather than absent, so a tag with an unknown colour still disappears from the line.
  return {};
}

/// Nothing for text in angle brackets that is no tag.
std::optional<std::string> TerminalCode(std::string_view tag) {
  constexpr std::string_view kColor = "color=";
  if (tag == "b") return "\033[1m";
  if (tag == "/b") return "\033[22m";
  if (tag == "/color") return "\033[39m";
  if (tag.starts_with(kColor)) return ColorCode(tag.substr(kColor.size()));
  return std::nullopt;
}

}  // namespace

std::string ResolveLogTags(std::string_view line, bool colored) {
  std::string text;
  for (size_t at = 0; at < line.size(); ++at) {
    const size_t close = line[at] == '<' ? line.find('>', at) : std::string_view::npos;
    const auto code = close == std::string_view::npos
                          ? std::nullopt
                          : TerminalCode(line.substr(at + 1, close - at - 1));
    if (!code) {
      // Copies only the `<` and scans on, so in `<<b>` the first bracket is text and `<b>` is
      // still recognised.
      text += line[at];
      continue;
    }
    if (colored) text += *code;
    // The loop's increment then steps past the `>`.
    at = close;
  }
  return text;
}

void WriteToConsole(LogLevel level, std::string_view line) {
  // Checked once per process, at the first line written.
  static const bool terminal = isatty(STDERR_FILENO) != 0;
  const char* prefix = level == LogLevel::Error     ? "error: "
                       : level == LogLevel::Warning ? "warning: "
                                                    : "";
  std::fputs((prefix + ResolveLogTags(line, terminal) + '\n').c_str(), stderr);
}

void Log::Write(LogLevel level, std::string_view line) {
  if (Env().log) Env().log(level, line);
}

void Faults::Report(const std::exception& error) {
  // Counted before logging, so the fault is recorded even if the sink throws.
  ++AppLocal<FaultCount>().value;
  Log::Error("[Fault] {}", error.what());
}

int Faults::Count() { return AppLocal<FaultCount>().value; }

}  // namespace engine
