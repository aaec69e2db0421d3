#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives each line; it may hold `<color=…>` and `<b>` tags.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Turns the tags of a line into terminal colours, or strips them.
std::string ResolveLogTags(std::string_view line, bool colored);

/// Writes to stderr, with tags as colours on a terminal and stripped elsewhere.
void WriteToConsole(LogLevel level, std::string_view line);

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string_view line);
};

/// Exceptions that reached the edge of a callback.
class Faults {
 public:
  static void Report(const std::exception& error);
  static int Count();

  /// Runs `callback`, turning an exception into a fault.
  template <class Callback>
  static void Guard(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      Report(error);
    }
  }
};

}  // namespace engine
