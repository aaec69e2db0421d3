#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/monetisation/offers/offer_trigger.h"
#include "game/monetisation/store/iap_pack.h"

namespace Quorvane {
class UiBasicOfferPopup;
}

namespace Quorvane::Monetization::Manager {

enum class OfferId { Noads, StarterPack, EpicPack, LegendaryPack, CoinPack, GearPack, TicketPack };

class OfferIdPersistence {
 public:
  /// The name under which the offer's history is stored.
  static std::string ToKey(OfferId id);
};

/// A pack popup that the game opens by itself, and how often it may.
struct OfferDefinition {
  OfferId offerId = OfferId::Noads;
  int priority = 0;  ///< Higher is tried first.
  engine::TemplateOf<UiBasicOfferPopup> popupTemplate = {};
  Packs::PackPtr pack = {};
  OfferTrigger triggers = OfferTrigger::OnEnterLobby;
  bool hideWhenNoAdsActive = false;
  bool hideWhenPackAlreadyBought = false;
  int maxShowsPerDay = 1;      ///< Negative: no cap.
  int maxShowsPerSession = 1;  ///< Negative: no cap.
  float minSecondsBetweenShows = 60;

  OfferId Id() const { return offerId; }
  int Priority() const { return priority; }
  const engine::TemplateOf<UiBasicOfferPopup>& PopupTemplate() const { return popupTemplate; }
  const Packs::PackPtr& Pack() const { return pack; }
  OfferTrigger Triggers() const { return triggers; }

  bool IsEligible(OfferTrigger trigger) const;
  /// Logs a warning when there is none.
  bool CheckPopupTemplate() const;
};

/// Limits all offers at each of its triggers together.
struct OfferTriggerConfig {
  OfferTrigger trigger = OfferTrigger::OnEnterLobby;
  bool enabled = true;
  int maxShowsPerDay = -1;      ///< Negative: no cap.
  int maxShowsPerSession = -1;  ///< Negative: no cap.
  float minSecondsBetweenShows = 0;
  float initialDelaySeconds = 0;  ///< Real time from when the offer manager wakes.

  OfferTrigger Trigger() const { return trigger; }
  bool Enabled() const { return enabled; }
  int MaxShowsPerDay() const { return maxShowsPerDay; }
  int MaxShowsPerSession() const { return maxShowsPerSession; }
  float MinSecondsBetweenShows() const { return minSecondsBetweenShows; }
  float InitialDelaySeconds() const { return initialDelaySeconds; }

  /// The name under which the trigger's history is stored.
  static std::string ToKey(OfferTrigger trigger);
};

struct OfferRegistry {
  std::vector<OfferDefinition> offers;
  std::vector<OfferTriggerConfig> triggerConfigs;

  const std::vector<OfferDefinition>& Offers() const { return offers; }
  const std::vector<OfferTriggerConfig>& TriggerConfigs() const { return triggerConfigs; }
  /// The first that equals `trigger` or shares a flag with it, or null.
  const OfferTriggerConfig* GetTriggerConfig(OfferTrigger trigger) const;
};

}  // namespace Quorvane::Monetization::Manager
