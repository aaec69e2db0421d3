/*
 * Drives one light's intensity from either a flicker routine or a linear fade. Each start cancels
 * both first, so the two never write to the light at once. Fading in hands over to the flicker
 * when it completes, while fading out leaves the light dark.
 */
#include "game/foundation/levels/spot_ligjht_controller.h"

#include "engine/core/random.h"

namespace Kelvro::Merge {

namespace {
float RandomIn(engine::Vec2 range) { return engine::Random().Range(range.x, range.y); }
}  // namespace

void SpotLigjhtController::OnEnable() {
  if (playOnEnable) Play();
}

void SpotLigjhtController::Play() {
  Stop();
  if (spotLight && IsActiveAndEnabled()) _loopRoutine = StartRoutine(Flicker());
}

void SpotLigjhtController::Stop() {
  _loopRoutine.Stop();
  _toggleTween.Kill();
  if (spotLight) spotLight->intensity = intensityMax;
}

void SpotLigjhtController::ToggleLight(bool on) {
  if (!spotLight) return;
  // Cancels by hand, not through Stop, which would jump to full intensity and spoil a fade that
  // starts from the present brightness.
  _loopRoutine.Stop();
  _toggleTween.Kill();
  _toggleTween =
      engine::tween::Value(this, spotLight->intensity, on ? intensityMax : 0, toggleFadeDuration,
                           [this](float value) { spotLight->intensity = value; })
          .SetEase(engine::Ease::Linear);
  if (on) _toggleTween.OnComplete([this] { Play(); });
}

engine::Routine SpotLigjhtController::Flicker() {
  while (true) {
    const float length = RandomIn(flickerBurstDuration);
    for (float elapsed = 0; elapsed < length;) {
      spotLight->intensity = RandomIn({intensityMin, intensityMax});
      // The floor of one millisecond keeps `elapsed` growing; with a step of 0 the burst would
      // never end.
      const float step = std::max(RandomIn(flickerStepInterval), 0.001f);
      elapsed += step;
      co_await engine::Seconds(step);
    }
    spotLight->intensity = intensityMax;

    // Without a burst there must be a wait, or the loop would never yield.
    const float pause = RandomIn(randomLoopDuration);
    if (pause > 0 || length <= 0) co_await engine::Seconds(pause);
  }
}

}  // namespace Kelvro::Merge
