/*
 * Plays a store whose payments survive a restart. Initialize connects after a delay, lists the
 * products, reads the ledger file and delivers again what was paid but not finished. A purchase
 * runs through Checkout to a sheet, a deferral or a failure, as the options say, and Pay records
 * it in the ledger before the listener hears of it. The entry stays until Finish removes it, so
 * the listener must expect the same transaction again at a later start.
 */
#include "services/sandbox/sandbox_store.h"

#include <system_error>

#include "engine/core/environment.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "services/sandbox/sandbox_options.h"
#include "services/sandbox/test_sheets.h"

namespace services::sandbox {

namespace {

std::filesystem::path LedgerFile() { return engine::Env().dataFolder / "sandbox_store.json"; }

ProductMetadata Describe(const SandboxOptions::Listing& listing) {
  // The price text has two decimals, so 5 reads $5.00.
  return {.localizedTitle = listing.title,
          .localizedDescription = "A test product",
          .isoCurrencyCode = "USD",
          .localizedPrice = listing.price,
          .localizedPriceString = "$" + engine::FormatFixed(listing.price, 2)};
}

}  // namespace

void SandboxStore::Initialize(engine::Ref<StoreListener> listener,
                              const std::vector<ProductDefinition>& products) {
  _listener = listener;
  _latency.Later([this, products] { Connect(products); });
}

void SandboxStore::Connect(const std::vector<ProductDefinition>& definitions) {
  // The listener may have been destroyed during the delay.
  if (!_listener) return;
  if (!SandboxOptions::Current().billing) {
    _listener->OnInitializeFailed(StoreFailure::PurchasingUnavailable, "Billing is turned off.");
    return;
  }
  ListProducts(definitions);
  if (_products.empty()) {
    _listener->OnInitializeFailed(StoreFailure::NoProductsAvailable, "No product is listed.");
    return;
  }
  ReadUnfinished();
  _listener->OnInitialized();
  // Loops over a copy, because ProcessPurchase may call Finish, which takes entries out of
  // _unfinished and would break the loop. Deferred purchases are delivered here too.
  for (const auto& [transactionId, productId] : std::map(_unfinished)) {
    const Product* product = FindProduct(productId);
    // A purchase whose product is no longer listed stays in the ledger for a later start.
    if (product) _listener->ProcessPurchase({*product, transactionId});
  }
}

void SandboxStore::ListProducts(const std::vector<ProductDefinition>& definitions) {
  const auto& listings = SandboxOptions::Current().listings;
  _products.clear();
  for (const ProductDefinition& definition : definitions) {
    const auto own = definition.storeIds.find(Name());
    // An id given for this store by name wins over the general one; it is the one looked up in the
    // listings.
    const std::string& storeId = own == definition.storeIds.end() ? definition.id : own->second;
    const auto listing = listings.find(storeId);
    // Unlisted products are dropped without an error, and of two definitions with the same id the
    // first listed one stays.
    if (listing == listings.end() || FindProduct(definition.id)) continue;
    _products.push_back({.id = definition.id,
                         .storeSpecificId = storeId,
                         .type = definition.type,
                         .metadata = Describe(listing->second)});
  }
}

// The pointer leads into _products, so it must not be kept across another ListProducts.
const Product* SandboxStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find(_products, id, &Product::id);
  return found == _products.end() ? nullptr : &*found;
}

void SandboxStore::InitiatePurchase(const Product& product,
                                    const std::string& /*developerPayload*/) {
  // Captures a copy of the product, since the caller's reference may not last until checkout.
  _latency.Later([this, product] { Checkout(product); }, 0);
}

void SandboxStore::Checkout(const Product& product) {
  const auto mode = SandboxOptions::Current().purchase;
  // Tested first, so being offline outranks the purchase option.
  if (!engine::IsOnline()) {
    Fail(product, PurchaseFailure::PurchasingUnavailable);
  } else if (mode == SandboxOptions::Purchase::fail) {
    Fail(product, PurchaseFailure::PaymentDeclined);
  } else if (mode == SandboxOptions::Purchase::defer) {
    Pay(product, true);
  } else {
    ShowSheet(product);
  }
}

void SandboxStore::ShowSheet(const Product& product) {
  ShowTestSheet({.picture = "purchase",
                 .title = product.metadata.localizedTitle,
                 .body = "This is a test purchase.\nYou get the pack and nothing is charged.",
                 .acceptCaption = "Buy for " + product.metadata.localizedPriceString,
                 .closeCaption = "Cancel",
                 .onClosed = [this, product](bool accepted) {
                   accepted ? Pay(product, false) : Fail(product, PurchaseFailure::UserCancelled);
                 }});
}

void SandboxStore::Pay(const Product& product, bool deferred) {
  // The clock's count serves as transaction id and moves up past unfinished ones: if 1000 and 1001
  // are taken, 1000 becomes 1002.
  int64_t serial = engine::Clock::UtcNow().SinceUnixEpoch().count();
  while (_unfinished.contains(std::to_string(serial))) ++serial;
  const Purchase purchase{product, std::to_string(serial)};

  // Recorded before delivery, so a crash in between leads to a new delivery, not a lost payment.
  // If the file cannot be written, the entry is taken back and the purchase fails.
  _unfinished[purchase.transactionId] = product.id;
  if (!WriteUnfinished()) {
    _unfinished.erase(purchase.transactionId);
    Fail(product, PurchaseFailure::PurchasingUnavailable);
  } else if (_listener) {
    // A deferred purchase is only announced; its delivery comes from Connect at a later start.
    deferred ? _listener->OnDeferred(product) : _listener->ProcessPurchase(purchase);
  }
}

void SandboxStore::Fail(const Product& product, PurchaseFailure reason) {
  if (_listener) _listener->OnPurchaseFailed(product, reason);
}

bool SandboxStore::Finish(const Purchase& purchase) {
  // Extracting keeps the entry at hand, so it can go back if the file cannot be written and the
  // purchase stays unfinished. An unknown id yields an empty handle, and the call still succeeds
  // if the write does.
  auto entry = _unfinished.extract(purchase.transactionId);
  if (WriteUnfinished()) return true;
  _unfinished.insert(std::move(entry));
  return false;
}

void SandboxStore::ReadUnfinished() {
  // A missing or unreadable ledger counts as having no unfinished purchases.
  const auto ledger = engine::ParseJson(engine::ReadFile(LedgerFile()).value_or(""));
  if (!ledger || !ledger->is_object()) return;
  for (const auto& [transactionId, productId] : ledger->items()) {
    if (productId.is_string()) _unfinished[transactionId] = productId.get<std::string>();
  }
}

bool SandboxStore::WriteUnfinished() const {
  try {
    engine::ReplaceFile(LedgerFile(), engine::WriteJson(_unfinished));
    return true;
  } catch (const std::system_error& error) {
    // File errors become a false result, on which Pay and Finish undo their change to the map.
    engine::Log::Error("[SandboxStore] {}", error.what());
    return false;
  }
}

}  // namespace services::sandbox
