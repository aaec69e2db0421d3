#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/currency/currency_type.h"
#include "game/progression/upgrades/boost_upgrade_type.h"

namespace Quorvane::UpgradeAttribute {

struct UpgradeAttributeRegistrySO;

/// One card of the upgrade panel.
class UpgradeAttributeItem : public engine::Component {
 public:
  using Handler = std::function<void(BoostUpgradeType)>;

  struct Look {
    std::string title;
    engine::SpritePtr icon;
    int displayLevel = 1;
    bool showCoin = false;
    bool showTicket = false;
    bool showAds = false;
    bool interactable = false;
    int coinPrice = -1;  ///< Negative for none.
    bool showAffordable = false;
  };

  BoostUpgradeType attributeType = BoostUpgradeType::Speed;
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::Button> coinButton;
  engine::Ref<engine::Label> coinPriceText;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<engine::Button> ticketButton;
  // Optional: shown and hidden in place of the buttons' own nodes.
  engine::Ref<engine::Node> coinButtonRoot;
  engine::Ref<engine::Node> adsButtonRoot;
  engine::Ref<engine::Node> ticketButtonRoot;
  engine::Ref<engine::Node> notificationUpgradeable;

  BoostUpgradeType AttributeType() const { return attributeType; }
  void Bind(Handler onCoin, Handler onAds, Handler onTicket);
  void Refresh(const Look& look);

 private:
  void Awake() override;

  Handler _onCoin;
  Handler _onTicket;
  Handler _onAds;
};

/// The lobby's upgrade panel. Each card offers one way to pay: coins if they suffice (and for the
/// very first level), else a ticket if there is one, else an ad.
class UIAttributeUpgrade : public engine::Component {
 public:
  std::vector<engine::Ref<UpgradeAttributeItem>> items;
  /// Optional: takes the place of the controller's registry for titles and icons.
  std::shared_ptr<const UpgradeAttributeRegistrySO> registryOverride;

  /// Later calls do nothing.
  void Initialize();
  void RefreshAll();
  void Unsubscribe();

 private:
  void OnLevelChanged(BoostUpgradeType type, int level);
  void OnBalanceChanged(Currency::CurrencyType type, int oldBalance, int newBalance);
  void RefreshItem(UpgradeAttributeItem& item) const;
  void BuyWithCoins(BoostUpgradeType type);
  void BuyWithTicket(BoostUpgradeType type);
  void BuyWithAd(BoostUpgradeType type);

  bool _initialized = false;
};

}  // namespace Quorvane::UpgradeAttribute
