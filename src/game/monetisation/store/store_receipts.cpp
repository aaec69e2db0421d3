/*
 * Reads an Apple purchase out of its JSON text as three strings; text that does not parse gives a
 * purchase with empty fields.
 */
#include "game/monetisation/store/store_receipts.h"

#include "engine/core/json.h"

ApplePurchase ApplePurchase::FromJson(std::string_view json) {
  const auto receipt = engine::ParseJson(json);
  if (!receipt) return {};
  const auto text = [&](const char* key) {
    const auto field = receipt->find(key);
    return field != receipt->end() && field->is_string() ? field->get<std::string>() : "";
  };
  return {text("Store"), text("TransactionID"), text("Payload")};
}
