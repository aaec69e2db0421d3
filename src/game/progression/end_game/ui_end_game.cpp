/*
 * Runs the end screen from the finished run to the return to the workshop. ShowEndgame computes
 * one snapshot, fills the labels and chains the intros: distance first, then the rewards, then the
 * buttons. The three buttons and GrantTripleCoin all end in Claim, which lets one claim through
 * per showing and writes it to Prefs before the icons fly. GrantAndLeave pays from that record and
 * not from the screen, so Start can pay in the same way for a claim whose flight was cut short.
 */
#include "game/progression/end_game/ui_end_game.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/text/number_display_extensions.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/currency/currency_fly_to_view_with_anim.h"
#include "game/progression/end_game/endgame_distance_view.h"
#include "game/progression/end_game/endgame_rewards_currency_view.h"
#include "game/run/controller/endgame_run_input.h"

namespace Quorvane::EndGame {

using Currency::CurrenciesController;
using Currency::CurrencyType;
using engine::Button;
using engine::Prefs;
using engine::Ref;
using Orvandt::Extentions::NumberDisplayExtensions;

namespace {

constexpr const char* kTriplePosition = "end_game_x3";
constexpr const char* kPlainPosition = "end_game_no_thanks";

// A claim is stored while its icons fly, since a ticket or an ad may already have paid for it.
constexpr const char* kOwedCoinsKey = "Quorvane.EndGame.Owed.Coin";
constexpr const char* kOwedGearsKey = "Quorvane.EndGame.Owed.Gear";
constexpr const char* kOwedPositionKey = "Quorvane.EndGame.Owed.Position";

// Saved at once, so that the record outlives a process that ends during the flight. The position
// is written with the amounts and serves as the sign that something is owed.
void Owe(int coins, int gears, const std::string& position) {
  Prefs::SetInt(kOwedCoinsKey, coins);
  Prefs::SetInt(kOwedGearsKey, gears);
  Prefs::SetText(kOwedPositionKey, position);
  Prefs::Save();
}

void GrantWhatIsOwed() {
  if (const auto wallet = CurrenciesController::Instance()) {
    const std::string position = Prefs::GetText(kOwedPositionKey);
    // A negative stored amount counts as zero: -5 adds nothing and does not take 5 away.
    wallet->Add(CurrencyType::Coin, std::max(Prefs::GetInt(kOwedCoinsKey), 0), position);
    wallet->Add(CurrencyType::Gear, std::max(Prefs::GetInt(kOwedGearsKey), 0), position);
  } else {
    engine::Log::Warning("UiEndGame: CurrenciesController missing.");
  }
  // With the position key gone, the next Start finds nothing owed and does not pay the same claim
  // twice.
  for (const char* key : {kOwedCoinsKey, kOwedGearsKey, kOwedPositionKey}) Prefs::DeleteKey(key);
}

void GrantAndLeave() {
  GrantWhatIsOwed();
  if (const auto game = GameManager::Instance()) {
    game->TryTriggerGameFlowTransition(GameFlowTransition::FromEndGameToMerge);
  }
}

}  // namespace

void UiEndGame::Awake() {
  if (tripleCoinButton) tripleCoinButton->onClick.Add(this, &UiEndGame::OnTripleCoinClicked);
  if (ticketButton) ticketButton->onClick.Add(this, &UiEndGame::OnTicketClicked);
  if (noThanksButton) noThanksButton->onClick.Add(this, &UiEndGame::OnNoThanksClicked);
}

void UiEndGame::Start() {
  // With `_claimed` set, the record belongs to a flight of this very screen, and GrantAndLeave
  // pays it when the icons land.
  if (!_claimed && Prefs::HasKey(kOwedPositionKey)) GrantWhatIsOwed();
}

void UiEndGame::ShowEndgame(const EndgameRunInput& input) {
  if (!currencyEndgame) {
    return engine::Log::Warning("UiEndGame: CurrencyEndgameController not assigned.");
  }
  _claimed = false;
  // The labels and the later claim read this same snapshot, so the two cannot drift apart.
  _snapshot = currencyEndgame->Compute(input);
  BindResult(input);

  SetVisible(true);
  engine::SetActiveIfSet(buttonGroup, false);
  SetButtonsInteractable(false);
  ChooseTripleOffer();

  if (distanceView) {
    distanceView->PlayIntro(input.RunDistanceMeters, input.MaxDistanceMeters, input.IsHighScore,
                            [self = Ref(this)] { self->PlayRewardIntros(); });
  } else {
    PlayRewardIntros();
  }
  engine::Audio::PlaySound(SoundType::SFXWin);
}

void UiEndGame::HideEndgame() {
  SetVisible(false);
  engine::SetActiveIfSet(buttonGroup, false);
}

void UiEndGame::SetVisible(bool visible) { engine::SetActiveIfSet(root, visible); }

void UiEndGame::BindResult(const EndgameRunInput& input) {
  if (distanceView) distanceView->SetDistance(input.RunDistanceMeters, input.MaxDistanceMeters);
  if (textMaxDistance) {
    textMaxDistance->text = NumberDisplayExtensions::ToMetersDisplayString(input.MaxDistanceMeters);
  }
  if (coinRewardView) coinRewardView->BindCoin(_snapshot);
  if (gearRewardView) gearRewardView->BindGear(_snapshot);
  for (const auto label : {tripleCoinAmountText, x3CointicketAmountText}) {
    if (!label) continue;
    label->text = NumberDisplayExtensions::ToGameplayNumberString(_snapshot.TripleCoinPreview, 1);
  }
}

// Decides once per showing which of the two triple buttons is on. Since they never show together,
// BindResult can give both labels the same amount.
void UiEndGame::ChooseTripleOffer() {
  const bool hasTicket = CurrenciesController::HasTicket();
  if (ticketButton) ticketButton->node->SetActive(hasTicket);
  if (tripleCoinButton) tripleCoinButton->node->SetActive(!hasTicket);
}

void UiEndGame::PlayRewardIntros() {
  // One more than the views, so that the buttons also appear when there are none.
  const auto pending = std::make_shared<int>(1);
  // With two views the count rises from 1 to 3, the call after the loop leaves 2, and the last
  // view brings it to 0. The extra one also stops a view that finishes at once from revealing the
  // buttons before the other has started. The count is shared because the callbacks can outlive
  // this method.
  const auto onOneDone = [self = Ref(this), pending] {
    if (--*pending > 0) return;
    engine::SetActiveIfSet(self->buttonGroup, true);
    // GrantTripleCoin may have claimed during the intros; the buttons then appear but stay off.
    self->SetButtonsInteractable(!self->_claimed);
  };
  for (const auto view : {coinRewardView, gearRewardView}) {
    if (!view) continue;
    ++*pending;
    view->PlayIntro(onOneDone);
  }
  onOneDone();
}

void UiEndGame::SetButtonsInteractable(bool interactable) {
  for (const auto button : {tripleCoinButton, ticketButton, noThanksButton}) {
    if (button) button->interactable = interactable;
  }
}

void UiEndGame::OnTripleCoinClicked() {
  const auto ads = AdsManager::Instance();
  // Checked before the ad is shown, since Claim would drop the reward of a second one.
  if (_claimed || !ads) return;
  const auto onReward = [self = Ref(this)] {
    // The screen may be gone by the time the ad pays out.
    if (self) self->ClaimTriple(self->tripleCoinButton);
  };
  ads->ShowRewardAds(AdPlacement::rw_end_game_triple_coin, onReward, true);
}

void UiEndGame::OnTicketClicked() {
  const auto wallet = CurrenciesController::Instance();
  if (_claimed || !wallet) return;
  // The ticket is spent only after the check for an earlier claim, as Claim would ignore a second
  // one and the ticket would be lost.
  if (wallet->TrySpend(CurrencyType::AdsTicket, 1, kTriplePosition)) ClaimTriple(ticketButton);
}

void UiEndGame::OnNoThanksClicked() { Claim(_snapshot.FinalCoin, noThanksButton, kPlainPosition); }

void UiEndGame::GrantTripleCoin() {
  const bool offersAd = tripleCoinButton && tripleCoinButton->node->ActiveInScene();
  ClaimTriple(offersAd ? tripleCoinButton : ticketButton);
}

void UiEndGame::ClaimTriple(Ref<Button> source) {
  Claim(_snapshot.TripleCoinPreview, source, kTriplePosition);
}

void UiEndGame::Claim(int coins, Ref<Button> source, const std::string& position) {
  if (_claimed) return;
  // Set before the payment starts, so that a second click or a late ad reward ends at the check
  // above.
  _claimed = true;
  SetButtonsInteractable(false);

  const int gears = _snapshot.FinalGear;
  Owe(coins, gears, position);
  // GrantAndLeave holds nothing of the screen and reads the amounts back from Prefs when the
  // flight ends. Without an effect or a source button the claim is paid at once.
  if (currencyFlyFx && source) {
    currencyFlyFx->PlayFromButton(source->node->Get<engine::RectTransform>(), coins, gears,
                                  GrantAndLeave);
  } else {
    GrantAndLeave();
  }
}

}  // namespace Quorvane::EndGame
