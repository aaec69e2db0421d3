#include "engine/core/json.h"

#include <stdexcept>

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  // Copying, comparing and writing a value all recurse.
  constexpr int kDeepestNesting = 64;
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestNesting) throw std::length_error("nested too deeply");
      return true;
    });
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
