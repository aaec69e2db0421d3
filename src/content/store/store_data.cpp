/*
 * Turns the store's JSON files into one StoreData. The constructor of LoadedStoreData drives it:
 * packs are read into designs, which give the popups and products, and then come the offers and
 * gates. Offers refer to packs by name and find them in the finished popup map, so the packs must
 * be read first. Product ids come from the settings rather than from the pack file.
 */
#include "content/store/store_data.h"

#include "content/kit/ui_kit.h"
#include "content/store/store_popups.h"
#include "engine/core/app_local.h"
#include "engine/storage/data_value.h"
#include "services/settings.h"

namespace content {

using namespace engine;
using namespace Quorvane::Monetization;
using Manager::OfferTrigger;

namespace {

// Fixed and plain variants share an icon. Fail must not return, since the default case has no
// value to give; a new reward type needs a case here before a pack can use it.
const char* IconOf(const DataValue& type) {
  switch (type.AsEnum<RewardType>()) {
    case RewardType::Coin:
    case RewardType::Fixed_Coin:
      return "coin";
    case RewardType::Gear:
    case RewardType::Fixed_Gear:
      return "gear";
    case RewardType::AdsTicket:
      return "ticket";
    case RewardType::NoAdsToken:
      return "no_ads";
    default:
      type.Fail("a reward that can be granted");
  }
}

std::vector<RewardEntry> ReadRewards(const DataValue& list, IdPack id) {
  std::vector<RewardEntry> rewards;
  for (const DataValue& reward : list.Items(1)) {
    rewards.push_back({.type = reward["type"].AsEnum<RewardType>(),
                       .amount = reward["amount"].Int(1),
                       .iconOverride = kit::IconSprite(IconOf(reward["type"])),
                       .labelOverride = reward["label"].TextOr(""),
                       .location = "pack_" + EnumName(id)});
  }
  // The popup builds just this many cards, so a longer list is refused at load instead of being
  // cut short on screen.
  if (rewards.size() > PackDesign::kMostRewards) list.Fail("at most three rewards");
  return rewards;
}

/// Without "ownedForHours" a pack is sold once; with a mere moment, again and again.
Packs::PackPtr ReadPack(const DataValue& data, IdPack id) {
  // The class has to be chosen before any field is set, since the second line replaces the whole
  // object.
  std::shared_ptr<Packs::IapPack> pack = std::make_shared<Packs::RewardPack>();
  if (data["removesAds"].BoolOr(false)) pack = std::make_shared<Packs::NoAdsPack>();
  pack->idPack = id;
  pack->isPermanent = !data.Has("ownedForHours");
  // When the key is missing, the pack keeps the duration it was constructed with.
  pack->durationHours = data["ownedForHours"].FloatOr(pack->durationHours, 1e-6f);
  pack->rewards = ReadRewards(data["rewards"], id);
  pack->headerIcon = kit::IconSprite(data["picture"].Text());
  return pack;
}

PackDesign ReadDesign(const DataValue& data, IdPack id) {
  PackDesign design{.pack = ReadPack(data, id),
                    .title = data["title"].Text(),
                    .tagline = data["tagline"].Text(),
                    .badge = data["badge"].TextOr(""),
                    .color = data["color"].AsColor()};
  // Left unset without the key, and then AddWaysToGet builds no ad button.
  if (data.Has("adPlacement")) {
    design.adPlacement = data["adPlacement"].AsEnum<Quorvane::AdPlacement>();
  }
  return design;
}

InAppProduct ProductOf(const Packs::PackPtr& pack) {
  using enum services::ProductType;
  const std::string name = EnumName(pack->idPack);
  const auto& ids = services::Settings::Current().productIds;
  // Checked before `at`, so that a missing id is reported with the pack's name and the settings
  // key to add it under.
  if (!ids.contains(name)) throw DataError("settings.json: productIds: expected an id for " + name);
  // A permanent pack becomes a non-consumable product, and one with "ownedForHours" a consumable.
  // The product points to the same pack as the popup.
  return {.name = name,
          .productId = ids.at(name),
          .productType = pack->isPermanent ? NonConsumable : Consumable,
          .pack = pack};
}

OfferTrigger ReadTriggers(const DataValue& list) {
  OfferTrigger triggers = OfferTrigger::None;
  // The names are combined as flags, so one offer or gate can answer to several triggers.
  for (const DataValue& name : list.Items(1)) triggers = triggers | name.AsEnum<OfferTrigger>();
  return triggers;
}

/// Offers and gates have the same caps, with different defaults.
template <class Capped>
void ReadCaps(const DataValue& data, Capped& capped) {
  // The defaults are read from the object itself, so it must be constructed, with its own initial
  // values, before this call.
  capped.maxShowsPerDay = data["maxShowsPerDay"].IntOr(capped.maxShowsPerDay);
  capped.maxShowsPerSession = data["maxShowsPerSession"].IntOr(capped.maxShowsPerSession);
  capped.minSecondsBetweenShows =
      data["minSecondsBetweenShows"].FloatOr(capped.minSecondsBetweenShows);
}

Manager::OfferDefinition ReadOffer(const DataValue& data, const StoreData& store) {
  const auto popup = store.popups.find(data["pack"].AsEnum<IdPack>());
  // Reached for NONE, which is a valid enum name but has no popup. Using `find` leaves the map
  // untouched, where `[]` would add an empty entry.
  if (popup == store.popups.end()) data["pack"].Fail("the name of a pack");
  // The offer takes its pack from the popup template, so offer, popup and product cannot come to
  // disagree about it.
  Manager::OfferDefinition offer{
      .offerId = data["id"].AsEnum<Manager::OfferId>(),
      .priority = data["priority"].Int(),
      .popupTemplate = popup->second,
      .pack = popup->second.pack,
      .triggers = ReadTriggers(data["triggers"]),
      .hideWhenNoAdsActive = data["hideWhenNoAdsActive"].BoolOr(false),
      .hideWhenPackAlreadyBought = data["hideWhenPackAlreadyBought"].BoolOr(false)};
  ReadCaps(data, offer);
  return offer;
}

Manager::OfferTriggerConfig ReadGate(const DataValue& data) {
  Manager::OfferTriggerConfig gate{.trigger = ReadTriggers(data["triggers"]),
                                   .enabled = data["enabled"].BoolOr(true),
                                   .initialDelaySeconds = data["initialDelaySeconds"].Float(0)};
  ReadCaps(data, gate);
  return gate;
}

struct LoadedStoreData : StoreData {
  LoadedStoreData() {
    const DataValue packs = DataValue::Load("store/packs.json");
    for (const IdPack id : EnumValues<IdPack>()) {
      // Every other id must have an entry in the pack file and a product id in the settings, or
      // loading fails. Adding an IdPack value therefore means adding both.
      if (id == IdPack::NONE) continue;
      popups[id] = PackPopup(ReadDesign(packs[EnumName(id)], id));
      // Reads back the popup stored on the line before, so the two must stay in this order.
      products.push_back(ProductOf(popups[id].pack));
    }
    const DataValue file = DataValue::Load("store/offers.json");
    Manager::OfferRegistry registry;
    for (const auto& offer : file["offers"].Items()) {
      // Passes the object while it is still being built: `popups` is complete by now, but `offers`
      // is still null and must not be used by ReadOffer.
      registry.offers.push_back(ReadOffer(offer, *this));
    }
    for (const auto& gate : file["gates"].Items()) {
      registry.triggerConfigs.push_back(ReadGate(gate));
    }
    // The registry is filled as a local and then moved behind a pointer to const, so users of
    // StoreData can share it but not change it.
    offers = std::make_shared<Manager::OfferRegistry>(std::move(registry));
  }
};

}  // namespace

const StoreData& LoadStoreData() { return AppLocal<LoadedStoreData>(); }

}  // namespace content
