#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/monetisation/store/iap_pack.h"
#include "services/store.h"

struct InAppProduct {
  std::string name;
  std::string productId;  ///< The same on every store.
  services::ProductType productType = services::ProductType::Consumable;
  std::string iosAppStoreId = {};
  /// Granted when a purchase completes while no purchase button is there to do it.
  Quorvane::Monetization::Packs::PackPtr pack = {};
};

struct InfoPrice {
  std::string priceDefault = "?";
  std::optional<services::ProductMetadata> Metadata;  ///< Set once the store has answered.

  std::string localizedPrice() const {
    return Metadata ? Metadata->localizedPriceString : priceDefault;
  }
};

/// Connects the packs to the store. Each paid purchase is granted exactly once: the store hears
/// that it is finished only when the grant is on disk.
class IapController : public engine::Component,
                      public SceneSingleton<IapController>,
                      public services::StoreListener {
 public:
  std::vector<InAppProduct> productList;  ///< In the order of `IdPack`.
  std::vector<services::ProductDefinition> productCatalog;
  /// Once for each completed purchase of a listed product, always with true.
  engine::Event<IdPack, bool> EventPurchaseSuccess;

  const std::vector<InAppProduct>& ProductList() const { return productList; }
  const std::map<IdPack, InfoPrice>& DictInfoPricePack() const { return _prices; }
  /// Empty for a pack that is not listed.
  std::string GetProductId(IdPack id) const;

  void PurchaseProduct(IdPack id);
  /// For listeners of `EventPurchaseSuccess`: grants `pack` and marks it bought. False when it is
  /// not what was bought, or this purchase has been granted already.
  bool GrantPurchase(const Quorvane::Monetization::Packs::IapPack& pack);

  bool NeedRestoreButton() const;
  // No store that the game ships on needs either.
  void RestoreButtonClick() {}
  void SetItemBuySuccessed(IdPack /*idPack*/) {}

  void OnInitialized() override;
  void OnInitializeFailed(services::StoreFailure error);
  void OnInitializeFailed(services::StoreFailure error, const std::string& message) override;
  void ProcessPurchase(const services::Purchase& purchase) override;
  void OnPurchaseFailed(const services::Product& item, services::PurchaseFailure reason) override;
  void OnDeferred(const services::Product& item) override;
  void OnTransactionsRestored(bool success) override;

 private:
  void Awake() override;
  std::vector<services::ProductDefinition> ProductDefinitions() const;
  const services::Product* FindProduct(const std::string& id) const;
  void ReadPrices();
  void Deliver(const services::Product& product);

  std::map<IdPack, InfoPrice> _prices;
  services::Store* _store = nullptr;  ///< Null until it is initialised.
  bool m_PurchaseInProgress = false;
  std::optional<IdPack> _ungranted;  ///< Set while a purchase is being announced.
};
