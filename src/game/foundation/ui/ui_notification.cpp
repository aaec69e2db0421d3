/*
 * Plays a toast as one tween sequence: fade in while rising, wait, fade out while rising further.
 * Each new message kills the running sequence and starts again from the hidden state at the
 * resting position.
 */
#include "game/foundation/ui/ui_notification.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"

namespace Quorvane {

namespace tween = engine::tween;

void UiNotification::Awake() {
  // Read before anything moves the root, since each reset returns to it.
  if (root) _basePos = root->AnchoredPosition();
  ResetToHidden();
}

void UiNotification::Show(const std::string& message) {
  // Killed first, because its OnKill handler resets the toast and would otherwise hide the new
  // message.
  _sequence.Kill();
  if (messageText) messageText->text = message;
  ResetToHidden();

  // With a resting y of 0 and both offsets 40, the toast waits at 40 and fades out at 80.
  const float shownY = _basePos.y + introMoveUpOffset;
  _sequence = engine::Sequence(this)
                  .Append(tween::Fade(canvasGroup, 1, introDuration))
                  .Join(tween::AnchorMoveY(root, shownY, introDuration).SetEase(introEase))
                  .AppendInterval(idleDuration)
                  .Append(tween::Fade(canvasGroup, 0, outroDuration))
                  .Join(tween::AnchorMoveY(root, shownY + outroMoveUpOffset, outroDuration)
                            .SetEase(outroEase))
                  .SetUnscaled()
                  .OnKill([this] { ResetToHidden(); });
}

void UiNotification::ResetToHidden() {
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
  }
  if (root) root->SetAnchoredPosition(_basePos);
}

}  // namespace Quorvane
