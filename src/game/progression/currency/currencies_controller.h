#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/progression/currency/currency_type.h"

namespace engine {
class Canvas;
}

namespace Quorvane::Currency {

class CurrencyViewUI;

struct CurrencyViewBinding {
  CurrencyType type = CurrencyType::Coin;
  engine::Ref<CurrencyViewUI> view;
};

struct CurrencyAssetSO {
  struct IconEntry {
    CurrencyType type = CurrencyType::Coin;
    engine::SpritePtr icon;
  };
  std::vector<IconEntry> icons;

  /// The last entry of that type, or null.
  engine::SpritePtr GetIcon(CurrencyType type) const;
};

/// The stored balances, which are never negative.
class CurrencyHelper {
 public:
  static constexpr std::string_view KeyPrefix = "Quorvane.Currency.";

  static std::string KeyFor(CurrencyType type);
  static int Load(CurrencyType type);
  static void Save(CurrencyType type, int amount);
};

/// The wallet. It reads the balances when it wakes and writes every change through to the store.
class CurrenciesController : public engine::Component, public SceneSingleton<CurrenciesController> {
 public:
  bool keepAcrossScenes = false;
  std::vector<CurrencyViewBinding> currencyViews;
  std::shared_ptr<const CurrencyAssetSO> currencyAssets;
  float fixedCoinFactor = 2.5f;  ///< Speed upgrades that one fixed coin reward is worth.
  float fixedGearFactor = 3;     ///< Workshop tires that one fixed gear reward is worth.
  engine::Ref<engine::Canvas> currencyHudCanvas;
  int sortingOrderDeltaBehindPopups = 150;
  /// The currency, its old and its new balance; raised for real changes only.
  engine::Event<CurrencyType, int, int> OnBalanceChanged;
  int debugAddAmount = 100;

  /// The balance in the scene's wallet; 0 without one.
  static int CurrentBalance(CurrencyType type);
  static bool HasTicket() { return CurrentBalance(CurrencyType::AdsTicket) > 0; }

  int GetBalance(CurrencyType type) const;
  /// A disabled currency can be neither earned nor spent.
  bool IsEnabled(CurrencyType type) const;
  void SetEnabled(CurrencyType type, bool enabled);
  using Component::SetEnabled;

  /// The balance stops at 0 and at the largest `int`. `position` tells analytics where it happened.
  void Add(CurrencyType type, int delta, const std::string& position);
  bool TrySpend(CurrencyType type, int amount, const std::string& position);

  engine::SpritePtr GetIcon(CurrencyType type) const;
  /// The first counter that shows the currency, or null.
  engine::Ref<CurrencyViewUI> TryGetCurrencyView(CurrencyType type) const;

  /// One unit of the rewards that grow with the player's progress.
  int GetFixedCurrencyCoin() const;
  int GetFixedCurrencyGear() const;

  void SetCurrencyHudVisible(bool visible);
  void SetCurrencyHudBehindPopups(bool behind);
  void RestoreCurrencyHudDrawOrder() { SetCurrencyHudBehindPopups(false); }
  bool IsCurrencyHudBehindPopups() const { return _currencyHudBehindPopups; }

  void DebugAddCoin() { Add(CurrencyType::Coin, debugAddAmount, "debug_add_coin"); }
  void DebugAddGear() { Add(CurrencyType::Gear, debugAddAmount, "debug_add_gear"); }
  void DebugAddTicket() { Add(CurrencyType::AdsTicket, debugAddAmount, "debug_add_ticket"); }

 private:
  void Awake() override;
  void SetBalance(CurrencyType type, int newBalance);

  int _defaultHudSortingOrder = 0;
  bool _currencyHudBehindPopups = false;
  std::map<CurrencyType, int> _balances;
  std::map<CurrencyType, bool> _enabled;
};

}  // namespace Quorvane::Currency
