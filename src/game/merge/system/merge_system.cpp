/*
 * Connects input, detector, board and UI, and reacts to what they report. Pointer events pass
 * through the input controller to the detector, whose merges go to the board; the board reports
 * new tires to `CheckUpdateCurrentHighestTier`, which records a new highest tier or may offer a
 * reward tire. `Initialize` has to run before the first `EnterMode`, because that also sets
 * `isInitialize` and would turn a later `Initialize` into a no-op.
 */
#include "game/merge/system/merge_system.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/merge/effects/interaction_effect_controller.h"
#include "game/merge/effects/merge_tutorial.h"
#include "game/merge/input/input_controller.h"
#include "game/merge/input/pointer_input_handler.h"
#include "game/merge/mechanics/mechanic_detector.h"
#include "game/merge/mechanics/recycle_bin.h"
#include "game/merge/progress/merge_data_manager.h"
#include "game/merge/rewards/reward_tire.h"
#include "game/merge/ui/ui_ingame_merge.h"
#include "game/merge/ui/ui_tire_level_up.h"

namespace Kelvro::Merge {

using engine::Ref;
using Quorvane::AdPlacement;

namespace {
constexpr float kRewardTireSeconds = 10;
// The highest roll between 0 and 100 that still brings an offer, so about half of them do.
constexpr float kRewardAfterSpawnPercent = 50;
}  // namespace

int MergeSystem::TireMaxTier() const { return board->TemplateContainer()->maxTier; }

void MergeSystem::Initialize() {
  if (isInitialize) return;
  RegisterEvents();
  // Loaded before the board is set up, so that restored tires don't pass for new records: with 5
  // stored, a tier 5 tire changes nothing, whereas from 0 it would.
  currentTierHighestTier = MergeDataManager::GetCurrentHighestTier();
  mechanicDetector->Initialize(TireMaxTier());
  board->Initialize();
  uiIngameMerge->UpdatePrice(CurrentLevelInfo().pricePerTire);
  RefreshRewardTireOnUpgrade();
  // Only now, so that a new player's starting tires do not use the hint up.
  actionMergeDone.Add(uiIngameMerge, &UI::UiIngameMerge::ShowIconHandTut);
  // Still false while the board is being set up, which keeps `FindRewardSpot` from offering reward
  // tires for those spawns.
  isInitialize = true;
}

void MergeSystem::RegisterEvents() {
  using Effects = InteractionEffectController;
  inputHandler->onPointerDown.Add(inputController, &InputController::HandlePointerDown);
  inputHandler->onPointerDown.Add(interactionEffectController, &Effects::HandleOnClickDown);
  inputHandler->onDrag.Add(inputController, &InputController::HandleDrag);
  inputHandler->onDrag.Add(interactionEffectController, &Effects::UpdateTrailPosition);
  inputHandler->onPointerUp.Add(inputController, &InputController::HandlePointerUp);
  inputHandler->onPointerUp.Add(interactionEffectController, &Effects::HandleOnClickUp);
  // A cancelled pointer bypasses the detector's release handler, so it never counts as a drop.
  inputHandler->onPointerCancel.Add(this, &MergeSystem::AbandonDrag);

  using Detector = MechanicDetector;
  inputController->OnReceiverSelected.Add(mechanicDetector, &Detector::HandleOnTireSelected);
  inputController->OnReceiverDrag.Add(mechanicDetector, &Detector::HandleOnTireDrag);
  inputController->OnReceiverDeselected.Add(mechanicDetector, &Detector::HandleOnTireDeselected);

  board->OnNewTireSpawned.Add(this, &MergeSystem::CheckUpdateCurrentHighestTier);
  mechanicDetector->OnMerge.Add(board, &Merge::Board::Merge);
  mechanicDetector->OnRecycle.Add(this, &MergeSystem::Recycle);
  // These listeners stay registered after the tutorial has ended, so `RefreshTutorial` and
  // `CheckEndTutorial` test the stored flag themselves.
  if (!MergeDataManager::IsCompleteMergeTutorial()) RegisterTutorialEvents();
  uiIngameMerge->OnBuyTireSucceeded.Add(this, &MergeSystem::BuyTireByCurrentHighestTier);
}

void MergeSystem::RegisterTutorialEvents() {
  inputController->OnReceiverDrag.Add(
      this, [this](Ref<InputReceiver>, const InputEventData&) { StopTutorial(); });
  mechanicDetector->OnNoActionWhenDeselected.Add(this, &MergeSystem::RefreshTutorial);
  inputHandler->onPointerCancel.Add(this, &MergeSystem::RefreshTutorial);
  mechanicDetector->OnMerge.Add(this, [this](const MergeInfo&) { CheckEndTutorial(); });
}

void MergeSystem::EnterMode() {
  engine::Log::Info("MergeSystem EnterMode");
  // Has to be set before the offer below, since `FindRewardSpot` returns null outside the mode.
  _isModeOn = true;
  inputHandler->node->SetActive(true);
  uiIngameMerge->Toggle(true);
  if (MergeDataManager::IsCompleteMergeTutorial()) {
    mechanicDetector->ToggleRecycleBin(true);
    OfferRewardTireOnEnter();
  } else {
    TryStartTutorial();
  }
  inputController->SetActive(false);
  isInitialize = true;
}

void MergeSystem::ExitMode() {
  _isModeOn = false;
  // Each `Deactivate` calls back into `RemoveRewardTires`, which erases from `activeRewardTires`.
  // Moving the list out first keeps that from invalidating this loop.
  for (const Ref<RewardTire>& offer : std::exchange(activeRewardTires, {})) offer->Deactivate();
  inputHandler->node->SetActive(false);
  uiIngameMerge->Toggle(false);
  AbandonDrag();
  StopTutorial();
}

void MergeSystem::AbandonDrag() {
  inputController->SetActive(false);
  mechanicDetector->recycleBin->Close();
}

// Callers must check for null; the notification is skipped when there is no UI manager.
Ref<Spot> MergeSystem::RequireFreeSpot() const {
  const Ref<Spot> spot = board->IsAnySpotAvailable();
  const auto ui = Quorvane::UIManager::Instance();
  if (!spot && ui) ui->ShowNotification("No Space Left");
  return spot;
}

void MergeSystem::BuyTireByCurrentHighestTier() {
  if (const Ref<Spot> spot = RequireFreeSpot()) {
    board->SpawnTireToSpot(CurrentLevelInfo().tireTierToBuy, spot);
  }
}

void MergeSystem::Recycle(const RecycleInfo& recycleInfo) {
  // Vacates the spot first, so that it isn't left holding a destroyed tire.
  recycleInfo.tireToRecycle->LeaveSpot();
  Merge::Board::DestroyTire(recycleInfo.tireToRecycle);
}

void MergeSystem::CheckUpdateCurrentHighestTier(Ref<Tire> tire) {
  const int tier = tire->Tier();
  if (tier > currentTierHighestTier) {
    // The exchange stores the new tier before the handler's body runs, so `CurrentLevelInfo` there
    // already gives the new price. Going from 3 to 4 passes 4 and 3.
    HandleOnIncreaseCurrentHighestTier(tier, std::exchange(currentTierHighestTier, tier));
    if (tier > 1) engine::Audio::PlaySound(Quorvane::SoundType::S_Merge_Level_Up);
  } else if (cappingTimer->IsRwTireAfterMerged() &&
             engine::Random().Range(0.0f, 100.0f) <= kRewardAfterSpawnPercent) {
    OfferRewardTireAfterSpawn(tier);
  }
}

void MergeSystem::HandleOnIncreaseCurrentHighestTier(int newTier, int previousTier) {
  MergeDataManager::SetCurrentHighestTier(newTier);
  uiIngameMerge->UpdatePrice(CurrentLevelInfo().pricePerTire);
  OfferRewardTireOnNewHighest();
  actionMergeDone.Raise();
  TryShowTireLevelUpPopup(newTier, previousTier);
}

void MergeSystem::TryShowTireLevelUpPopup(int newTier, int previousTier) {
  // A previous tier of 0 means the first tire ever, which gets no popup; going from 4 to 5 does.
  if (previousTier > 0 && previousTier < newTier && uiTireLevelUp) uiTireLevelUp->Show(newTier);
}

void MergeSystem::SetActionMergeDone(engine::Action action) {
  // This also removes the hand hint that `Initialize` added. An empty action leaves no listener at
  // all.
  actionMergeDone.Clear();
  if (action) actionMergeDone.Add(this, std::move(action));
}

void MergeSystem::OfferRewardTireOnEnter() {
  const int highest = MergeDataManager::GetCurrentHighestTier();
  // The offer is one tier below the highest, so 5 gives 4, while 1 would give a tier that doesn't
  // exist.
  if (!cappingTimer->IsRewardTireOnEnter() || highest <= 1) return;
  if (PlaceRewardTire(FindRewardSpot(), highest - 1,
                      AdPlacement::rw_merge_buy_tire_enter_merge_mode)) {
    // Reset only after an offer was placed; with a full board it stays due for the next visit.
    cappingTimer->ResetRewardTire();
  }
}

void MergeSystem::OfferRewardTireAfterSpawn(int tier) {
  if (tier >= TireMaxTier()) return;
  const Ref<Spot> spot = FindRewardSpot();
  // Offers the same tier as the tire just spawned, so the two can be merged. Tier 1 gets no offer,
  // and neither does the top tier, which can't be merged further.
  if (tier >= 2 && PlaceRewardTire(spot, tier, AdPlacement::rw_merge_buy_tire_after_upgrade)) {
    cappingTimer->ResetRewardTireAfterMerged();
  }
}

// Ignores the cooldowns and leaves them untouched.
void MergeSystem::OfferRewardTireOnNewHighest() {
  PlaceRewardTire(FindRewardSpot(), currentTierHighestTier - 1,
                  AdPlacement::rw_merge_buy_tire_after_upgrade);
}

Ref<Spot> MergeSystem::FindRewardSpot() const {
  // A merge can end after the player has left, and an offer belongs to one visit.
  if (!isInitialize || !_isModeOn) return nullptr;
  const Ref<Spot> spot = board->IsAnySpotAvailable();
  if (!spot) engine::Log::Warning("---NO SPOT AVAILABLE!!---");
  return spot;
}

// Returns false when nothing was placed, which tells the callers to leave their cooldown due.
bool MergeSystem::PlaceRewardTire(Ref<Spot> spot, int tier, AdPlacement placement) {
  // A stored highest tier may name a tire that does not exist, which nobody should pay for.
  if (!spot || !board->TemplateContainer()->TryGetTire(tier)) return false;
  const Ref<RewardTire> offer = SimplePool::Spawn(
      rewardTireTemplate, spot->GetTirePosition()->Position(), engine::kIdentity, true);
  offer->node->SetParent(node);
  // The callback takes the offer off the list when it ends, whether it was taken, ran out or was
  // withdrawn.
  offer->Activate(
      uiIngameMerge->GetAttachableButton(), spot, tier, kRewardTireSeconds,
      [this](Ref<RewardTire> gone) { RemoveRewardTires(gone); }, placement);
  activeRewardTires.push_back(offer);
  return true;
}

void MergeSystem::RemoveRewardTires(Ref<RewardTire> rewardTire) {
  // Does nothing if the offer is no longer listed, as during `ExitMode`.
  std::erase(activeRewardTires, rewardTire);
}

void MergeSystem::TryStartTutorial() {
  const auto pair = board->TryGetTiresForTutorial();
  // Without a suitable pair the tutorial doesn't start, and the bin is left as it is.
  if (!pair) return;
  tutorialStartTime = engine::Time::Now();
  tutorial->node->SetActive(true);
  tutorial->InitializeTutorial(pair->first, pair->second);
  tutorial->StartTween();
  // Hidden so that the tires needed for the lesson can't be shredded; `CheckEndTutorial` brings
  // the bin back.
  mechanicDetector->ToggleRecycleBin(false);
}

// Resumes the hint that a drag had stopped, once the tire is put down or the pointer is cancelled.
void MergeSystem::RefreshTutorial() {
  if (!MergeDataManager::IsCompleteMergeTutorial()) tutorial->StartTween();
}

void MergeSystem::StopTutorial() { tutorial->StopTween(); }

void MergeSystem::CheckEndTutorial() {
  // Called for each merge, but only the first gets past this, so completion is logged once. A
  // merge of any pair counts, not just the one shown.
  if (MergeDataManager::IsCompleteMergeTutorial()) return;
  MergeDataManager::SetCompleteMergeTutorial();
  StopTutorial();
  mechanicDetector->ToggleRecycleBin(true);
  tutorial->node->SetActive(false);
  Analytics::LogTutorialComplete("tutorial_merge_complete",
                                 engine::Time::Now() - tutorialStartTime);
}

}  // namespace Kelvro::Merge
