/*
 * Puts the store's managers and offer buttons into a gameplay scene and feeds them from
 * LoadStoreData. BuildStore sets up the components under the scene's root and the reward popup;
 * AddOfferButtons fills a column with buttons that open the packs' popups. Both read the scene's
 * nodes, so these must exist before the calls.
 */
#include "content/store/store.h"

#include "content/kit/ui_kit.h"
#include "content/store/store_data.h"
#include "content/store/store_popups.h"
#include "engine/core/enum_names.h"
#include "engine/ui/layout_group.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/monetisation/offers/offer_buttons.h"
#include "game/monetisation/offers/offer_manager.h"
#include "game/monetisation/rewards/ui_reward_granter.h"
#include "game/monetisation/store/iap_controller.h"

namespace content {

using namespace engine;
using namespace Quorvane;

namespace {

void AddStoreController(Ref<Node> parent) {
  const auto controller = parent->AddChild("IapController")->Add<IapController>();
  controller->productList = LoadStoreData().products;
  for (const InAppProduct& product : controller->productList) {
    // The catalog repeats the id and type of the products in the same order, so the two lists must
    // be filled together.
    controller->productCatalog.push_back({product.productId, product.productType});
  }
}

struct OfferButtonLook {
  const char* caption;
  Color color;
};

// The button classes keep their popup in differently named fields, so the caller passes a pointer
// to the member and its class decides T.
template <class T>
Ref<T> AddOfferButton(const GameplayScene& scene, Ref<Node> column, IdPack id,
                      OfferPopupTemplate T::*popupField, const OfferButtonLook& look) {
  // `at` throws for an id without a popup; the loader stores one for each id but NONE.
  const OfferPopupTemplate& popup = LoadStoreData().popups.at(id);
  const auto parts = kit::IconButton(column, "Lobby.Offer." + EnumName(id),
                                     {.place = {.sizeDelta = Vec2(156)},
                                      .icon = "star",
                                      .caption = look.caption,
                                      .color = look.color,
                                      .shape = kit::ButtonShape::Round});
  // Replaces the "star" given above, so the button shows the same picture as the pack's popup.
  parts.icon->sprite = popup.pack->headerIcon;
  parts.icon->Rect()->SetSizeDelta(Vec2(132));
  const Ref<T> button = parts.node->Add<T>();
  (*button).*popupField = popup;
  button->popupParent = scene.popups;

  // Only classes derived from AnimatedOfferButton have these fields; for the others the block is
  // not compiled.
  if constexpr (std::is_base_of_v<AnimatedOfferButton, T>) {
    button->targetTransform = parts.icon->Rect();
    button->glowImage = kit::Icon(parts.body, Sprite::Load("store/glow.svg"), Placement::Fill(-56));
    button->glowImage->color = palette::kYellow;
    // The glow is created after the icon, so it is moved to the front of the sibling list, ahead
    // of it.
    button->glowImage->node->SetSiblingIndex(0);
    button->dotLightImage =
        kit::Icon(parts.body, Sprite::Load("store/sparkles.svg"), Placement::Fill(-16));
  }
  return button;
}

}  // namespace

void BuildStore(const GameplayScene& scene) {
  scene.root->AddChild("AdsManager")->Add<AdsManager>();
  AddStoreController(scene.root);
  const auto offers =
      scene.root->AddChild("OfferManager")->Add<Monetization::Manager::OfferManager>();
  offers->registry = LoadStoreData().offers;
  offers->popupParent = scene.popups;
  // The popup is built under its own canvas, and the UI manager gets the reference through which
  // it can reach it.
  scene.ui->uiRewardGranter = AddRewardPopup(scene.rewards);
}

std::vector<Ref<ButtonPopup>> AddOfferButtons(const GameplayScene& scene, Ref<Node> column) {
  using Kelvro::Merge::ButtonStarterRun;
  // Reuses a layout that the column already has, so a second one is not added.
  const auto layout = column->GetOrAdd<LayoutGroup>();
  layout->columns = 1;
  layout->spacing = {0, 48};
  layout->alignment = anchor::kTop;
  // A braced list is evaluated from left to right, so the order here is the order in which the
  // buttons become children of the column, and also that of the result.
  return {AddOfferButton(scene, column, IdPack::NoAds, &NoadsButtonPopup::noadsPopup,
                         {"No Ads", palette::kSky}),
          AddOfferButton(scene, column, IdPack::StarterPack, &ButtonStarterRun::starterRunPopup,
                         {"Starter", palette::kYellow}),
          AddOfferButton(scene, column, IdPack::LegendaryPack, &ButtonLegendary::legendaryPopup,
                         {"Legend", palette::kPurple})};
}

}  // namespace content
