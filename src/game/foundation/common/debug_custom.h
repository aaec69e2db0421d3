#pragma once

/// Chatter of the ads and store code, which a shipped game does not print.
class DebugCustom {
 public:
  static void Log(const auto&... /*content*/) {}
  static void LogError(const auto&... /*content*/) {}
  static void LogColor(const auto&... /*content*/) {}
};
