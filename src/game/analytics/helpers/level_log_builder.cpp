/*
 * Fills in one progression event field by field and passes it, with its extra parameters, to the
 * analytics service. The win, lose and quit calls all end in CreateEnd, and the main-mode calls
 * only supply the mode. The chained calls write into the same two members, so a field that a call
 * does not name keeps its earlier content. Nothing is handed on before LogRequest. The
 * first-win-rate functions do without a builder and go straight to LogCustom.
 */
#include "game/analytics/helpers/level_log_builder.h"

#include "game/analytics/events/event_names.h"
#include "game/analytics/service/analytic_service.h"

namespace Halvex::Analytics::Runtime::Helpers {

using engine::TimeSpan;

LevelLogBuilder& LevelLogBuilder::CreateStartLevel(int level, Text gameMode) {
  AddRequired(level, gameMode);
  _progressParam.Status = StatusType::Start;
  return *this;
}

// Leaves StatusNote alone, which is why CreateLoseLevel can set the reason before it calls this.
LevelLogBuilder& LevelLogBuilder::CreateEnd(int level, Text gameMode, StatusType status,
                                            TimeSpan duration) {
  AddRequired(level, gameMode);
  _progressParam.Status = status;
  _progressParam.Duration = engine::TotalSeconds(duration);
  return *this;
}

LevelLogBuilder& LevelLogBuilder::CreateWinLevel(int level, Text gameMode, TimeSpan duration) {
  return CreateEnd(level, gameMode, StatusType::Win, duration);
}

LevelLogBuilder& LevelLogBuilder::CreateLoseLevel(int level, Text gameMode, TimeSpan duration,
                                                  Text loseReason) {
  _progressParam.StatusNote = loseReason;
  return CreateEnd(level, gameMode, StatusType::Lose, duration);
}

// A quit has no status of its own. It carries StatusType::Lose, so a count of losses by status
// includes quits, and only the note tells the two apart.
LevelLogBuilder& LevelLogBuilder::CreateQuitLevel(int level, Text gameMode, TimeSpan duration) {
  return CreateLoseLevel(level, gameMode, duration, "quit");
}

LevelLogBuilder& LevelLogBuilder::CreateMainModeStartLevel(int level) {
  return CreateStartLevel(level, AnalyticService::MAIN);
}

LevelLogBuilder& LevelLogBuilder::CreateMainModeWinLevel(int level, TimeSpan duration) {
  return CreateWinLevel(level, AnalyticService::MAIN, duration);
}

LevelLogBuilder& LevelLogBuilder::CreateMainModeLoseLevel(int level, TimeSpan duration,
                                                          Text loseReason) {
  return CreateLoseLevel(level, AnalyticService::MAIN, duration, loseReason);
}

LevelLogBuilder& LevelLogBuilder::CreateMainModeQuitLevel(int level, TimeSpan duration) {
  return CreateQuitLevel(level, AnalyticService::MAIN, duration);
}

void LevelLogBuilder::AddRequired(int level, Text gameMode) {
  _progressParam.Level = level;
  _progressParam.GameMode = gameMode;
}

// The counts are set, not added up: a call with 5, 1, 0 followed by one with 3, 0, 2 leaves 3, 0,
// 2. Pass the totals for the whole level.
LevelLogBuilder& LevelLogBuilder::AddStatistic(int movesUsed, int livesUsed, int hintsUsed) {
  _progressParam.MoveUsed = movesUsed;
  _progressParam.LivesUsed = livesUsed;
  _progressParam.HintUsed = hintsUsed;
  return *this;
}

LevelLogBuilder& LevelLogBuilder::AddCheckPoint(double checkPointValue) {
  _progressParam.CheckPoints = checkPointValue;
  return *this;
}

LevelLogBuilder& LevelLogBuilder::AddExtraParams(ExtraParams extras) {
  _extraParams = std::move(extras);
  return *this;
}

// Overwrites what the slot held, so the last AddOption call for a slot wins.
LevelLogBuilder& LevelLogBuilder::SetOption(size_t slot, ExtraParam option) {
  _progressParam.Options[slot] = std::move(option);
  return *this;
}

// With a null service the event is dropped silently, so callers can build and log without a check.
// The fields stay as they are afterwards, and a second call passes on the same event again.
void LevelLogBuilder::LogRequest() const {
  if (_analyticService) _analyticService->LogProgressionEvent(_progressParam, _extraParams);
}

// Level and mode travel here as ordinary event parameters, placed ahead of the caller's extras,
// and not as progress fields.
void LevelHelper::LogFirstWinRate(AnalyticService* service, int level, Text gameMode,
                                  double firstWinrate, const ExtraParams& extras) {
  const ExtraParams body{{ParamName::FIRST_WINRATE, firstWinrate},
                         {ParamName::LEVEL, level},
                         {ParamName::MODE_PLAY, gameMode}};
  LogCustom(service, EventName::FIRST_WINRATE, Join(body, extras));
}

void LevelHelper::LogMainFirstWinRate(AnalyticService* service, int level, double firstWinrate,
                                      const ExtraParams& extras) {
  LogFirstWinRate(service, level, AnalyticService::MAIN, firstWinrate, extras);
}

}  // namespace Halvex::Analytics::Runtime::Helpers
