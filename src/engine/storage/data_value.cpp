/*
 * Reads JSON into values that know where they came from. Load, LoadWithOverride and Parse build
 * one shared File; indexing and listing then give light values that point into its tree and carry
 * the path walked so far. A missing member is a null pointer with a path, and becomes an error in
 * Fail once a reader asks for it.
 */
#include "engine/storage/data_value.h"

#include <charconv>

#include "engine/core/environment.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

Json ParseNamed(std::string_view text, const std::string& name) {
  std::string error;
  auto json = ParseJson(text, &error);
  if (!json) throw DataError(fmt::format("{}: not valid JSON: {}", name, error));
  return std::move(*json);
}

Json ReadJson(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw DataError(fmt::format("{}: cannot be read", file.string()));
  return ParseNamed(*text, file);
}

}  // namespace

struct DataValue::File {
  std::string name;
  Json json;

  // The tree goes into the shared File before its address is taken. Values made from the root hold
  // that File too, so their pointers stay valid after the root is gone.
  static DataValue Root(std::string name, Json json) {
    const auto file = std::make_shared<const File>(File{std::move(name), std::move(json)});
    return {file, &file->json, ""};
  }
};

DataValue::DataValue(std::shared_ptr<const File> file, const Json* json, std::string key)
    : _file(std::move(file)), _json(json), _key(std::move(key)) {}

DataValue DataValue::Load(const std::string& name) {
  const auto file = Env().assetFolder / name;
  return File::Root(file, ReadJson(file));
}

DataValue DataValue::LoadWithOverride(const std::string& name) {
  const auto file = Env().dataFolder / name;
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return Load(name);

  const Json changes = ReadJson(file);
  // A merge patch that is no object would replace the whole asset file.
  if (!changes.is_object()) File::Root(file, changes).Fail("an object");
  Json merged = ReadJson(Env().assetFolder / name);
  // Objects merge member by member, null removes a member and lists are replaced whole:
  // {"a":1,"b":[1,2]} with {"a":null,"b":[3]} gives {"b":[3]}.
  merged.merge_patch(changes);
  return File::Root(file, std::move(merged));
}

DataValue DataValue::Parse(std::string_view text, std::string fileName) {
  Json json = ParseNamed(text, fileName);
  return File::Root(std::move(fileName), std::move(json));
}

DataValue DataValue::operator[](std::string_view key) const {
  // A missing parent passes through, so that x.y is reported as missing when it is read. A parent
  // of another type fails here, even through Has.
  if (_json && !_json->is_object()) Fail("an object");
  const Json* member = nullptr;
  if (_json) {
    if (const auto found = _json->find(key); found != _json->end()) member = &*found;
  }
  return {_file, member, fmt::format("{}{}{}", _key, _key.empty() ? "" : ".", key)};
}

std::vector<DataValue> DataValue::Items(size_t minCount) const {
  if (!_json || !_json->is_array()) Fail("a list");
  if (_json->size() < minCount) Fail(fmt::format("a list of at least {}", minCount));
  std::vector<DataValue> items;
  for (const Json& item : *_json) {
    items.push_back({_file, &item, fmt::format("{}[{}]", _key, items.size())});
  }
  return items;
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  if (!_json || !_json->is_object()) Fail("an object");
  std::vector<std::pair<std::string, DataValue>> members;
  for (const auto& item : _json->items()) members.emplace_back(item.key(), (*this)[item.key()]);
  return members;
}

bool DataValue::Bool() const {
  if (!_json || !_json->is_boolean()) Fail("true or false");
  return _json->get<bool>();
}

int DataValue::Int(int min, int max) const {
  // Compared as doubles, which hold every int exactly: 4294967297 narrowed to int first would
  // become 1 and pass a range of 1 to 10.
  if (!_json || !_json->is_number_integer() || _json->get<double>() < min ||
      _json->get<double>() > max) {
    Fail(fmt::format("a whole number from {} to {}", min, max));
  }
  return _json->get<int>();
}

float DataValue::Float(float min, float max) const {
  // Compared as floats, so that a bound such as 0.1 admits itself.
  const bool fits = _json && _json->is_number() && std::abs(_json->get<double>()) < 1e38;
  // With a min of 0.1f, about 0.1000000015, the double 0.1 would fall short; narrowed first, it is
  // equal. The 1e38 limit keeps that narrowing within a float's range.
  if (!fits || _json->get<float>() < min || _json->get<float>() > max) {
    Fail(fmt::format("a number from {} to {}", min, max));
  }
  return _json->get<float>();
}

std::string DataValue::Text() const {
  if (!_json || !_json->is_string()) Fail("a text");
  return _json->get<std::string>();
}

Vec2 DataValue::AsVec2() const {
  const auto items = Items();
  if (items.size() != 2) Fail("[x, y]");
  return {items[0].Float(), items[1].Float()};
}

Vec3 DataValue::AsVec3() const {
  const auto items = Items();
  if (items.size() != 3) Fail("[x, y, z]");
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color DataValue::AsColor() const {
  std::string text = Text();
  // No alpha means opaque: #ff8000 becomes #ff8000ff, which splits into the colour 0xff8000 and an
  // alpha of 255 / 255 = 1.
  if (text.size() == 7) text += "ff";
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // The length is tested before a character is read. Parsing must stop at the very end, which
  // refuses #12g456ff at its g.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    Fail("a colour, #rrggbb or #rrggbbaa");
  }
  return Rgb(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

void DataValue::Fail(std::string_view expected) const {
  throw DataError(fmt::format("{}: {}{}: expected {}", _file->name,
                              _key.empty() ? "top level" : _key, _json ? "" : " is missing",
                              expected));
}

}  // namespace engine
