#pragma once

#include <exception>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/log.h"

namespace Halvex::Analytics::Runtime {

/// Two error lines: what went wrong, then where.
inline void LogFailure(const std::exception& error, std::string_view where) {
  engine::Log::Error("{}", error.what());
  engine::Log::Error("  at {}", where);
}

/// `task`, with its error turned into a warning: for a step that the game can do without.
inline engine::Task<> Tolerating(engine::Task<> task) {
  try {
    co_await task;
  } catch (const std::exception& error) {
    engine::Log::Warning("[Analytics] {}", error.what());
  }
}

}  // namespace Halvex::Analytics::Runtime
