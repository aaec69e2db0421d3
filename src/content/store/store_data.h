#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "game/monetisation/ads/ad_placement.h"
#include "game/monetisation/offers/offer_popup.h"
#include "game/monetisation/offers/offer_registry.h"
#include "game/monetisation/store/iap_controller.h"

namespace content {

/// A pack and how its popup presents it.
struct PackDesign {
  static constexpr size_t kMostRewards = 3;  ///< As many as fit a popup's row.

  Quorvane::Monetization::Packs::PackPtr pack;
  std::string title;
  std::string tagline;
  std::string badge;  ///< May be empty.
  engine::Color color;
  std::optional<Quorvane::AdPlacement> adPlacement;  ///< Set when an ad earns the pack too.
};

/// data/store: every pack, with its popup and its product, and the offers.
struct StoreData {
  std::map<IdPack, Quorvane::OfferPopupTemplate> popups;
  std::vector<InAppProduct> products;  ///< In the order of `IdPack`.
  std::shared_ptr<const Quorvane::Monetization::Manager::OfferRegistry> offers;
};

/// Read on first use; throws `engine::DataError` for a bad file.
const StoreData& LoadStoreData();

}  // namespace content
