#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/random.h"

/// Spoils JSON at random, with a liking for extreme numbers.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _random(seed) {}

  /// The text of `json` with up to `mostChanges` values changed; now and then damaged bytes.
  std::string Spoil(engine::Json json, int mostChanges);
  /// The place of a value that holds no others.
  engine::Json::json_pointer AnyLeaf(const engine::Json& json);
  engine::RandomStream& Random() { return _random; }

 private:
  void Change(engine::Json& value);
  engine::Json AnyNumber(bool whole);
  std::string AnyText();
  void Damage(std::string& text);

  engine::RandomStream _random;
};
