/*
 * Parses text into a JSON object with normalised member names, and writes records back as text.
 * Blank text and "null" return before `take` is called, which is how the caller ends up with no
 * object.
 */
#include "game/analytics/service/serializer.h"

#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Halvex::Analytics::Runtime {

using engine::Json;

void DefaultJsonSerializer::Read(const std::string& text,
                                 const std::function<void(const Json&)>& take) const {
  if (engine::IsBlank(text)) return;
  std::string error;
  std::optional<Json> json = engine::ParseJson(text, &error);
  if (!json) throw std::invalid_argument(error);
  if (json->is_null()) return;
  if (!json->is_object()) throw std::invalid_argument("expected a JSON object");

  Json record = Json::object();
  // Only the top level changes: {"Name":"x","Age":null} becomes {"name":"x"}, while names inside
  // nested objects keep their case.
  for (const auto& member : json->items()) {
    if (!member.value().is_null()) {
      record[engine::ToLower(member.key())] = std::move(member.value());
    }
  }
  take(record);
}

std::string DefaultJsonSerializer::Write(const std::function<void(Json&)>& fill) const {
  Json json;
  fill(json);
  return engine::WriteJson(json);
}

}  // namespace Halvex::Analytics::Runtime
