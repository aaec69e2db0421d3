#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/host/display.h"
#include "engine/host/runtime.h"

namespace app {

/// One launch of the real game on a virtual clock, played by pointer and drawn only on request.
/// Points are pixels from the bottom left.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct Options {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    engine::IVec2 size{540, 960};
    /// Noon; the local time zone is UTC.
    engine::DateTime startTime =
        engine::DateTime(2026, 1, 15, engine::DateTime::Kind::Utc) + std::chrono::hours(12);
    std::optional<std::filesystem::path> assetFolder = {};  ///< None: the shipped data.
    engine::LogSink log = engine::WriteToConsole;
    std::shared_ptr<engine::AudioDevice> audio = {};  ///< None: silence.
  };

  /// Something that a press would reach.
  struct Target {
    std::string name;
    engine::Vec2 point;
    std::optional<float> value;  ///< Of a slider below it.
  };

  engine::Runtime::Drawing drawing = engine::Runtime::Drawing::Off;
  /// Called around each frame, its drawing included.
  engine::Action beforeFrame, afterFrame;

  /// Throws when the game cannot start.
  explicit Driver(const Options& options);

  void Frame();
  /// At least one frame.
  void Wait(double seconds);

  // Each of these takes one frame.
  void Down(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Up();
  // These throw when a name is not among the targets.
  void Tap(std::string_view name);
  void Drag(std::string_view from, std::string_view to);

  /// "Boot", or the state of the game flow.
  std::string State() const;
  std::vector<Target> Targets() const;
  std::optional<Target> FindTarget(std::string_view name) const;
  std::vector<std::string> Texts() const;
  void Screenshot(const std::filesystem::path& file);

  void SetPaused(bool paused) { _runtime.SetPaused(paused); }
  /// Moves the wall clock alone.
  void MoveClock(double seconds) { _now = _now + engine::SpanOfSeconds(seconds); }
  engine::DateTime Now() const { return _now; }
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

 private:
  engine::Environment MakeEnvironment(const Options& options);
  engine::Vec2 PointOf(std::string_view name) const;
  engine::Display& OpenDisplay();

  engine::DateTime _now;
  std::vector<std::string> _openedUrls;
  std::unique_ptr<engine::Display> _display;  ///< Opened by the first drawing.
  engine::Runtime _runtime;
};

}  // namespace app
