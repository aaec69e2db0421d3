#pragma once

#include <climits>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/maps/card_data.h"

namespace Quorvane::MapSelection {

class MapClaimRewardButton;

/// The card of one map. Its index in the list is the level that it plays.
class CardItem : public engine::ScrollCell<CardData, CardContext> {
 public:
  engine::Ref<engine::RectTransform> visualRoot;          ///< Shrinks in the stack.
  engine::Ref<engine::RectTransform> introSlideTarget;    ///< None: `visualRoot`.
  engine::Ref<engine::CanvasGroup> stackFadeCanvasGroup;  ///< None: `canvasGroup`.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::Label> displayNameText;
  engine::Ref<engine::Button> rootButton;  ///< Scrolls the card to the centre.
  engine::Ref<engine::Button> playLevelButton;
  engine::Ref<engine::Node> lockedRoot;
  engine::Ref<engine::CanvasGroup> lockCanvasGroup;
  engine::Ref<engine::Node> unlockFxSpawnPoint;  ///< None: the card.
  engine::Ref<engine::Node> selectedHighlight;
  engine::Ref<MapClaimRewardButton> claimRewardButton;

  void Initialize() override;
  void UpdateContent(const CardData& data) override;
  void UpdatePosition(float normalizedPosition, float localPosition) override;

  /// Fades the lock, then bursts the effect. An effect with no `fxLifetime` stays.
  void PlayUnlockReveal(const engine::Template& effect, float unlockFadeDuration, float fxLifetime,
                        engine::Action onComplete);
  /// A locked map's buttons stay off.
  void SetChromeInteractable(bool interactable);

  /// Does nothing while the card is slid away from its rest.
  void CaptureIntroSlideRestFromCurrent();
  void PrepareIntroSlideLeft(float offsetPixelsLeft);
  engine::Tween PlayIntroSlideRestore(float duration, engine::Ease ease);
  engine::Tween PlayCloseSlideLeft(float offsetPixelsLeft, float duration, engine::Ease ease);
  void SnapIntroSlideToRest();
  void KillIntroTween() { _introTween.Kill(); }

 private:
  void OnDisable() override;
  void OnRootClicked();
  void OnPlayLevelClicked();

  bool IsUnlocked() const;
  void ApplyLockState();
  void PrepareIntroIfPending();
  float ScrollPosition();
  engine::Ref<engine::RectTransform> SlideRect() const;
  engine::Tween SlideTo(engine::Vec2 position, float duration, engine::Ease ease);

  engine::Ref<engine::Scroller> _scroller;
  std::optional<CardData> _lastItemData;
  engine::Tween _lockFadeTween;
  engine::Tween _introTween;
  engine::Vec2 _introRestAnchoredPosition;
  bool _slidAway = false;
  unsigned _introAppliedSessionId = 0;
  int _introAppliedAtIndex = INT_MIN;
};

}  // namespace Quorvane::MapSelection
