/*
 * Changes JSON at random, with all draws from one seeded stream, so the same seed and input give
 * the same text, and an added draw shifts those after it. Spoil finds places with AnyLeaf and
 * hands each to Change, which calls Spoil again for JSON held in a string; Damage works on the
 * finished text.
 */
#include "reliability/mutator.h"

#include <cfloat>

using engine::Json;

std::string Mutator::Spoil(Json json, int mostChanges) {
  for (int left = _random.Range(1, mostChanges + 1); left > 0; --left) {
    // A place is drawn anew for each change, as the last change may have removed it. Each step has
    // a 4% chance to climb to the parent, so whole arrays and objects get hit too; the climb ends
    // at the root, whose pointer is empty.
    Json::json_pointer place = AnyLeaf(json);
    while (!place.empty() && _random.Chance(0.04f)) place.pop_back();
    Change(json[place]);
  }
  std::string text = engine::WriteJson(json);
  if (_random.Chance(0.08f)) Damage(text);
  return text;
}

Json::json_pointer Mutator::AnyLeaf(const Json& json) {
  // flatten keeps empty arrays and objects as leaves and gives a lone value the empty pointer, so
  // there is at least one leaf to pick.
  const Json leaves = json.flatten();
  const int index = _random.Range(0, static_cast<int>(leaves.size()));
  return Json::json_pointer(std::next(leaves.begin(), index).key());
}

void Mutator::Change(Json& value) {
  if (_random.Chance(0.1f)) {
    const Json otherKinds[] = {nullptr,        true,      Json::array(),
                               Json::object(), AnyText(), AnyNumber(false)};
    value = _random.Pick(otherKinds);
  } else if (value.is_number()) {
    value = AnyNumber(value.is_number_integer());
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    // Text such as `{"a":1}` is spoilt as JSON with one or two changes and stored as text again;
    // `12` also parses but holds no members, so it becomes any text.
    const auto inner = engine::ParseJson(value.get<std::string>());
    value = inner && inner->is_structured() ? Spoil(*inner, 2) : AnyText();
  } else if (value.is_structured() && !value.empty()) {
    const auto member = std::next(value.begin(), _random.Range(0, static_cast<int>(value.size())));
    if (value.is_array() && _random.Chance(0.5f)) {
      value.insert(value.end(), _random.Range(1, 40), Json(*member));
    } else {
      value.erase(member);
    }
  }
}

Json Mutator::AnyNumber(bool whole) {
  constexpr int64_t kWhole[] = {0,
                                1,
                                -1,
                                2,
                                16,
                                20,
                                99,
                                1000,
                                100'000,
                                1'000'000'000,
                                INT32_MAX,
                                INT32_MAX,
                                INT32_MAX - 1,
                                INT32_MIN,
                                -INT32_MAX,
                                1LL << 31,
                                INT64_MAX,
                                INT64_MIN};
  constexpr double kReal[] = {0,   -0.0, 0.5,  -1,   1e-6,    1e-38,    1e-45,   DBL_MIN,
                              1e3, 1e9,  -1e9, 1e19, FLT_MAX, -FLT_MAX, DBL_MAX, -DBL_MAX};
  if (whole && _random.Chance(0.9f)) return _random.Pick(kWhole);
  return _random.Pick(kReal);
}

std::string Mutator::AnyText() {
  // The entry with a zero byte gives its length, 8, because a plain C string would end at that
  // byte.
  const std::string texts[] = {"",
                               " ",
                               "NaN",
                               "-Infinity",
                               "1e999",
                               "-2147483648",
                               "99999999999999999999",
                               "true",
                               "{}{0}%s%n",
                               "../../nowhere",
                               std::string("a\0b\n\xf0\x9f\x9a\x97", 8),
                               "0001-01-01T00:00:00.0000000+14:00",
                               "9999-12-31T23:59:59.9999999-14:00",
                               "0001-01-01",
                               "9999-12-31",
                               "2026-02-30",
                               std::string(5000, '['),
                               std::string(20'000, 'W')};
  return _random.Pick(texts);
}

void Mutator::Damage(std::string& text) {
  // The text must not be empty; JSON text has at least one character, and an index below the size
  // keeps `text[at]` inside it.
  const size_t at = _random.Range(0, static_cast<int>(text.size()));
  switch (_random.Range(0, 4)) {
    case 0:
      text.resize(at);
      break;
    case 1:
      text[at] = static_cast<char>(_random.Next());
      break;
    case 2:
      text.erase(at, _random.Range(1, 20));
      break;
    default:
      text.insert(at, AnyText());
  }
}
