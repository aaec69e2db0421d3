#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// A label that counts down to a time of the wall clock.
class TimeCounterExtentions : public engine::Component {
 public:
  enum class CountdownFormat { HHMMSS, DDHHMM, Auto };

  engine::Ref<engine::Label> displayText;
  CountdownFormat format = CountdownFormat::Auto;
  std::string finishedText = "00:00:00";
  engine::Event<> OnCountdownComplete;

  void StartCountdown(engine::DateTime targetUtc);
  void StartCountdownFromSeconds(double totalSeconds);
  void StartCountdownFromHours(double hours) { StartCountdownFromSeconds(hours * 3600); }
  /// The label keeps its text and no event is raised.
  void Stop() { _isRunning = false; }

  bool IsRunning() const { return _isRunning; }
  bool IsFinished() const;
  engine::TimeSpan GetRemaining() const;
  void SetDisplayText(engine::Ref<engine::Label> text) { displayText = text; }
  void SetFormat(CountdownFormat fmt) { format = fmt; }
  /// Takes the first label below this node unless one is set.
  void FindDisplayText();

  static std::string FormatTimeSpan(engine::TimeSpan span, CountdownFormat format);
  static std::string FormatHHMMSS(engine::TimeSpan span);  ///< "26:05:03"
  static std::string FormatDDHHMM(engine::TimeSpan span);  ///< "05h 04m 03s", "2d 03h 15m"
  static std::string FormatHoursMinutesCompact(engine::TimeSpan span);  ///< "07h05m", "1d 02h30m"
  static std::string FormatMMSS(engine::TimeSpan span);                 ///< "75:04"

 private:
  void Update() override;

  std::optional<engine::DateTime> _targetTimeUtc;
  bool _isRunning = false;
};
