#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/currency/currency_type.h"

namespace Quorvane {
class UiBasicOfferPopup;
}

namespace Quorvane::Currency {

class CurrenciesController;

/// A HUD counter that counts from the amount it shows to each new balance.
class CurrencyViewUI : public engine::Component {
 public:
  CurrencyType currencyType = CurrencyType::Coin;  ///< Used when no wallet has bound the counter.
  engine::Ref<engine::Label> amountText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Button> shopButton;
  engine::TemplateOf<UiBasicOfferPopup> popup;  ///< Opened by the shop button.
  engine::Ref<engine::Node> popupParent;
  float countAnimDuration = 0.2f;  ///< Seconds of real time.

  void Setup(engine::Ref<CurrenciesController> controller, CurrencyType type);
  /// Where flying icons land.
  engine::Ref<engine::RectTransform> IconRect() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBalanceChanged(CurrencyType type, int oldBalance, int newBalance);
  void OpenShop();
  engine::Routine Count();
  void Show(int amount);

  engine::Ref<CurrenciesController> _controller;
  CurrencyType _boundType = CurrencyType::Coin;
  int _displayedAmount = 0;
  int _targetAmount = 0;
  engine::RoutineHandle _countAnimRoutine;
};

}  // namespace Quorvane::Currency
