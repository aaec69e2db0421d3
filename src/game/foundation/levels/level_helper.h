#pragma once

#include <string>

namespace Quorvane {

class LevelDataSO;

/// The player's stored level progress. Levels count from 0, a negative index acts as 0, and every
/// setter saves.
class LevelHelper {
 public:
  static constexpr const char* KeyPrefix = "Quorvane.Level.";

  static std::string CurrentPlayLevelKey();
  static std::string MaxLevelReachKey();
  static std::string LevelPassKeyPrefix();
  static std::string CurrentLevelHighScoreKey();
  static std::string LevelPassKeyFor(int level);
  static std::string PlayCountKeyFor(int level);

  static int GetMaxLevelReach();
  static void SetMaxLevelReach(int level);
  /// Never above the highest level reached.
  static int GetCurrentPlayLevel();
  /// Raises the highest level reached to it.
  static void SetCurrentPlayLevel(int level);
  /// Moves on by one level and clears the high score.
  static void IncreaseLevel();

  static bool GetLevelPass(int level);
  static void SetLevelPass(int level, bool isPassed);
  static int GetTimePlayAtLevel(int level);
  static void SaveTimePlayAtLevel(int level, int count);
  static void IncrementTimePlayAtLevel(int level);
  /// Meters; one value for all levels.
  static float GetCurrentLevelHighScore();
  static void SaveCurrentLevelHighScore(float value);

  /// The player sees levels counted from 1.
  static int GetDisplayLevel() { return ToDisplayLevel(GetCurrentPlayLevel()); }
  static int ToDisplayLevel(int stored);

  /// Marks every level up to `maxLevel` passed and moves the progress there, never back.
  static void UnlockAllLevels(int maxLevel);
  /// Up to the table's highest index; 0 without a table.
  static void UnlockAllLevels(const LevelDataSO* levelData);
};

}  // namespace Quorvane
