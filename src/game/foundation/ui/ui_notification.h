#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

namespace Quorvane {

/// The toast: one line that rises into view, waits and rises away. Durations are real seconds and
/// offsets canvas units.
class UiNotification : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> root;
  engine::Ref<engine::Label> messageText;
  float introDuration = 0.25f;
  float introMoveUpOffset = 40;
  engine::Ease introEase = engine::Ease::OutCubic;
  float idleDuration = 1.2f;
  float outroDuration = 0.25f;
  float outroMoveUpOffset = 40;
  engine::Ease outroEase = engine::Ease::InCubic;

  /// Replaces the toast that is showing.
  void Show(const std::string& message);

 private:
  void Awake() override;
  void OnDisable() override { _sequence.Kill(); }
  void ResetToHidden();

  engine::Tween _sequence;
  engine::Vec2 _basePos;
};

}  // namespace Quorvane
