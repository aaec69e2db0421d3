#pragma once

#include "engine/core/environment.h"
#include "engine/storage/files.h"

namespace engine {

/// One launch of the application: it owns all engine and game state, and there is one at a time.
class Runtime {
 public:
  enum class Drawing { Off, On };

  /// Throws when the data folder cannot be used or another launch is using it.
  explicit Runtime(Environment environment);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Tells the components of the quit, destroys them and writes the preferences.
  ~Runtime();

  /// Runs one frame that took `seconds`; while paused only the real time passes.
  void Frame(double seconds, Drawing drawing = Drawing::Off);
  /// Draws the state that the last frame left, changing nothing.
  void Draw();

  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

 private:
  void RunFixedSteps();
  float StepShare() const;

  FolderLock _lock;
  double _unsimulated = 0;  ///< Game seconds that no fixed step has covered yet.
  bool _paused = false;
};

}  // namespace engine
