/*
 * Declares a chainable builder for level progression events and the static functions around it. A
 * Create call sets the level, mode and status, and the end of a level adds its duration.
 * Statistics, checkpoint, options and extras go to other fields, so they may come before or after
 * it, but LogRequest has to come last.
 */
#pragma once

#include "game/analytics/helpers/event_helpers.h"

namespace Halvex::Analytics::Runtime::Helpers {

/// Puts one level event together, call by call, for `LogRequest` to send.
class LevelLogBuilder {
 public:
  // The service is borrowed, not owned: it must outlive the last LogRequest. Null is accepted and
  // turns LogRequest into a no-op.
  explicit LevelLogBuilder(AnalyticService* service) : _analyticService(service) {}

  LevelLogBuilder& CreateStartLevel(int level, Text gameMode);
  LevelLogBuilder& CreateWinLevel(int level, Text gameMode, engine::TimeSpan duration);
  LevelLogBuilder& CreateLoseLevel(int level, Text gameMode, engine::TimeSpan duration,
                                   Text loseReason);
  /// A loss with the reason "quit".
  LevelLogBuilder& CreateQuitLevel(int level, Text gameMode, engine::TimeSpan duration);

  LevelLogBuilder& CreateMainModeStartLevel(int level);
  LevelLogBuilder& CreateMainModeWinLevel(int level, engine::TimeSpan duration);
  LevelLogBuilder& CreateMainModeLoseLevel(int level, engine::TimeSpan duration, Text loseReason);
  LevelLogBuilder& CreateMainModeQuitLevel(int level, engine::TimeSpan duration);

  // The Create calls already run this. It returns nothing, so it cannot stand inside a chain.
  void AddRequired(int level, Text gameMode);
  LevelLogBuilder& AddStatistic(int movesUsed, int livesUsed, int hintsUsed);
  LevelLogBuilder& AddCheckPoint(double checkPointValue);
  /// Replaces the extras given before.
  LevelLogBuilder& AddExtraParams(ExtraParams extras);

  /// Each takes an integer or a double.
  LevelLogBuilder& AddOption1(auto value) { return SetOption(0, {"option_1", value}); }
  LevelLogBuilder& AddOption2(auto value) { return SetOption(1, {"option_2", value}); }
  LevelLogBuilder& AddOption3(auto value) { return SetOption(2, {"option_3", value}); }

  void LogRequest() const;

 private:
  // Slots count from 0 and option names from 1: AddOption3 writes slot 2 as "option_3".
  LevelLogBuilder& SetOption(size_t slot, ExtraParam option);
  LevelLogBuilder& CreateEnd(int level, Text gameMode, StatusType status,
                             engine::TimeSpan duration);

  AnalyticService* _analyticService;
  // No call resets this, so a fresh builder for each event keeps one level's note and counts out
  // of the next.
  ProgressParam _progressParam;
  ExtraParams _extraParams;
};

class LevelHelper {
 public:
  // The caller owns the returned builder, and the chained calls give references to it. A reference
  // kept from a chain on the temporary dangles once the statement ends.
  static LevelLogBuilder CreateLevelLogBuilder(AnalyticService* service) {
    return LevelLogBuilder(service);
  }
  static void LogFirstWinRate(AnalyticService* service, int level, Text gameMode,
                              double firstWinrate, const ExtraParams& extras = {});
  static void LogMainFirstWinRate(AnalyticService* service, int level, double firstWinrate,
                                  const ExtraParams& extras = {});
};

}  // namespace Halvex::Analytics::Runtime::Helpers
