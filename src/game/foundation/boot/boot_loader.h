#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

/// A screen with a progress bar that covers the loading of the gameplay scene, then goes away.
class BootLoader : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> loadingCanvasGroup;
  engine::Ref<engine::Image> progressFillerImage;

 protected:
  static constexpr int kGameplayBuildIndex = 1;
  static constexpr float kLoadedFill = 0.9f;  ///< Where the bar waits for the scene.
  static constexpr float kLastFillSeconds = 0.3f;
  static constexpr float kFadeSeconds = 0.5f;
};
