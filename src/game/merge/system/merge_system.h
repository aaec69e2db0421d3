#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/merge/rewards/merge_capping_timer.h"
#include "game/merge/system/d_merge_general.h"
#include "game/monetisation/ads/ad_placement.h"

class InputController;

namespace Kelvro::Merge {

class Board;
class InteractionEffectController;
class MechanicDetector;
class MergeTutorial;
class PointerInputHandler;
class RewardTire;
class Spot;
class Tire;
class UiTireLevelUp;
struct RecycleInfo;

namespace UI {
class UiIngameMerge;
}

/// Runs the workshop: wires its parts together, keeps the highest tier, sells tires, offers reward
/// tires and ends the tutorial.
class MergeSystem : public engine::Component, public SceneSingleton<MergeSystem> {
 public:
  engine::Ref<MechanicDetector> mechanicDetector;
  engine::Ref<InputController> inputController;
  engine::Ref<PointerInputHandler> inputHandler;
  engine::Ref<Merge::Board> board;
  engine::Ref<UI::UiIngameMerge> uiIngameMerge;
  engine::Ref<MergeTutorial> tutorial;
  engine::Ref<InteractionEffectController> interactionEffectController;
  engine::Ref<MergeCappingTimer> cappingTimer;
  engine::Ref<UiTireLevelUp> uiTireLevelUp;  ///< Optional.
  std::shared_ptr<const D_MergeGeneral> dataGeneral;
  engine::TemplateOf<RewardTire> rewardTireTemplate;
  engine::Event<> actionMergeDone;  ///< Raised for every new highest tier.

  engine::Ref<Merge::Board> Board() const { return board; }
  engine::Ref<MergeTutorial> Tutorial() const { return tutorial; }
  engine::Ref<MergeCappingTimer> CappingTimer() const { return cappingTimer; }
  const std::shared_ptr<const D_MergeGeneral>& DataGeneral() const { return dataGeneral; }
  engine::Event<>& ActionMergeDone() { return actionMergeDone; }
  /// The highest tier ever placed on the board; 0 until `Initialize`.
  int CurrentTier() const { return currentTierHighestTier; }
  int TireMaxTier() const;
  /// What is on sale now.
  const D_MergeLevelInfo& CurrentLevelInfo() const {
    return dataGeneral->GetMergeLevelInfo(currentTierHighestTier);
  }

  /// Restores the board. A second call does nothing.
  void Initialize();
  void EnterMode();
  void ExitMode();

  /// The first free spot. Without one it tells the player that there is no space.
  engine::Ref<Spot> RequireFreeSpot() const;
  /// Places the tire that has just been paid for.
  void BuyTireByCurrentHighestTier();
  void Recycle(const RecycleInfo& recycleInfo);
  void CheckUpdateCurrentHighestTier(engine::Ref<Tire> tire);
  void RemoveRewardTires(engine::Ref<RewardTire> rewardTire);
  void RefreshRewardTireOnUpgrade() { isGrantOnUpgradeReward = false; }
  /// Replaces every listener of `actionMergeDone`.
  void SetActionMergeDone(engine::Action action);

  void CheckEndTutorial();
  void RefreshTutorial();
  void StopTutorial();

 private:
  void Awake() override { ReplaceInstance(this); }
  void RegisterEvents();
  void RegisterTutorialEvents();
  void TryStartTutorial();
  /// Sends a carried tire back to its spot without a drop.
  void AbandonDrag();
  void HandleOnIncreaseCurrentHighestTier(int newTier, int previousTier);
  void TryShowTireLevelUpPopup(int newTier, int previousTier);

  void OfferRewardTireOnEnter();
  void OfferRewardTireAfterSpawn(int tier);
  void OfferRewardTireOnNewHighest();
  engine::Ref<Spot> FindRewardSpot() const;
  bool PlaceRewardTire(engine::Ref<Spot> spot, int tier, Quorvane::AdPlacement placement);

  int currentTierHighestTier = 0;
  std::vector<engine::Ref<RewardTire>> activeRewardTires;
  bool isInitialize = false;
  bool _isModeOn = false;
  bool isGrantOnUpgradeReward = false;
  double tutorialStartTime = 0;  ///< Seconds of game time.
};

}  // namespace Kelvro::Merge
