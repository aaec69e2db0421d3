/*
 * Turns level progress into keyed numbers in Prefs, with key builders, clamped count access and
 * the rules for moving forward built on top of one another. Counts are clamped to 0 both when
 * written and when read, so a negative number already in storage reads as 0 too. The current level
 * and the highest level depend on each other: reading the current one caps it by the highest, and
 * writing it can raise the highest.
 */
#include "game/foundation/levels/level_helper.h"

#include "engine/storage/prefs.h"
#include "game/foundation/levels/level_data_so.h"

namespace Quorvane {

using engine::Prefs;

namespace {

std::string Key(const char* name) { return std::string(LevelHelper::KeyPrefix) + name; }

int ReadCount(const std::string& key) { return std::max(Prefs::GetInt(key), 0); }

void SaveCount(const std::string& key, int value) {
  Prefs::SetInt(key, std::max(value, 0));
  Prefs::Save();
}

}  // namespace

std::string LevelHelper::CurrentPlayLevelKey() { return Key("CurrentPlayLevel"); }
std::string LevelHelper::MaxLevelReachKey() { return Key("MaxLevelReach"); }
std::string LevelHelper::LevelPassKeyPrefix() { return Key("LevelPass."); }
std::string LevelHelper::CurrentLevelHighScoreKey() { return Key("Current.HighScore"); }

std::string LevelHelper::LevelPassKeyFor(int level) {
  return LevelPassKeyPrefix() + std::to_string(std::max(level, 0));
}

std::string LevelHelper::PlayCountKeyFor(int level) {
  return Key("PlayCount.") + std::to_string(std::max(level, 0));
}

int LevelHelper::GetMaxLevelReach() { return ReadCount(MaxLevelReachKey()); }
void LevelHelper::SetMaxLevelReach(int level) { SaveCount(MaxLevelReachKey(), level); }

int LevelHelper::GetCurrentPlayLevel() {
  return std::min(ReadCount(CurrentPlayLevelKey()), GetMaxLevelReach());
}

void LevelHelper::SetCurrentPlayLevel(int level) {
  SaveCount(CurrentPlayLevelKey(), level);
  // A negative level never gets past this test, because the highest level reads as 0 or more.
  if (GetMaxLevelReach() < level) SetMaxLevelReach(level);
}

// Starts from the capped level, not the raw stored one: with 7 stored and a highest level of 5,
// the next level is 6, and the highest rises to 6 as well. The saturating add keeps the largest
// int from wrapping to a negative level.
void LevelHelper::IncreaseLevel() {
  SetCurrentPlayLevel(engine::SaturatingAdd(GetCurrentPlayLevel(), 1));
  SaveCurrentLevelHighScore(0);
}

bool LevelHelper::GetLevelPass(int level) { return Prefs::GetInt(LevelPassKeyFor(level)) == 1; }

void LevelHelper::SetLevelPass(int level, bool isPassed) {
  SaveCount(LevelPassKeyFor(level), isPassed ? 1 : 0);
}

int LevelHelper::GetTimePlayAtLevel(int level) { return ReadCount(PlayCountKeyFor(level)); }

void LevelHelper::SaveTimePlayAtLevel(int level, int count) {
  SaveCount(PlayCountKeyFor(level), count);
}

void LevelHelper::IncrementTimePlayAtLevel(int level) {
  SaveTimePlayAtLevel(level, engine::SaturatingAdd(GetTimePlayAtLevel(level), 1));
}

float LevelHelper::GetCurrentLevelHighScore() {
  return Prefs::GetFloat(CurrentLevelHighScoreKey());
}

void LevelHelper::SaveCurrentLevelHighScore(float value) {
  Prefs::SetFloat(CurrentLevelHighScoreKey(), value);
  Prefs::Save();
}

int LevelHelper::ToDisplayLevel(int stored) {
  return engine::SaturatingAdd(std::max(stored, 0), 1);
}

// Level 0 is marked even for a negative `maxLevel`. With 19 given, a player at level 3 moves to
// 19, while one at level 22 with a highest of 25 keeps both numbers.
void LevelHelper::UnlockAllLevels(int maxLevel) {
  const int last = std::max(maxLevel, 0);
  for (int level = last; level >= 0; --level) SetLevelPass(level, true);
  // A player already past the campaign keeps the loop map that he has reached.
  SetMaxLevelReach(std::max(last, GetMaxLevelReach()));
  SetCurrentPlayLevel(std::max(last, GetCurrentPlayLevel()));
}

void LevelHelper::UnlockAllLevels(const LevelDataSO* levelData) {
  // The map is sorted by index, so its last entry holds the highest level whatever the order of
  // the rows.
  const bool hasLevels = levelData && !levelData->ConfigByLevel().empty();
  UnlockAllLevels(hasLevels ? levelData->ConfigByLevel().rbegin()->first : 0);
}

}  // namespace Quorvane
