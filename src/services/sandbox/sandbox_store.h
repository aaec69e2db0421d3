#pragma once

#include <map>

#include "services/sandbox/latency.h"
#include "services/store.h"

namespace services::sandbox {

/// Sells the listings of sandbox.json for nothing. A paid purchase stays in sandbox_store.json in
/// the data folder until it is finished; a deferred one counts as approved by the next start.
class SandboxStore : public Store {
 public:
  std::string Name() const override { return "Sandbox"; }
  void Initialize(engine::Ref<StoreListener> listener,
                  const std::vector<ProductDefinition>& products) override;
  const std::vector<Product>& Products() const override { return _products; }
  void InitiatePurchase(const Product& product, const std::string& developerPayload) override;
  bool Finish(const Purchase& purchase) override;

 private:
  void Connect(const std::vector<ProductDefinition>& definitions);
  void ListProducts(const std::vector<ProductDefinition>& definitions);
  const Product* FindProduct(const std::string& id) const;
  void Checkout(const Product& product);
  void ShowSheet(const Product& product);
  /// Records the payment, and then delivers or defers it.
  void Pay(const Product& product, bool deferred);
  void Fail(const Product& product, PurchaseFailure reason);
  void ReadUnfinished();
  bool WriteUnfinished() const;

  Latency _latency;
  engine::Ref<StoreListener> _listener;
  std::vector<Product> _products;
  std::map<std::string, std::string> _unfinished;  ///< Product ids by transaction id.
};

}  // namespace services::sandbox
