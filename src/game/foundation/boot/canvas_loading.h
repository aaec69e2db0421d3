#pragma once

#include "engine/core/curve.h"
#include "game/foundation/boot/boot_loader.h"

namespace Quorvane {

/// Loads the game without consent, services or ads.
class CanvasLoading : public BootLoader {
 public:
  engine::Curve progressFillCurve = engine::Curve::Linear(0, 0, 1, 1);  ///< Of the first fill.

  engine::Task<> CreateFillAnimation();
  engine::Task<> FillProgressToFull();
  engine::Task<> DoFade();
  void UpdateProgress(float progress) { progressFillerImage->fillAmount = progress; }

 private:
  void Awake() override;
  void Start() override;
  engine::Task<> Load();
};

}  // namespace Quorvane
