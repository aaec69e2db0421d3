/*
 * Chooses which offer popup to open, either at a game trigger or by id, and records the show.
 * Waking copies the registry's offers in order of priority and maps each trigger flag to its
 * limits. A trigger request passes that trigger's gate first and then takes the first eligible
 * offer, while a request by id skips both checks. Both paths end in the same step, which opens the
 * popup, updates the history and then tells the listeners.
 */
#include "game/monetisation/offers/offer_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/monetisation/offers/offer_history_helper.h"
#include "game/monetisation/offers/offer_popup.h"

namespace Quorvane::Monetization::Manager {

using engine::Log;
using Helpers::OfferHistoryHelper;

void OfferManager::Awake() {
  // A second manager removes itself before it sets anything up.
  if (!TryRegisterInstance(this)) {
    engine::Destroy(node);
    return;
  }
  engine::Scenes::KeepAcrossScenes(node);
  _awakeRealtime = engine::Time::Realtime();
  if (!registry) return;
  _sortedOffers = registry->offers;
  // The stable sort keeps registry order among equals: priorities 5, 10, 5 become 10, then the two
  // 5s as they were listed.
  std::ranges::stable_sort(_sortedOffers, std::greater(), &OfferDefinition::priority);
  MapTriggerConfigs();
}

// A config that covers several flags is stored once under each of them, so a lookup needs just one
// flag. Where two configs share a flag, the earlier one wins.
void OfferManager::MapTriggerConfigs() {
  for (const OfferTriggerConfig& config : registry->triggerConfigs) {
    for (const OfferTrigger flag : engine::EnumValues<OfferTrigger>()) {
      if (flag == OfferTrigger::None || !HasAll(config.trigger, flag)) continue;
      if (!_triggerConfigByPos.try_emplace(flag, config).second) {
        Log::Warning("[OfferManager] Duplicate OfferTriggerConfig for {}; keeping the first one.",
                     engine::EnumName(flag));
      }
    }
  }
}

bool OfferManager::TryShowAtTrigger(OfferTrigger trigger) {
  if (!IsGateOpen(trigger)) return false;
  const auto offer = std::ranges::find_if(
      _sortedOffers, [trigger](const OfferDefinition& def) { return def.IsEligible(trigger); });
  if (offer == _sortedOffers.end()) return false;
  ShowDefinition(*offer, trigger);
  return true;
}

bool OfferManager::TryShowOffer(OfferId offerId) {
  const auto offer = std::ranges::find(_sortedOffers, offerId, &OfferDefinition::offerId);
  if (offer == _sortedOffers.end()) {
    Log::Warning("[OfferManager] Offer {} not found in registry.", engine::EnumName(offerId));
    return false;
  }
  if (!offer->CheckPopupTemplate()) return false;
  ShowDefinition(*offer, OfferTrigger::Manual);
  return true;
}

bool OfferManager::IsGateOpen(OfferTrigger trigger) const {
  const auto found = _triggerConfigByPos.find(trigger);
  // A trigger without a config has no limits of its own; the offer's limits still apply.
  if (found == _triggerConfigByPos.end()) return true;
  const OfferTriggerConfig& gate = found->second;
  // The history is read last, after the enabled flag and the delay have passed.
  return gate.enabled && engine::Time::Realtime() - _awakeRealtime >= gate.initialDelaySeconds &&
         OfferHistoryHelper::CanShow(OfferTriggerConfig::ToKey(trigger), gate.maxShowsPerDay,
                                     gate.maxShowsPerSession, gate.minSecondsBetweenShows);
}

void OfferManager::ShowDefinition(const OfferDefinition& def, OfferTrigger trigger) {
  const auto popup = def.popupTemplate.Instantiate(popupParent ? popupParent : node);
  popup->Show();
  // Shows by id count here too, so they use up the offer's daily and session caps.
  OfferHistoryHelper::MarkShown(OfferIdPersistence::ToKey(def.offerId));
  // This asks whether Manual contains the trigger, not the reverse. It holds for Manual itself, so
  // shows by id add nothing to a trigger's history.
  if (!HasAll(OfferTrigger::Manual, trigger)) {
    OfferHistoryHelper::MarkShown(OfferTriggerConfig::ToKey(trigger));
  }
  // Raised after the history is updated, so listeners that read the counts see this show included.
  OnOfferShown.Raise(def, popup);
}

}  // namespace Quorvane::Monetization::Manager
