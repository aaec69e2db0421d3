#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/currency/currency_type.h"

namespace Kelvro::Merge {

/// A button that is lent to one scene object after another.
class AttachableButton : public engine::Component {
 public:
  engine::Ref<engine::Button> buttonClick;

  bool IsActivating() const { return isActivating; }
  void Activate();
  void Deactivate();

  void RegisterClickAction(engine::Owner owner, engine::Action action) {
    _onClick.Add(owner, std::move(action));
  }
  void UnregisterClickAction(engine::Owner owner) { _onClick.Remove(owner); }
  void ClearClickAction() { _onClick.Clear(); }

 private:
  void Start() override { buttonClick->onClick.Add(this, &AttachableButton::OnClickButton); }
  virtual void OnClickButton() { _onClick.Raise(); }

  engine::Event<> _onClick;
  bool isActivating = false;
};

/// A reward tire's button: its price and the time that is left.
class TimeAttachableButton : public AttachableButton {
 public:
  using CurrencyType = Quorvane::Currency::CurrencyType;

  engine::Ref<engine::Image> imgTimeFill;
  engine::Ref<engine::Image> iconCurrency;
  engine::Ref<engine::Label> currencyAmount;

  CurrencyType SpendType() const { return _spendType; }
  void SetSpendType(CurrencyType type) { _spendType = type; }
  /// Asks for a ticket when the player has one, else for an ad.
  void Init();
  void UpdateFill(float fillPercent) { imgTimeFill->fillAmount = fillPercent; }

 private:
  void OnEnable() override { Init(); }

  CurrencyType _spendType = CurrencyType::Ads;
};

}  // namespace Kelvro::Merge
