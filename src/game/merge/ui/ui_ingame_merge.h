#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/merge/rewards/attachable_button.h"

namespace Kelvro::Merge::UI {

/// The workshop's HUD. Of its three buy buttons it shows the first that the player can pay: gears,
/// a ticket, an ad. None of them takes a payment while the board is full.
class UiIngameMerge : public engine::Component {
 public:
  engine::Ref<engine::Button> buttonBuyByGear;
  engine::Ref<engine::Button> buttonBuyByVideo;
  engine::Ref<engine::Button> buttonBuyByTicket;  ///< Optional.
  engine::Ref<engine::Label> textAmountGear;
  engine::Ref<engine::Label> textDescription;
  engine::Ref<engine::Label> textAds;
  engine::Ref<engine::Label> textDescriptionTicket;
  engine::Ref<engine::Image> iconHandTut;  ///< Optional.
  engine::TemplateOf<TimeAttachableButton> attachableButtonTemplate;
  engine::Ref<engine::Node> attachableButtonsParent;
  engine::Event<> OnBuyTireSucceeded;  ///< After every payment.

  void Toggle(bool isOn) { node->SetActive(isOn); }
  void UpdatePrice(int price);
  void RefreshSpendButtons();

  void OnClickButtonBuyByGear();
  void OnClickButtonBuyByTicket();
  void OnClickButtonBuyByVideo();
  void OnVideoReward() { CompletePurchase(); }

  /// A countdown button that no reward tire is using.
  engine::Ref<TimeAttachableButton> GetAttachableButton();
  /// Once per installation.
  void ShowIconHandTut();
  void HideIconHandTut();

 private:
  void OnEnable() override { RefreshSpendButtons(); }
  void Start() override;
  void BuyWith(Quorvane::Currency::CurrencyType currency, int price);
  void CompletePurchase();

  std::vector<engine::Ref<TimeAttachableButton>> attachableButtons;
  int gearPriceToBuy = 0;
};

}  // namespace Kelvro::Merge::UI
