#pragma once

#include "engine/render/light.h"
#include "engine/tween/tween.h"

namespace Kelvro::Merge {

/// A spot light that flickers in short bursts while it is on. The ranges are seconds of game time,
/// with their ends in either order.
class SpotLigjhtController : public engine::Component {
 public:
  engine::Ref<engine::Light> spotLight;
  float intensityMin = 0;
  float intensityMax = 5;                 ///< Also the resting intensity.
  engine::Vec2 randomLoopDuration{1, 3};  ///< Between bursts.
  bool playOnEnable = true;
  engine::Vec2 flickerBurstDuration{0.15f, 0.4f};
  engine::Vec2 flickerStepInterval{0.03f, 0.08f};
  float toggleFadeDuration = 0.25f;

  void Play();
  /// Leaves the light at full intensity.
  void Stop();
  void ToggleLight(bool on);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  engine::Routine Flicker();

  engine::RoutineHandle _loopRoutine;
  engine::Tween _toggleTween;
};

}  // namespace Kelvro::Merge
