/*
 * Turns pointer events into a press animation and a click event. A press arms the button and
 * shrinks its visual, the release lets the visual spring back, and the click is raised only if the
 * press had armed the button and it is still interactable.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kHeldScale = 0.92f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

bool Button::IsInteractable() const {
  for (Ref<Node> at = node; at; at = at->Parent()) {
    const auto* group = at->Query<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return interactable;
}

void Button::OnPointerDown(const PointerEvent&) {
  _armed = IsInteractable();
  ShowHeld(_armed);
}

void Button::OnPointerUp(const PointerEvent&) { ShowHeld(false); }

void Button::OnPointerClick(const PointerEvent&) {
  if (std::exchange(_armed, false) && IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
  if (pressVisual && (_held || _pressTween)) pressVisual->SetLocalScale(_restScale);
  _pressTween.Kill();
  _held = false;
  _armed = false;
}

void Button::ShowHeld(bool held) {
  if (std::exchange(_held, held) == held || !pressVisual) return;
  // With a press tween still set, the visual may be between two scales; taking that as the rest
  // scale would leave it smaller after quick repeated presses.
  if (held && !_pressTween) _restScale = pressVisual->LocalScale();
  _pressTween.Kill();
  _pressTween = held
                    ? tween::Scale(pressVisual, _restScale * kHeldScale, kPressSeconds)
                    : tween::Scale(pressVisual, _restScale, kReleaseSeconds).SetEase(Ease::OutBack);
  _pressTween.SetTimeBase(TimeBase::Host);
}

}  // namespace engine
