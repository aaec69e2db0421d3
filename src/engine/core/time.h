#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace engine {

enum class TimeBase {
  Scaled,    ///< Game time: follows the time scale.
  Unscaled,  ///< The game's real time: ignores the time scale.
  Host,      ///< Runs on while the game is held; for what is drawn over the game.
};

/// Frame timing, in seconds.
class Time {
 public:
  /// Length of this frame; inside a fixed step the scaled delta is that step.
  static float Delta(TimeBase base = TimeBase::Scaled);
  static float UnscaledDelta() { return Delta(TimeBase::Unscaled); }
  /// The sum of all deltas so far.
  static double Now(TimeBase base = TimeBase::Scaled);
  /// Since the launch, counting long frames and pauses in full.
  static double Realtime();
  static int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);
  static float FixedStep();
  /// A step that is not positive is refused with a logged error.
  static void SetFixedStep(float seconds);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Stops scaled and unscaled time for as long as `holder` lives.
  static void HoldGame(Owner holder);
  static bool IsGameHeld();
};

}  // namespace engine
