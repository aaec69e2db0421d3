#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/progression/end_game/currency_endgame_controller.h"

namespace Quorvane::Currency {
class CurrencyFlyToViewWithAnim;
}

namespace Quorvane::EndGame {

class EndgameDistanceView;
class EndgameRewardsCurrencyView;

/// The screen after a run: shows the distance and the reward, takes one claim and moves on to the
/// workshop.
class UiEndGame : public engine::Component {
 public:
  engine::Ref<engine::Node> root;
  engine::Ref<CurrencyEndgameController> currencyEndgame;
  engine::Ref<EndgameDistanceView> distanceView;
  engine::Ref<engine::Label> textMaxDistance;
  engine::Ref<EndgameRewardsCurrencyView> coinRewardView;
  engine::Ref<EndgameRewardsCurrencyView> gearRewardView;
  engine::Ref<engine::Node> buttonGroup;
  engine::Ref<engine::Button> tripleCoinButton;  ///< For a rewarded ad.
  engine::Ref<engine::Label> tripleCoinAmountText;
  engine::Ref<engine::Button> ticketButton;  ///< Takes its place when the player has a ticket.
  engine::Ref<engine::Label> x3CointicketAmountText;
  engine::Ref<engine::Button> noThanksButton;
  engine::Ref<Currency::CurrencyFlyToViewWithAnim> currencyFlyFx;

  void ShowEndgame(const EndgameRunInput& input);
  void HideEndgame();
  void SetVisible(bool visible);
  /// Claims the tripled reward without an ad or a ticket.
  void GrantTripleCoin();

 private:
  void Awake() override;
  /// Pays a claim that the last launch ended in the middle of.
  void Start() override;
  void BindResult(const EndgameRunInput& input);
  void ChooseTripleOffer();
  void PlayRewardIntros();
  void SetButtonsInteractable(bool interactable);
  void OnTripleCoinClicked();
  void OnTicketClicked();
  void OnNoThanksClicked();
  void ClaimTriple(engine::Ref<engine::Button> source);
  void Claim(int coins, engine::Ref<engine::Button> source, const std::string& position);

  EndgameRewardSnapshot _snapshot;
  bool _claimed = false;
};

}  // namespace Quorvane::EndGame
