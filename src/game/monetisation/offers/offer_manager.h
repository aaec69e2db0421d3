#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/monetisation/offers/offer_registry.h"

namespace Quorvane::Monetization {
class OfferPopup;
}

namespace Quorvane::Monetization::Manager {

/// Opens the most important offer that is due at a trigger. Kept across scene changes.
class OfferManager : public engine::Component, public SceneSingleton<OfferManager> {
 public:
  std::shared_ptr<const OfferRegistry> registry;
  engine::Ref<engine::Node> popupParent;  ///< None: this node.
  engine::Event<const OfferDefinition&, engine::Ref<OfferPopup>> OnOfferShown;

  /// Shows at most one offer.
  bool TryShowAtTrigger(OfferTrigger trigger);
  /// Regardless of the offer's rules.
  bool TryShowOffer(OfferId offerId);

 private:
  void Awake() override;
  void MapTriggerConfigs();
  bool IsGateOpen(OfferTrigger trigger) const;
  void ShowDefinition(const OfferDefinition& def, OfferTrigger trigger);

  std::vector<OfferDefinition> _sortedOffers;
  std::map<OfferTrigger, OfferTriggerConfig> _triggerConfigByPos;
  double _awakeRealtime = 0;
};

}  // namespace Quorvane::Monetization::Manager
