#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::string> storeIds = {};  ///< By store name; other stores use `id`.
};

struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
};

struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  ProductMetadata metadata = {};
};

/// A product that was paid for.
struct Purchase {
  Product product;
  std::string transactionId;  ///< The same each time this purchase is delivered.
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { PurchasingUnavailable, UserCancelled, PaymentDeclined };

/// Hears from the store, always in a later frame than the request.
class StoreListener {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreFailure error, const std::string& message) = 0;
  /// Comes again at every start until the purchase is finished with `Store::Finish`.
  virtual void ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& item, PurchaseFailure reason) = 0;
  /// The payment waits for someone's approval.
  virtual void OnDeferred(const Product& item) = 0;
  virtual void OnTransactionsRestored(bool success) = 0;

 protected:
  ~StoreListener() = default;
};

/// The platform's in-app purchases.
class Store {
 public:
  static constexpr const char* kGooglePlay = "GooglePlay";
  static constexpr const char* kMacAppStore = "MacAppStore";
  static constexpr const char* kSamsungApps = "SamsungApps";

  virtual ~Store() = default;

  virtual std::string Name() const = 0;
  /// Of two definitions with one id the first counts.
  virtual void Initialize(engine::Ref<StoreListener> listener,
                          const std::vector<ProductDefinition>& products) = 0;
  /// Those of the definitions that the store knows; none until it is initialised.
  virtual const std::vector<Product>& Products() const = 0;
  virtual void InitiatePurchase(const Product& product, const std::string& developerPayload) = 0;
  /// False when the store could not take note, and so will deliver the purchase again.
  virtual bool Finish(const Purchase& purchase) = 0;
};

}  // namespace services
