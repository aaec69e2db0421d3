/*
 * Draws the upgrade cards and turns their clicks into purchases. Initialize binds the cards and
 * subscribes to level and balance changes. From then on a level change, a change of coins or ad
 * tickets, or a successful purchase redraws all cards from the upgrade controller, the registry
 * and the wallet. The panel keeps no prices or levels itself, so a redraw is enough to bring it up
 * to date.
 */
#include "game/progression/upgrades/ui_attribute_upgrade.h"

#include <fmt/core.h>

#include "game/foundation/text/number_display_extensions.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/progression/upgrades/upgrade_attribute_registry_so.h"

namespace Quorvane::UpgradeAttribute {

using Currency::CurrenciesController;
using Currency::CurrencyType;
using engine::Ref;
using Orvandt::Extentions::NumberDisplayExtensions;

namespace {

// Without a root, the button's own node is switched. A hidden button is made non-interactable too,
// whatever the caller asks.
void ShowButton(Ref<engine::Button> button, Ref<engine::Node> root, bool visible,
                bool interactable) {
  if (!root && button) root = button->node;
  engine::SetActiveIfSet(root, visible);
  if (button) button->interactable = visible && interactable;
}

// Turns on exactly one of the three ways to pay, so the caller must first make sure that there is
// a price. At a price of 50, 60 coins show the coin button, 40 coins with a ticket the ticket
// button, and 40 coins without one the ad button. The first upgrade shows the coin button even
// with 40 coins, but then without the affordable mark.
void OfferPayment(UpgradeAttributeItem::Look& look, bool isFirstUpgrade) {
  const int coins = CurrenciesController::CurrentBalance(CurrencyType::Coin);
  const bool hasTicket = CurrenciesController::HasTicket();

  // Without a wallet instance, coins are offered for the first upgrade only, whatever the balance
  // reads.
  look.showCoin = isFirstUpgrade || (CurrenciesController::Instance() && coins >= look.coinPrice);
  look.showTicket = !look.showCoin && hasTicket;
  look.showAds = !look.showCoin && !hasTicket;
  look.interactable = true;
  look.showAffordable = look.showCoin && coins >= look.coinPrice;
}

void Toast(const std::string& message) {
  if (const auto ui = UIManager::Instance()) ui->ShowNotification(message);
}

}  // namespace

void UpgradeAttributeItem::Awake() {
  const auto listen = [this](Ref<engine::Button> button, const Handler& handler) {
    if (!button) return;
    // The handler is captured as a reference to the card's field, not as a copy, so Bind may run
    // after Awake and may replace the handlers later. The attribute type is likewise read at the
    // click.
    button->onClick.Add(this, [this, &handler] { engine::CallIfSet(handler, attributeType); });
  };
  listen(coinButton, _onCoin);
  listen(adsButton, _onAds);
  listen(ticketButton, _onTicket);
}

void UpgradeAttributeItem::Bind(Handler onCoin, Handler onAds, Handler onTicket) {
  _onCoin = std::move(onCoin);
  _onAds = std::move(onAds);
  _onTicket = std::move(onTicket);
}

void UpgradeAttributeItem::Refresh(const Look& look) {
  // A negative price blanks the price text and hides the upgrade notification, even if the look
  // asks for it.
  const bool priced = look.coinPrice >= 0;
  if (titleText) titleText->text = look.title;
  if (iconImage) {
    iconImage->sprite = look.icon;
    iconImage->SetEnabled(look.icon != nullptr);
  }
  if (levelText) levelText->text = fmt::format("Level {}", look.displayLevel);
  if (coinPriceText) {
    coinPriceText->text =
        priced ? NumberDisplayExtensions::ToCoinDisplayString(look.coinPrice, 1) : "";
  }
  ShowButton(coinButton, coinButtonRoot, look.showCoin, look.interactable);
  ShowButton(ticketButton, ticketButtonRoot, look.showTicket, look.interactable);
  ShowButton(adsButton, adsButtonRoot, look.showAds, look.interactable);
  engine::SetActiveIfSet(notificationUpgradeable, priced && look.showAffordable);
}

void UIAttributeUpgrade::Initialize() {
  if (_initialized) return;
  _initialized = true;

  const Ref self(this);
  for (const auto item : items) {
    if (!item) continue;
    item->Bind([self](BoostUpgradeType type) { self->BuyWithCoins(type); },
               [self](BoostUpgradeType type) { self->BuyWithAd(type); },
               [self](BoostUpgradeType type) { self->BuyWithTicket(type); });
  }
  // The controller and the wallet must exist by now for their changes to reach the panel, because
  // later calls to Initialize return early.
  if (const auto upgrades = UpgradeAttributeController::Instance()) {
    upgrades->Info().OnLevelChanged.Add(this, &UIAttributeUpgrade::OnLevelChanged);
  }
  if (const auto wallet = CurrenciesController::Instance()) {
    wallet->OnBalanceChanged.Add(this, &UIAttributeUpgrade::OnBalanceChanged);
  }
  RefreshAll();
}

void UIAttributeUpgrade::Unsubscribe() {
  if (const auto upgrades = UpgradeAttributeController::Instance()) {
    upgrades->Info().OnLevelChanged.Remove(this);
  }
  if (const auto wallet = CurrenciesController::Instance()) wallet->OnBalanceChanged.Remove(this);
}

void UIAttributeUpgrade::OnLevelChanged(BoostUpgradeType /*type*/, int /*level*/) { RefreshAll(); }

void UIAttributeUpgrade::OnBalanceChanged(CurrencyType type, int /*oldBalance*/,
                                          int /*newBalance*/) {
  // Other currencies play no part in what a card offers.
  if (type == CurrencyType::Coin || type == CurrencyType::AdsTicket) RefreshAll();
}

void UIAttributeUpgrade::RefreshAll() {
  for (const auto item : items) {
    if (item) RefreshItem(*item);
  }
}

void UIAttributeUpgrade::RefreshItem(UpgradeAttributeItem& item) const {
  const auto upgrades = UpgradeAttributeController::Instance();
  // The override wins if it is set. With neither an override nor a controller the registry is
  // null, and the card is hidden just as when its type has no config.
  const auto registry = registryOverride || !upgrades ? registryOverride : upgrades->Registry();
  const auto* config = registry ? registry->GetConfig(item.attributeType) : nullptr;
  item.node->SetActive(config != nullptr);
  if (!config) return;

  UpgradeAttributeItem::Look look{.title = config->displayName, .icon = config->icon};
  // Without a controller the card keeps the defaults of Look: level 1, no price and no button.
  if (upgrades) {
    const int level = upgrades->Info().GetLevel(item.attributeType);
    look.displayLevel = UpgradeAttributeUIDisplayRules::ToDisplayLevel(level);
    look.coinPrice = upgrades->GetNextUpgradePrice(item.attributeType);
    // A negative price leaves all three buttons hidden. The level tested here is the stored one,
    // so 0 is the card that reads "Level 1".
    if (look.coinPrice >= 0) OfferPayment(look, level == 0);
  }
  item.Refresh(look);
}

void UIAttributeUpgrade::BuyWithCoins(BoostUpgradeType type) {
  const auto upgrades = UpgradeAttributeController::Instance();
  if (!upgrades) return;
  if (upgrades->TryUpgradeViaCoin(type)) {
    RefreshAll();
  } else if (upgrades->GetNextUpgradePrice(type) >= 0) {
    // Shown only while there is a price; with a negative one nothing is for sale and the click
    // passes without a message.
    Toast("Not enough coins");
  }
}

void UIAttributeUpgrade::BuyWithTicket(BoostUpgradeType type) {
  const auto upgrades = UpgradeAttributeController::Instance();
  if (!upgrades) return;
  if (upgrades->TryUpgradeViaTicket(type)) {
    RefreshAll();
  } else {
    Toast("Not enough tickets");
  }
}

void UIAttributeUpgrade::BuyWithAd(BoostUpgradeType type) {
  const auto upgrades = UpgradeAttributeController::Instance();
  if (!upgrades) return;
  // The callback may come after the panel is gone, so it checks its handle before redrawing.
  upgrades->TryUpgradeViaAds(type, [self = Ref(this)] {
    if (self) self->RefreshAll();
  });
}

}  // namespace Quorvane::UpgradeAttribute
