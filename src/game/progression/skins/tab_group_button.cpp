/*
 * Switches between the shop's tabs. A click or a direct call ends in Select, which records the new
 * tab, gives the tabs their on or off look and raises OnTabChanged last, when the new state is
 * complete. A tab reaches its look at once or through tweens, and the one that is on then moves
 * above its siblings. The group binds the buttons when it wakes, before it selects the default
 * tab.
 */
#include "game/progression/skins/tab_group_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"

namespace Quorvane {

using engine::Ref;
using engine::Vec2;
namespace tween = engine::tween;

void TabButton::Bind(std::function<void(Ref<TabButton>)> onClicked) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(
      this, [this, onClicked = std::move(onClicked)] { engine::CallIfSet(onClicked, this); });
}

void TabButton::SetStatus(bool isOn, bool useAnimation) {
  // Tweens left from an earlier switch would go on writing over the values set below.
  KillTweens();
  _isOn = isOn;
  if (button) button->interactable = !isOn;
  if (isOn) {
    MoveTo(sizeOn, positionOn, textPositionOn, useAnimation);
  } else {
    MoveTo(sizeOff, positionOff, textPositionOff, useAnimation);
  }
}

void TabButton::MoveTo(Vec2 size, Vec2 position, Vec2 textPosition, bool animated) {
  const auto caption = CaptionRect();
  if (!animated) {
    if (targetRectTransform) {
      targetRectTransform->SetSizeDelta(size);
      targetRectTransform->SetAnchoredPosition(position);
    }
    if (caption) caption->SetAnchoredPosition(textPosition);
    return RaiseIfOn();
  }

  const engine::Sequence moves(this);
  if (targetRectTransform) {
    moves.Join(tween::Resize(targetRectTransform, size, animationDuration))
        .Join(tween::AnchorMove(targetRectTransform, position, animationDuration));
  }
  if (caption) moves.Join(tween::AnchorMove(caption, textPosition, animationDuration));
  // The raise waits for the end of the movement and reads _isOn only then, so a tab that was
  // switched off stays where it is among its siblings.
  _statusSequence = moves.OnComplete([this] { RaiseIfOn(); });
}

void TabButton::RaiseIfOn() {
  if (_isOn) node->SetAsLastSibling();
}

void TabButton::KillTweens() {
  _statusSequence.Kill();
  for (const auto& rect : {targetRectTransform, CaptionRect()}) {
    if (rect) tween::KillAll(rect);
  }
}

void TabButton::Capture(Vec2& size, Vec2& position, Vec2& textPosition) const {
  if (targetRectTransform) {
    size = targetRectTransform->SizeDelta();
    position = targetRectTransform->AnchoredPosition();
  }
  if (const auto caption = CaptionRect()) textPosition = caption->AnchoredPosition();
}

Ref<engine::RectTransform> TabButton::CaptionRect() const {
  return textButton ? textButton->Rect() : nullptr;
}

void TabGroupButton::Awake() {
  // The group is held by a checked handle because a tab's button may still be clicked when the
  // group is gone.
  const auto onClicked = [self = Ref(this)](Ref<TabButton> tab) {
    if (self && !tab->IsOn()) self->Select(tab->modelSkinType, false, false);
  };
  for (const auto& tab : tabButtons) {
    if (tab) tab->Bind(onClicked);
  }
  Select(defaultType, false, true);
}

void TabGroupButton::Select(ModelSkinType modelSkinType, bool useAnimation, bool forceEvent) {
  const auto found = std::ranges::find_if(
      tabButtons, [&](Ref<TabButton> tab) { return tab && tab->modelSkinType == modelSkinType; });
  // An unknown type leaves the current tab on. If two tabs share a type, the first in the list is
  // taken.
  if (found == tabButtons.end() || (!forceEvent && *found == _currentOnButton)) return;

  // Stored before the event, so a listener that selects the same tab again without forceEvent
  // returns at once.
  _currentOnButton = *found;
  for (const auto& tab : tabButtons) {
    if (tab) tab->SetStatus(tab == _currentOnButton, useAnimation);
  }
  OnTabChanged.Raise(modelSkinType);
}

}  // namespace Quorvane
