/*
 * Moves the lobby's widgets between two stored places, their rest and a point off the screen.
 * PresetLayout must run first and with the widgets at rest, since it records where they stand; the
 * snaps and slides work on that list and move nothing while it is empty.
 */
#include "game/progression/lobby/lobby_animation_ui.h"

#include "engine/ui/ui_tween.h"

namespace Quorvane::UpgradeAttribute {

void LobbyAnimationUI::PresetLayout() {
  _widgets.clear();
  const auto capture = [this](const auto& rects, engine::Vec2 offset) {
    for (const auto rect : rects) {
      if (!rect) continue;
      const engine::Vec2 rest = rect->AnchoredPosition();
      // With the default offset, a bottom widget resting at (0, 100) gets (0, -300) as its place
      // off the screen.
      _widgets.push_back({rect, rest, rest + offset});
    }
  };
  capture(rectBottomViews, offsetBottom);
  capture(rectTopViews, offsetTop);
  capture(rectRightViews, offsetRight);
  capture(rectLeftViews, offsetLeft);
  _hasLayout = true;
}

void LobbyAnimationUI::PlayOutro(engine::Action onComplete) {
  SlideTo(&Widget::offscreen, easeOutro);
  // Attached after SlideTo, which replaces `_sequence`.
  _sequence.OnComplete(std::move(onComplete));
}

void LobbyAnimationUI::SnapTo(engine::Vec2 Widget::*place) {
  for (const Widget& widget : _widgets) {
    if (widget.rect) widget.rect->SetAnchoredPosition(widget.*place);
  }
}

void LobbyAnimationUI::SlideTo(engine::Vec2 Widget::*place, engine::Ease ease) {
  KillTweens();
  const engine::Sequence slide(this);
  for (const Widget& widget : _widgets) {
    if (!widget.rect) continue;
    slide.Insert(
        0, engine::tween::AnchorMove(widget.rect, widget.*place, durationAnimation).SetEase(ease));
  }
  _sequence = slide;
}

}  // namespace Quorvane::UpgradeAttribute
