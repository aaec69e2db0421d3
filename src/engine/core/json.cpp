#include "engine/core/json.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

bool NestsDeeperThan(const Json& json, int levels) {
  if (!json.is_structured()) return false;
  return levels == 0 || std::any_of(json.begin(), json.end(), [&](const Json& inner) {
           return NestsDeeperThan(inner, levels - 1);
         });
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  // Copying, comparing and writing a value all recurse.
  constexpr int kDeepestNesting = 64;
  try {
    // Checked afterwards, since with a callback the parser is quadratic in a list of objects.
    Json json = Json::parse(text);
    if (NestsDeeperThan(json, kDeepestNesting)) throw std::length_error("nested too deeply");
    return json;
  } catch (const std::exception& failure) {
    if (error) {
      // Drops the library's own identifier, and the quoted input, which may hold a secret.
      std::string_view reason = failure.what();
      if (reason.starts_with('[')) reason.remove_prefix(reason.find(' ') + 1);
      *error = reason.substr(0, reason.find("; last read"));
    }
    return std::nullopt;
  }
}

std::string WriteJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
