/*
 * Runs a single offer from the pool and back. `Activate` takes over a spot and a button, `Update`
 * counts down, and both expiry and payment lead to `Deactivate`, which gives them back. A click
 * pays with a ticket or requests an ad, and `Grant` then puts a real tire on the board.
 */
#include "game/merge/rewards/reward_tire.h"

#include "engine/core/log.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/flow/game_manager.h"
#include "game/merge/board/board.h"
#include "game/merge/rewards/attachable_button.h"
#include "game/merge/system/merge_system.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/progression/currency/currencies_controller.h"

namespace Kelvro::Merge {

using engine::Ref;
using Quorvane::Currency::CurrenciesController;
using Quorvane::Currency::CurrencyType;

namespace {

void Grant(int tier, Ref<Spot> offeredSpot) {
  const Ref<MergeSystem> system = MergeSystem::Instance();
  // The offered spot may have been filled while an ad was playing, so another free one is used
  // then.
  const Ref<Spot> spot = offeredSpot->IsOccupied() ? system->RequireFreeSpot() : offeredSpot;
  if (spot) system->Board()->SpawnTireToSpot(tier, spot);
}

}  // namespace

void RewardTire::Activate(Ref<TimeAttachableButton> attachableButton, Ref<Spot> spot, int tier,
                          float lifeTime, std::function<void(Ref<RewardTire>)> onDespawn,
                          Quorvane::AdPlacement adPlacement) {
  attachedButton = attachableButton;
  attachedButton->RegisterClickAction(this, [this] { HandleOnClickReward(); });
  attachedButton->Activate();
  currentSpot = spot;
  _tireTier = tier;
  _adPlacement = adPlacement;
  _lifeTime = currentTimer = lifeTime;

  spot->SetContainType(SpotContainType::Reward_Tire);
  // While this is set, a tire dropped here is sent to `TryMerge` instead of being put down on the
  // offer.
  spot->ToggleOccupied(true);
  const engine::Vec3 anchor = spot->GetTirePosition()->Position();
  node->SetPose(anchor, engine::kIdentity);
  ShowVisual();
  const auto camera = Quorvane::GameManager::Instance()->CameraController()->MainCamera();
  const engine::Vec2 onScreen(camera->WorldToScreen(anchor));
  attachedButton->node->SetPosition({onScreen, 0});

  if (onDespawn) OnDespawn.Add(this, std::move(onDespawn));
  isActivating = true;
}

void RewardTire::ShowVisual() {
  const engine::TemplateOf<TireVisual> visual = templateContainer->TryGetTireVisual(_tireTier);
  // Without a template the offer still runs, and `tireVisual` stays null, which `Deactivate`
  // allows for.
  if (!visual) return;
  tireVisual = SimplePool::Spawn(visual, visualHolder->Position(), engine::kIdentity, true);
  tireVisual->node->SetParent(visualHolder);
  tireVisual->SetTextTier(_tireTier);
}

void RewardTire::Update() {
  if (!isActivating) return;
  currentTimer = std::max(0.0f, currentTimer - engine::Time::Delta());
  // With 10 seconds in total and 2.5 left, the fill is 0.25. The clamp above makes the comparison
  // with 0 exact.
  attachedButton->UpdateFill(engine::InverseLerp(0, _lifeTime, currentTimer));
  if (currentTimer == 0) Deactivate();
}

void RewardTire::Deactivate() {
  if (!isActivating) return;
  // Cleared before the callbacks, so that a nested call returns at once.
  isActivating = false;
  currentSpot->SetContainType(SpotContainType::None);
  currentSpot->ToggleOccupied(false);
  attachedButton->ClearClickAction();
  attachedButton->Deactivate();
  attachedButton = nullptr;
  OnDespawn.Raise(this);
  // The object is reused, and an old listener must not hear of the next offer's end.
  OnDespawn.Clear();

  if (tireVisual) {
    SimplePool::Despawn(tireVisual->node);
    tireVisual->node->SetParent(nullptr);
    tireVisual = nullptr;
  }
  SimplePool::Despawn(node);
}

void RewardTire::HandleOnClickReward() {
  // Checked again on the click, because the tickets may have changed since the button was shown.
  // If the spending fails, the offer stays open.
  if (!CurrenciesController::HasTicket()) return RequestAd();
  const auto wallet = CurrenciesController::Instance();
  if (!wallet->TrySpend(CurrencyType::AdsTicket, 1, "merge_reward_tire")) return;
  engine::Log::Error("Spendddddd Ticket{}", wallet->GetBalance(CurrencyType::AdsTicket));
  OnRewardVideo();
}

void RewardTire::RequestAd() {
  // By the time the ad pays, this object may be back in the pool or making another offer.
  const auto onPaid = [self = Ref(this), spot = currentSpot, tier = _tireTier] {
    // Ends the offer only if it still holds the same spot. The grant below uses the captured tier
    // and spot, so it also works after the offer has expired.
    if (self && self->currentSpot == spot) self->Deactivate();
    if (spot) Grant(tier, spot);
  };
  if (const auto ads = Quorvane::AdsManager::Instance()) {
    ads->ShowRewardAds(_adPlacement, onPaid, true);
  }
}

void RewardTire::OnRewardVideo() {
  // Must come before `Grant`, which would otherwise find the spot occupied by this very offer and
  // look for another. `currentSpot` and `_tireTier` keep their values through `Deactivate`.
  Deactivate();
  Grant(_tireTier, currentSpot);
}

}  // namespace Kelvro::Merge
