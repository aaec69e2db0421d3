/*
 * Runs the loading screen as one sequence: the bar fills to 0.9, waits there for the scene, fills
 * up, and then the screen fades. The animations alone take 1.7 + 0.3 + 0.5 = 2.5 seconds, however
 * fast the scene loads.
 */
#include "game/foundation/boot/canvas_loading.h"

#include "engine/scene/scenes.h"
#include "engine/ui/ui_tween.h"

namespace Quorvane {

namespace tween = engine::tween;
using engine::Task;

namespace {

constexpr float kFirstFillSeconds = 1.7f;
constexpr float kHeldProgress = 0.9f;

}  // namespace

void CanvasLoading::Awake() { engine::Time::SetTargetFrameRate(60); }

void CanvasLoading::Start() { engine::Spawn(this, Load()); }

Task<> CanvasLoading::Load() {
  // The screen has to outlive the scene change, since the fade and the final `Destroy` come after
  // it.
  engine::Scenes::KeepAcrossScenes(node);
  const engine::SceneLoad scene = engine::Scenes::Load(kGameplayBuildIndex);
  scene.AllowActivation(false);
  co_await CreateFillAnimation();
  co_await engine::Until([&scene] { return scene.Progress() >= kHeldProgress; });
  co_await FillProgressToFull();
  // Allowed only with the bar full and the screen still opaque, so the switch of scenes stays
  // hidden.
  scene.AllowActivation(true);
  co_await DoFade();
  engine::Destroy(node);
}

Task<> CanvasLoading::CreateFillAnimation() {
  return tween::Value(this, 0.0f, kLoadedFill, kFirstFillSeconds,
                      [this](float progress) { UpdateProgress(progress); })
      .SetEase(progressFillCurve)
      .Finished();
}

Task<> CanvasLoading::FillProgressToFull() {
  return tween::Value(this, kLoadedFill, 1.0f, kLastFillSeconds,
                      [this](float progress) { UpdateProgress(progress); })
      .SetEase(engine::Ease::Linear)
      .Finished();
}

Task<> CanvasLoading::DoFade() {
  return tween::Fade(loadingCanvasGroup, 0, kFadeSeconds).Finished();
}

}  // namespace Quorvane
