#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Quorvane {

/// Keeps a skin's model alive: it idles from the moment it shows, and runs when told to.
class SkinAnimation : public engine::Component {
 public:
  engine::Vec2 sharedIdleTickIntervalRange{3, 5};  ///< Seconds between two idle animations.

  /// False: `PlayIdle` is repeated for it.
  virtual bool ManagesOwnIdleLoop() const { return false; }
  virtual void PlayIdle() {}
  virtual void PlayRun() {}
  virtual void StopRun(bool resetToIdle);
  virtual void ResetToIdle() { StopRun(true); }
  virtual void OnSkinSelected() { EnterIdleState(); }
  virtual void OnSkinDeselected();

 protected:
  SkinAnimation() = default;

  void OnEnable() override { EnterIdleState(); }
  void StartSharedIdleLoop();
  void StopSharedIdleLoop() { _sharedIdleLoop.Stop(); }

  bool _isRunning = false;  ///< The shared idle loop lets its turns pass meanwhile.

 private:
  void EnterIdleState();
  engine::Routine SharedIdleLoop();

  engine::RoutineHandle _sharedIdleLoop;
};

}  // namespace Quorvane
