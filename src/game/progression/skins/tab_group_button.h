#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/progression/skins/shop_skin_data_so.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace Quorvane {

/// A tab of the shop. While it is on it is larger, lies on top and takes no clicks.
class TabButton : public engine::Component {
 public:
  Quorvane::ModelSkinType modelSkinType = Quorvane::ModelSkinType::Engine;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> textButton;
  engine::Ref<engine::RectTransform> targetRectTransform;  ///< The part that grows and moves.
  engine::Vec2 sizeOn{260, 96};
  engine::Vec2 positionOn;
  engine::Vec2 sizeOff{220, 88};
  engine::Vec2 positionOff;
  engine::Vec2 textPositionOn;
  engine::Vec2 textPositionOff;
  float animationDuration = 0.2f;

  Quorvane::ModelSkinType ModelSkinType() const { return modelSkinType; }
  bool IsOn() const { return _isOn; }

  /// Replaces all listeners of the button.
  void Bind(std::function<void(engine::Ref<TabButton>)> onClicked);
  void SetStatus(bool isOn, bool useAnimation);

  void CaptureOnFromCurrentTransforms() { Capture(sizeOn, positionOn, textPositionOn); }
  void CaptureOffFromCurrentTransforms() { Capture(sizeOff, positionOff, textPositionOff); }

 private:
  void OnDestroy() override { KillTweens(); }

  engine::Ref<engine::RectTransform> CaptionRect() const;
  void Capture(engine::Vec2& size, engine::Vec2& position, engine::Vec2& textPosition) const;
  void MoveTo(engine::Vec2 size, engine::Vec2 position, engine::Vec2 textPosition, bool animated);
  void RaiseIfOn();
  void KillTweens();

  engine::Tween _statusSequence;
  bool _isOn = false;
};

/// Keeps one of its tabs on.
class TabGroupButton : public engine::Component {
 public:
  std::vector<engine::Ref<TabButton>> tabButtons;
  ModelSkinType defaultType = ModelSkinType::Engine;  ///< Selected when it wakes.
  engine::Event<ModelSkinType> OnTabChanged;

  /// Does nothing for the tab that is on already, unless `forceEvent`.
  void Select(ModelSkinType modelSkinType, bool useAnimation, bool forceEvent);

 private:
  void Awake() override;

  engine::Ref<TabButton> _currentOnButton;
};

}  // namespace Quorvane
