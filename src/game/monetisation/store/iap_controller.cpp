/*
 * Sells the listed packs through the platform store and passes completed purchases on to the
 * player. Awake registers the products; the store answers with OnInitialized, which sets `_store`
 * and so opens PurchaseProduct. A completed purchase arrives in ProcessPurchase and goes through
 * Deliver, which announces it to the buttons and then tries the listed pack. A position in
 * `productList` is the number of its IdPack, and price reading, product lookup and delivery all
 * rest on that order.
 */
#include "game/monetisation/store/iap_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/environment.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/common/debug_custom.h"
#include "game/monetisation/store/iap_helper.h"
#include "services/registry.h"

using engine::EnumName;
using engine::Log;
using engine::Prefs;
using Quorvane::Monetization::Helpers::IapHelper;
using services::Product;
using services::ProductDefinition;
using services::Store;
using services::StoreFailure;

namespace {

/// Stored with a grant and until the store has finished it, so that a purchase which is delivered
/// again after a quit in between is not granted again.
std::string GrantedKey(const services::Purchase& purchase) {
  return "iap.granted." + purchase.transactionId;
}

void LogAvailableProducts(const std::vector<Product>& products) {
  DebugCustom::Log("Available items:");
  for (const Product& product : products) {
    if (!product.availableToPurchase) continue;
    const auto& about = product.metadata;
    DebugCustom::Log(fmt::format("{} - {} - {} - {} - {}", about.localizedTitle,
                                 about.localizedDescription, about.isoCurrencyCode,
                                 about.localizedPrice, about.localizedPriceString));
  }
}

void LogProductIds(const std::vector<Product>& products) {
  for (const Product& product : products) {
    DebugCustom::Log(fmt::format("id: {}\nstore-specific id: {}\ntype: {}\nenabled: {}\n",
                                 product.id, product.storeSpecificId, EnumName(product.type),
                                 product.availableToPurchase ? "enabled" : "disabled"));
  }
}

}  // namespace

void IapController::Awake() {
  // A second controller removes its own node before it touches the store, so it does not register
  // as another purchase listener.
  if (!TryRegisterInstance(this)) {
    engine::Destroy(node);
    return;
  }
  // Each pack gets an entry before the store answers, so that a price lookup finds the default
  // text instead of nothing.
  for (const IdPack id : engine::EnumValues<IdPack>()) {
    if (id != IdPack::NONE) _prices[id] = {};
  }
  services::Get<Store>().Initialize(this, ProductDefinitions());
  Log::Error("IAP INITIALIZED");
}

std::vector<ProductDefinition> IapController::ProductDefinitions() const {
  std::vector<ProductDefinition> definitions = productCatalog;
  // This works on a copy: blank rows stay in `productCatalog` but are not sent to the store.
  std::erase_if(definitions, [](const auto& product) { return engine::IsBlank(product.id); });
  if (definitions.empty()) Log::Warning("[IapController] The product catalogue is empty.");

  for (const InAppProduct& product : productList) {
    const std::string& id = product.productId;
    definitions.push_back(
        {id, product.productType, {{Store::kGooglePlay, id}, {Store::kMacAppStore, id}}});
  }
  if (productList.empty()) {
    Log::Warning(
        "IapController.productList is empty in Inspector. Populate Product List to map IdPack -> "
        "ProductId.");
  }
  return definitions;
}

void IapController::OnInitialized() {
  _store = &services::Get<Store>();
  LogAvailableProducts(_store->Products());
  ReadPrices();
  LogProductIds(_store->Products());
}

void IapController::ReadPrices() {
  for (size_t i = 0; i < productList.size(); ++i) {
    if (const Product* product = FindProduct(productList[i].productId)) {
      // Entry 2 of the list fills the price of IdPack 2. A product that the store does not return
      // keeps its default price.
      _prices[static_cast<IdPack>(i)].Metadata = product->metadata;
    } else {
      Log::Error("product null");
    }
  }
}

void IapController::OnInitializeFailed(StoreFailure error, const std::string& /*message*/) {
  OnInitializeFailed(error);
}

void IapController::OnInitializeFailed(StoreFailure error) {
  Log::Info("Billing failed to initialize!");
  switch (error) {
    case StoreFailure::PurchasingUnavailable:
      Log::Info("Billing disabled!");
      break;
    case StoreFailure::NoProductsAvailable:
      Log::Info("No products available for purchase!");
      break;
    case StoreFailure::AppNotKnown:
      Log::Error("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

// Reads `_store` without a check, so a caller must run after OnInitialized or test for null first,
// as PurchaseProduct does.
const Product* IapController::FindProduct(const std::string& id) const {
  const auto& products = _store->Products();
  const auto found = std::ranges::find(products, id, &Product::id);
  return found == products.end() ? nullptr : &*found;
}

std::string IapController::GetProductId(IdPack id) const {
  const auto index = static_cast<size_t>(id);
  // A negative id becomes a huge index in the cast, so it fails the same bounds check as one past
  // the end.
  return index < productList.size() ? productList[index].productId : std::string();
}

void IapController::PurchaseProduct(IdPack id) {
  if (m_PurchaseInProgress) {
    Log::Info("Please wait, purchase in progress");
    return;
  }
  if (!_store) {
    Log::Error("Purchasing is not initialized");
    return;
  }
  const std::string productId = GetProductId(id);
  const Product* product = FindProduct(productId);
  if (!product) {
    Log::Error("No product has id {}", productId);
    return;
  }
  Log::Error("INITIATE PURCHASE");
  // Set before the store is called: if the store answered within that call, setting the flag
  // afterwards would undo the reset in ProcessPurchase or OnPurchaseFailed and block later
  // purchases.
  m_PurchaseInProgress = true;
  _store->InitiatePurchase(*product, "");
  Analytics::LogInAppAttempt(productId);
}

void IapController::ProcessPurchase(const services::Purchase& purchase) {
  DebugCustom::Log("Purchase OK: " + purchase.product.id);
  m_PurchaseInProgress = false;
  // A transaction that is delivered again with its key still stored skips Deliver, but the steps
  // below run all the same, so that finishing it is tried again.
  if (!Prefs::HasKey(GrantedKey(purchase))) {
    Deliver(purchase.product);
    Prefs::SetInt(GrantedKey(purchase), 1);
  }
  // IsFirstPurchase turns true once a purchase has been recorded, so the event is logged while
  // that record is still unset.
  if (!IapHelper::IsFirstPurchase()) {
    Analytics::LogInAppFirstPurchase(purchase.product.id);
    IapHelper::SetFirstPurchase();
  }
  Prefs::SaveThen(this, [purchase] {
    // The key goes only after Finish has succeeded. Until then the purchase may come back, and the
    // key is what stops a second grant.
    if (services::Get<Store>().Finish(purchase)) Prefs::DeleteKey(GrantedKey(purchase));
  });
}

void IapController::Deliver(const Product& product) {
  const auto listed = std::ranges::find_if(productList, [&](const InAppProduct& entry) {
    return entry.productId == product.storeSpecificId || entry.productId == product.id;
  });
  if (listed == productList.end()) return;
  // For the entry at index 3, `_ungranted` becomes IdPack 3. A button that holds this pack calls
  // GrantPurchase during the event and empties it, so the fallback below gets false. If no button
  // took it, the fallback grants the listed pack, provided that pack's own idPack is 3 as well.
  _ungranted = static_cast<IdPack>(listed - productList.begin());
  engine::Faults::Guard([this] { EventPurchaseSuccess.Raise(*_ungranted, true); });
  if (listed->pack) GrantPurchase(*listed->pack);
  // Ends the announcement even if nobody took the grant, so a later GrantPurchase call cannot
  // claim it.
  _ungranted.reset();
}

bool IapController::GrantPurchase(const Quorvane::Monetization::Packs::IapPack& pack) {
  // An empty `_ungranted` is unequal to any id, so calls outside an announcement are refused too.
  // It is emptied before the rewards are paid, so that a nested call cannot pay them twice.
  if (_ungranted != pack.idPack) return false;
  _ungranted.reset();
  pack.OnPurchaseSuccess();
  IapHelper::MarkBought(pack.idPack, pack.durationHours);
  return true;
}

void IapController::OnPurchaseFailed(const Product& item, services::PurchaseFailure reason) {
  Log::Info("Purchase failed: {}", item.id);
  Log::Info("{}", EnumName(reason));
  m_PurchaseInProgress = false;
  Analytics::LogInAppFailed(item.storeSpecificId, EnumName(reason));
}

void IapController::OnDeferred(const Product& item) { Log::Info("Purchase deferred: {}", item.id); }

void IapController::OnTransactionsRestored(bool success) {
  Log::Info("Transactions restored.{}", success ? "True" : "False");
}

bool IapController::NeedRestoreButton() const {
  constexpr std::string_view kRestoringPlatforms[] = {"iOS", "macOS", "tvOS", "WindowsStore"};
  // Samsung's store runs on Android devices, so the platform name cannot reveal it and the store's
  // own name is compared.
  return std::ranges::count(kRestoringPlatforms, engine::Env().device.platform) > 0 ||
         services::Get<Store>().Name() == Store::kSamsungApps;
}
