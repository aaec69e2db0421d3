/*
 * Keeps a small record per pack in the preferences: a bought flag, the time of the latest purchase
 * and a count. Flag and time decide whether a pack counts as bought now, while the count outlives
 * expiry. The keys are built from the IdPack's name, so renaming an enumerator cuts it off from
 * its stored purchases.
 */
#include "game/monetisation/store/iap_helper.h"

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"

namespace Quorvane::Monetization::Helpers {

using engine::Clock;
using engine::DateTime;
using engine::Prefs;

namespace {

constexpr const char* kFirstPurchaseKey = "iap.first_purchase";

std::string BoughtKey(IdPack id) { return "iap.bought." + engine::EnumName(id); }
std::string TimeKey(IdPack id) { return "iap.bought_time." + engine::EnumName(id); }
std::string CountKey(IdPack id) { return "iap.bought_count." + engine::EnumName(id); }

}  // namespace

void IapHelper::MarkBought(IdPack id, float /*durationHours*/) {
  Prefs::SetInt(BoughtKey(id), 1);
  // Buying again overwrites the time, so the period starts afresh and unused hours are not added.
  Prefs::SetText(TimeKey(id), Clock::LocalNow().RoundTripText());
  Prefs::SetInt(CountKey(id), engine::SaturatingAdd(GetTotalPurchaseCount(id), 1));
  Prefs::Save();
}

bool IapHelper::IsBought(IdPack id, float durationHours) {
  if (Prefs::GetInt(BoughtKey(id)) != 1) return false;
  if (durationHours <= 0) return true;
  const auto expiry = GetExpiry(id, durationHours);
  // With 24 hours, a purchase at 10:00 counts until 10:00 the next day; from that moment this read
  // clears the record. A caller that passes a shorter duration can therefore end the purchase for
  // the others. A purchase without a readable time still counts.
  if (!expiry || Clock::LocalNow() < *expiry) return true;
  Clear(id);
  return false;
}

bool IapHelper::IsOwnedForOfferGate(IdPack id, bool isPermanent, float durationHours) {
  if (!isPermanent) return IsBought(id, durationHours);
  // The second test covers a record that has the flag but no count. Its duration of 0 means that
  // it clears nothing.
  return GetTotalPurchaseCount(id) > 0 || IsBought(id, 0);
}

std::optional<DateTime> IapHelper::GetExpiry(IdPack id, float durationHours) {
  const auto bought = DateTime::Parse(Prefs::GetText(TimeKey(id)));
  if (!bought) return std::nullopt;
  // A duration of 1.5 hours gives 5400 seconds.
  return bought->ToLocal() + engine::SpanOfSeconds(durationHours * 3600.0);
}

int IapHelper::GetTotalPurchaseCount(IdPack id) { return Prefs::GetInt(CountKey(id)); }

void IapHelper::Clear(IdPack id) {
  Prefs::SetInt(BoughtKey(id), 0);
  Prefs::DeleteKey(TimeKey(id));
  Prefs::Save();
}

bool IapHelper::IsFirstPurchase() { return Prefs::GetInt(kFirstPurchaseKey) == 1; }

void IapHelper::SetFirstPurchase() {
  Prefs::SetInt(kFirstPurchaseKey, 1);
  Prefs::Save();
}

}  // namespace Quorvane::Monetization::Helpers
