#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The order inside a receipt of the Android store.
struct JsonData {
  std::string orderId;
  std::string packageName;
  std::string productId;
  int64_t purchaseTime = 0;
  int purchaseState = 0;
  std::string purchaseToken;
};

struct ApplePurchase {
  std::string Store;
  std::string TransactionID;
  std::string Payload;

  /// A field that cannot be read stays empty.
  static ApplePurchase FromJson(std::string_view json);
};
