#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/foundation/ui/ui_popup.h"

namespace Quorvane::MapSelection {

class CardItem;
class CardScrollView;
class MapSelectionAsset;

/// The screen on which a campaign map is picked. It opens with the cards sliding in, or with the
/// reveal of a newly unlocked map. Durations are real seconds.
class UIMapSelection : public UiPopup {
 public:
  std::shared_ptr<const MapSelectionAsset> mapAsset;
  engine::Ref<CardScrollView> cardScrollView;
  engine::Ref<engine::Button> buttonClose;

  float introSlideOffsetPixels = 1100;  ///< How far left the cards start and end.
  float introCardDuration = 0.52f;
  engine::Ease introCardEase = engine::Ease::OutQuad;
  float introStagger = 0.05f;
  bool scrollEnsureCurrentLevelVisibleOnOpen = true;
  float comfortFocusTolerance = 1.35f;  ///< Cards that the current level may be off the centre.
  float ensureVisibleScrollDuration = 0.55f;
  engine::Ease ensureVisibleScrollEase = engine::Ease::OutCubic;
  float closeFadeDuration = 0.22f;

  float unlockScrollDuration = 1.15f;
  engine::Ease unlockScrollEasing = engine::Ease::OutCubic;
  float unlockLockFadeDuration = 0.45f;
  engine::Template unlockFxTemplate;
  float unlockFxLifetime = 2;
  int editorUnlockRevealTestIndex = 0;

  engine::Event<> onClose;  ///< Only for the close button.

  void Initialize();
  void ShowMap();
  /// `onClosed` is dropped when the screen is shown or hidden at once before the close has ended.
  void HideMap(bool animatedClose, engine::Action onClosed = {});
  void HideMapInstant() { HideMap(false); }
  void SetVisible(bool visible) override { visible ? ShowMap() : HideMapInstant(); }

  /// For designers: plays the reveal of `editorUnlockRevealTestIndex`.
  void TestUnlockRevealQueueAndShow();

 private:
  using Slide = std::function<engine::Tween(CardItem&)>;

  void Awake() override { Initialize(); }
  void OnEnable() override;
  void OnCloseClicked();

  engine::Routine PlayIntro();
  engine::Routine PlayUnlockReveal(int index);
  engine::Task<> Reveal(int index);
  engine::Task<engine::Ref<CardItem>> FindCard(int index);
  engine::Task<> EnsureCurrentLevelVisible();
  engine::Task<bool> ScrollTo(int index, float duration, engine::Ease ease);
  void FinishOpening();
  engine::Routine PlayClose();
  void CleanUp();

  engine::Tween SlideCards(const Slide& slide);
  void SetInteractive(bool interactive);
  void RefreshCards();
  std::vector<engine::Ref<CardItem>> ActiveCards() const;
  int MapCount() const;

  bool _initialized = false;
  engine::RoutineHandle _opening;  ///< The intro or the reveal.
  engine::RoutineHandle _closing;
  std::vector<engine::Action> _onCloseCompleted;
  unsigned _introSlideSessionCounter = 0;
};

}  // namespace Quorvane::MapSelection
