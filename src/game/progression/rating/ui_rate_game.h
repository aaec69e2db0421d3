#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/foundation/ui/ui_popup.h"

namespace Kelvro::Merge {

class UiRateGame;

class StarRateGame : public engine::Component {
 public:
  engine::Ref<engine::Button> button;  ///< None: the one on its own node.
  engine::Ref<engine::Node> onObject;
  engine::Ref<engine::Node> offObject;

  void Initialize(int index, engine::Ref<UiRateGame> owner);
  void SetOn(bool isOn);

 private:
  void OnClicked();

  engine::Ref<UiRateGame> _owner;
  int _index = 0;
};

/// Asks once per install for a review in the store. The stars it shows go nowhere.
class UiRateGame : public Quorvane::UiPopup {
 public:
  static constexpr const char* PrefsKeyShown = "Quorvane.RateGame.Shown";

  std::vector<engine::Ref<StarRateGame>> stars;  ///< Left to right.
  engine::Ref<engine::Button> buttonRate;
  engine::Ref<engine::Button> buttonClose;

  static bool HasShown();

  /// Whether it was shown.
  bool TryShowAfterFirstLevelPass();
  void Show();
  void Hide();
  void SetVisible(bool visible) override { visible ? Show() : Hide(); }
  void SelectRating(int rating);

 private:
  static void SetHasShown(bool shown);

  void Awake() override;
  void OnDisable() override;
  void OnRateClicked();
  engine::Routine RunReview();
  void SetReviewInProgress(bool inProgress);

  int _selectedRating = 5;
  bool _isReviewInProgress = false;
  int _showGeneration = 0;
};

}  // namespace Kelvro::Merge
