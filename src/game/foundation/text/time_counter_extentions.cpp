/*
 * Drives a label that counts down to a fixed UTC time and formats time spans for it and for other
 * callers. Starting a countdown stores the target and runs the first update at once; each later
 * update works out the time left from the clock again, so uneven frames cannot make it drift. The
 * update that finds nothing left writes the finished text and raises the event. The format
 * functions are static and use no state of the counter.
 */
#include "game/foundation/text/time_counter_extentions.h"

#include <fmt/core.h>

#include "engine/ui/label.h"

using engine::Clock;
using engine::TimeSpan;

namespace {

// These give the whole span in one unit, cut to an integer, not a clock field: 26 h 5 min is 26
// hours and 1565 minutes. Callers take the remainder where a larger unit is printed beside it.
int64_t Days(TimeSpan span) { return span / std::chrono::days(1); }
int64_t Hours(TimeSpan span) { return span / std::chrono::hours(1); }
int64_t Minutes(TimeSpan span) { return span / std::chrono::minutes(1); }
int64_t Seconds(TimeSpan span) { return span / std::chrono::seconds(1); }

}  // namespace

void TimeCounterExtentions::StartCountdown(engine::DateTime targetUtc) {
  _targetTimeUtc = targetUtc;
  _isRunning = true;
  // A target that has already passed finishes here, so the event is raised before this call
  // returns and listeners must be added earlier.
  Update();
}

void TimeCounterExtentions::StartCountdownFromSeconds(double totalSeconds) {
  StartCountdown(Clock::UtcNow() + engine::SpanOfSeconds(totalSeconds));
}

bool TimeCounterExtentions::IsFinished() const {
  // A countdown halted by Stop also turns true here once its target time has passed.
  return !_isRunning && _targetTimeUtc && Clock::UtcNow() >= *_targetTimeUtc;
}

TimeSpan TimeCounterExtentions::GetRemaining() const {
  // The target is set whenever _isRunning is true, so the dereference holds; a late update gives
  // zero, not a negative span.
  return _isRunning ? std::max(*_targetTimeUtc - Clock::UtcNow(), TimeSpan()) : TimeSpan();
}

void TimeCounterExtentions::FindDisplayText() {
  if (!displayText)
    displayText = node->GetInChildren<engine::Label>(engine::Search::IncludeInactive);
}

void TimeCounterExtentions::Update() {
  if (!_isRunning) return;
  const TimeSpan remaining = GetRemaining();
  _isRunning = remaining > TimeSpan();
  if (displayText)
    displayText->text = _isRunning ? FormatTimeSpan(remaining, format) : finishedText;
  // Raised last, with _isRunning already false, so a handler can start a new countdown and nothing
  // here undoes it.
  if (!_isRunning) OnCountdownComplete.Raise();
}

std::string TimeCounterExtentions::FormatTimeSpan(TimeSpan span, CountdownFormat format) {
  if (span <= TimeSpan()) return "00:00:00";
  // Auto changes form at 24 hours: 23:59:59 is still printed as hours, one second more as "1d 00h
  // 00m".
  const bool withDays =
      format == CountdownFormat::DDHHMM || (format == CountdownFormat::Auto && Days(span) > 0);
  return withDays ? FormatDDHHMM(span) : FormatHHMMSS(span);
}

std::string TimeCounterExtentions::FormatHHMMSS(TimeSpan span) {
  // Hours do not wrap: 93,903 s is 26 hours, 1565 % 60 = 5 minutes and 3 seconds.
  return fmt::format("{:02}:{:02}:{:02}", Hours(span), Minutes(span) % 60, Seconds(span) % 60);
}

std::string TimeCounterExtentions::FormatDDHHMM(TimeSpan span) {
  if (Days(span) == 0) {
    return fmt::format("{:02}h {:02}m {:02}s", Hours(span), Minutes(span) % 60, Seconds(span) % 60);
  }
  // From a day on the seconds are dropped: 183,900 s is 2 days, 51 % 24 = 3 hours and 5 minutes,
  // "2d 03h 05m".
  return fmt::format("{}d {:02}h {:02}m", Days(span), Hours(span) % 24, Minutes(span) % 60);
}

std::string TimeCounterExtentions::FormatHoursMinutesCompact(TimeSpan span) {
  if (span <= TimeSpan()) return "00h00m";
  const std::string withinDay = fmt::format("{:02}h{:02}m", Hours(span) % 24, Minutes(span) % 60);
  return Days(span) == 0 ? withinDay : fmt::format("{}d {}", Days(span), withinDay);
}

std::string TimeCounterExtentions::FormatMMSS(TimeSpan span) {
  return fmt::format("{:02}:{:02}", Minutes(span), Seconds(span) % 60);
}
