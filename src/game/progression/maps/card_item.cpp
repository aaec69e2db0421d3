/*
 * Draws one map's card and handles its motion and its taps. A card can be reused: UpdateContent
 * binds it to a map, UpdatePosition places it in the stack, and OnDisable ends its tweens and
 * undoes its slide. Values common to the list come from the shared CardContext. Stacking positions
 * the card's node, while the intro and close slides move SlideRect. A slide keeps to one cycle:
 * capture the rest, mark the card as slid away, move it, and later snap it back.
 */
#include "game/progression/maps/card_item.h"

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/maps/map_claim_reward_button.h"
#include "game/progression/maps/map_storage.h"

namespace Quorvane::MapSelection {

using engine::Ease;
using engine::Lerp;
using engine::Log;
using engine::Ref;
using engine::Tween;
using engine::Vec2;

namespace {

struct SharedByAllCards {
  bool loggedMissingScroller = false;
};

// The sign of the offset is ignored: 50 and -50 both go 50 to the left.
Vec2 LeftOf(Vec2 position, float offset) { return position - Vec2(std::abs(offset), 0); }

}  // namespace

void CardItem::Initialize() {
  if (rootButton) rootButton->onClick.Add(this, &CardItem::OnRootClicked);
  if (playLevelButton) playLevelButton->onClick.Add(this, &CardItem::OnPlayLevelClicked);
  _scroller = node->GetInParents<engine::Scroller>();
}

void CardItem::UpdateContent(const CardData& data) {
  // Stored before ApplyLockState, which hands the id and the rewards to the claim button.
  _lastItemData = data;
  if (iconImage) iconImage->sprite = data.IconMap;
  if (levelText) {
    levelText->text = fmt::format("LEVEL {}", LevelHelper::ToDisplayLevel(data.LevelMap));
  }
  if (displayNameText) displayNameText->text = data.DisplayName;
  engine::SetActiveIfSet(selectedHighlight, Context().SelectedIndex == Index());
  ApplyLockState();
  PrepareIntroIfPending();
}

// Cards within ExpandedFocusRadius of the scroll position keep their place; beyond it they blend
// toward a pile. With the default values, a card 1.375 away is 0.375 beyond the focus, so
// `progress` is 0.5 and `stacked` is 0.25. Its scale is then 0.97 and its alpha 0.9. At a local
// position of 300 its pile is 120 + 20 * 0.75 = 135, and the card sits at 258.75.
void CardItem::UpdatePosition(float /*normalizedPosition*/, float localPosition) {
  const CardContext& list = Context();
  const float beyondFocus =
      std::abs(float(Index()) - ScrollPosition()) - std::max(0.0f, list.ExpandedFocusRadius);
  // The floor keeps a falloff of 0 from dividing by zero.
  const float progress = engine::Clamp01(beyondFocus / std::max(0.001f, list.StackFocusFalloff));
  const float stacked = engine::Clamp01(std::pow(progress, list.StackEasePower));

  const float side = localPosition >= 0 ? 1 : -1;
  const float pile =
      std::max(0.0f, list.StackCompressHalfExtentPixels) + list.StackSpacing * (1 - stacked);
  node->SetLocalPosition({0, Lerp(localPosition, side * pile, stacked), 0});

  float scale = Lerp(1.0f, list.MinScale, stacked);
  // The boost comes on top of the stacked scale: 0.97 becomes 1.01.
  if (list.SelectedIndex == Index()) scale = std::min(scale, 1.0f) + list.SelectedScaleBoost;
  if (visualRoot) visualRoot->node->SetLocalScale(scale);
  if (const auto group = stackFadeCanvasGroup ? stackFadeCanvasGroup : canvasGroup) {
    group->alpha = Lerp(1.0f, list.MinAlpha, stacked);
  }
}

void CardItem::PlayUnlockReveal(const engine::Template& effect, float unlockFadeDuration,
                                float fxLifetime, engine::Action onComplete) {
  const auto burst = [this, effect, fxLifetime, onComplete = std::move(onComplete)] {
    if (effect) {
      const auto fx = effect.Instantiate(unlockFxSpawnPoint ? unlockFxSpawnPoint : node);
      fx->SetLocalPosition({});
      if (fxLifetime > 0) engine::DestroyAfter(fx, fxLifetime);
    }
    engine::SetActiveIfSet(lockedRoot, false);
    engine::CallIfSet(onComplete);
  };

  _lockFadeTween.Kill();
  // With no lock to fade, or one that is already clear, the effect and `onComplete` come at once.
  if (!lockCanvasGroup || lockCanvasGroup->alpha <= 0.01f) return burst();
  _lockFadeTween = engine::tween::Fade(lockCanvasGroup, 0, std::max(0.05f, unlockFadeDuration))
                       .SetUnscaled()
                       .SetOwner(this)
                       .OnComplete(burst);
}

void CardItem::SetChromeInteractable(bool interactable) {
  for (const Ref<engine::Button>& button : {rootButton, playLevelButton}) {
    if (button) button->interactable = interactable && IsUnlocked();
  }
}

void CardItem::CaptureIntroSlideRestFromCurrent() {
  // While the card is slid away its present position is not its rest, and storing it would make
  // the card settle in the wrong place.
  if (SlideRect() && !_slidAway) _introRestAnchoredPosition = SlideRect()->AnchoredPosition();
}

void CardItem::PrepareIntroSlideLeft(float offsetPixelsLeft) {
  if (!SlideRect()) return;
  KillIntroTween();
  // Must come before the flag is set, or the capture would be skipped.
  CaptureIntroSlideRestFromCurrent();
  _slidAway = true;
  SlideRect()->SetAnchoredPosition(LeftOf(_introRestAnchoredPosition, offsetPixelsLeft));
}

Tween CardItem::PlayIntroSlideRestore(float duration, Ease ease) {
  // `_slidAway` stays set through this slide, so that SnapIntroSlideToRest can still put the card
  // right if the slide is cut short.
  return SlideRect() ? SlideTo(_introRestAnchoredPosition, duration, ease) : Tween();
}

Tween CardItem::PlayCloseSlideLeft(float offsetPixelsLeft, float duration, Ease ease) {
  if (!SlideRect()) return {};
  CaptureIntroSlideRestFromCurrent();
  _slidAway = true;
  // Measured from where the card is now, which differs from its rest if an intro is still under
  // way.
  return SlideTo(LeftOf(SlideRect()->AnchoredPosition(), offsetPixelsLeft), duration, ease);
}

void CardItem::SnapIntroSlideToRest() {
  KillIntroTween();
  // A card that was not slid away is left alone, since its stored rest may be old or not yet
  // captured.
  if (std::exchange(_slidAway, false) && SlideRect()) {
    SlideRect()->SetAnchoredPosition(_introRestAnchoredPosition);
  }
}

/// The cell may come back for another map.
void CardItem::OnDisable() {
  _lockFadeTween.Kill();
  SnapIntroSlideToRest();
}

void CardItem::OnRootClicked() {
  if (IsUnlocked()) engine::CallIfSet(Context().OnCellScrollToView, Index());
}

void CardItem::OnPlayLevelClicked() {
  if (!IsUnlocked()) return;
  const auto game = GameManager::Instance();
  if (!game) return Log::Error("[CardItem] GameManager.Instance is null — cannot load level.");

  // The index is copied now, because the cell may show another map by the time the popup has
  // closed.
  const auto load = [game, level = Index()] {
    if (game) game->LoadAddressableLevel(level, {});
  };
  if (const auto ui = UIManager::Instance()) return ui->HideMapSelectionThen(load, true);
  Log::Warning("[CardItem] UIManager.Instance is null — loading level without closing map popup.");
  load();
}

bool CardItem::IsUnlocked() const { return MapSelectionProgress::IsMapUnlocked(Index()); }

void CardItem::ApplyLockState() {
  // A card that waits for its reveal is already unlocked but keeps its lock on show until
  // PlayUnlockReveal fades it.
  const bool looksLocked = !IsUnlocked() || Context().UnlockRevealVisualIndex == Index();
  engine::SetActiveIfSet(lockedRoot, looksLocked);
  if (lockCanvasGroup) {
    lockCanvasGroup->alpha = looksLocked ? 1 : 0;
    lockCanvasGroup->blocksRaycasts = looksLocked;
  }
  SetChromeInteractable(true);
  if (claimRewardButton && _lastItemData) {
    claimRewardButton->Setup(_lastItemData->Id, _lastItemData->ClaimRewards, looksLocked);
  }
}

void CardItem::PrepareIntroIfPending() {
  const CardContext& list = Context();
  // UpdateContent can run several times in one opening. Remembering the session and the index
  // slides a card away once for each, while a cell reused for another index is slid again. A
  // negative offset clears the memory, and an offset of 0 still counts as pending.
  if (list.IntroSlideOffsetPx < 0) {
    _introAppliedSessionId = 0;
    _introAppliedAtIndex = INT_MIN;
  } else if (_introAppliedSessionId != list.IntroSlideSessionId ||
             _introAppliedAtIndex != Index()) {
    PrepareIntroSlideLeft(list.IntroSlideOffsetPx);
    _introAppliedSessionId = list.IntroSlideSessionId;
    _introAppliedAtIndex = Index();
  }
}

float CardItem::ScrollPosition() {
  if (!_scroller) _scroller = node->GetInParents<engine::Scroller>();
  if (_scroller) return _scroller->Position();
  // The flag is shared by all cards, so a missing scroller is logged once and not on each update
  // of each card.
  if (!std::exchange(engine::AppLocal<SharedByAllCards>().loggedMissingScroller, true)) {
    Log::Error("[CardItem] No scroller found: cells must sit under the scroll view's scroller.");
  }
  // The cards then stack as if the list stood at its first card.
  return 0;
}

Ref<engine::RectTransform> CardItem::SlideRect() const {
  return introSlideTarget ? introSlideTarget : visualRoot;
}

Tween CardItem::SlideTo(Vec2 position, float duration, Ease ease) {
  // Ends the earlier slide first, so that two tweens do not pull the card to different places.
  // Callers check SlideRect before they come here.
  KillIntroTween();
  _introTween = engine::tween::AnchorMove(SlideRect(), position, std::max(0.01f, duration))
                    .SetEase(ease)
                    .SetUnscaled();
  return _introTween;
}

}  // namespace Quorvane::MapSelection
