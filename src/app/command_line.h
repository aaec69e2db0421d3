#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace app {

struct CommandLine {
  enum class Program { Game, Driver };

  std::optional<std::filesystem::path> dataFolder;  ///< The driver insists on one.
  std::optional<engine::IVec2> size;
  uint64_t seed = 1;  ///< The driver's only.
  /// Set when there is nothing left to do: after --help, --version or a mistake.
  std::optional<int> exitStatus;

  static CommandLine Parse(Program program, int argc, char** argv);
};

}  // namespace app
