#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Nothing when the file is missing, unreadable or larger than 64 MB.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
