/*
 * Holds the rules for when an offer may appear and the keys under which its history is kept.
 * Eligibility combines the offer's triggers, its popup template, the state of its pack and of
 * no-ads, and finally the show limits.
 */
#include "game/monetisation/offers/offer_registry.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/offers/offer_history_helper.h"

namespace Quorvane::Monetization::Manager {

using Helpers::AdsHelper;

std::string OfferIdPersistence::ToKey(OfferId id) {
  // Stored counts are found by this text, so changing it, or renaming an enum value, would lose
  // the existing history.
  return id == OfferId::StarterPack ? "Starter.Pack" : engine::EnumName(id);
}

bool OfferDefinition::IsEligible(OfferTrigger trigger) const {
  if (!HasAll(triggers, trigger) || !CheckPopupTemplate()) return false;
  const auto* noAdsPack = dynamic_cast<const Packs::NoAdsPack*>(pack.get());
  // The cast is null for other packs and for no pack at all, and this rule is then skipped.
  if (noAdsPack && !noAdsPack->CanShowOffer()) return false;
  if (hideWhenNoAdsActive && AdsHelper::IsNoAds()) return false;
  if (hideWhenPackAlreadyBought && pack && pack->IsOwned()) return false;
  return Helpers::OfferHistoryHelper::CanShow(OfferIdPersistence::ToKey(offerId), maxShowsPerDay,
                                              maxShowsPerSession, minSecondsBetweenShows);
}

bool OfferDefinition::CheckPopupTemplate() const {
  if (popupTemplate) return true;
  engine::Log::Warning("[OfferDefinition] Offer {} has no popup template.",
                       engine::EnumName(offerId));
  return false;
}

std::string OfferTriggerConfig::ToKey(OfferTrigger trigger) {
  // The prefix keeps trigger histories apart from offer histories, which share the same store.
  return "trigger." + engine::EnumName(trigger);
}

const OfferTriggerConfig* OfferRegistry::GetTriggerConfig(OfferTrigger trigger) const {
  const auto found = std::ranges::find_if(triggerConfigs, [&](const OfferTriggerConfig& config) {
    // The equality test matters for None, which shares no flag with anything and would otherwise
    // not match even itself.
    return config.trigger == trigger || (config.trigger & trigger) != OfferTrigger::None;
  });
  return found == triggerConfigs.end() ? nullptr : &*found;
}

}  // namespace Quorvane::Monetization::Manager
