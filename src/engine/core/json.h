#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Slow to compile: include it from source files only, and read designer data with `DataValue`.
using Json = nlohmann::json;

/// Nothing for malformed or absurdly nested text, with the reason in `error`.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

/// One line without blanks. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json);

}  // namespace engine
