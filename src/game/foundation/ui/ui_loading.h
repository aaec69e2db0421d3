#pragma once

#include <string>

#include "game/foundation/ui/ui_popup.h"

namespace engine {
class Label;
}

namespace Quorvane {

/// Covers a level load.
class UiLoading : public UiPopup {
 public:
  engine::Ref<engine::Label> loadingText;
  std::string loadingLabel = "Loading";
  float loadingTextInterval = 0.2f;  ///< Real seconds between dot steps.
  float minVisibleDuration = 0.25f;  ///< Real seconds.

  /// Cancels a hide that is under way, and its callback.
  void ShowLoading();
  void HideLoadingWithAnimation(engine::Action onComplete = {});

 private:
  void OnDisable() override;
  engine::Routine AnimateDots();
  void StopDots();
  engine::Routine CloseAfter(float seconds, engine::Action onComplete);

  double _shownAtUnscaledTime = -1;  ///< -1 while hidden.
  engine::RoutineHandle _delayedHideRoutine;
  engine::RoutineHandle _loadingTextRoutine;
};

}  // namespace Quorvane
