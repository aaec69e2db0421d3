/*
 * Builds the popup of a pack and the popup that shows granted rewards, both from the same sheet,
 * showcase and reward card. PackPopup returns a template whose builder makes the nodes later, when
 * it is run; AddRewardPopup makes its nodes at once and leaves them inactive. The builders fill
 * the fields of the popup components with the buttons, views and groups they create, and those
 * components do the rest.
 */
#include "content/store/store_popups.h"

#include "content/kit/ui_kit.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "game/monetisation/offers/pack_buttons.h"
#include "game/monetisation/rewards/reward_item_views.h"
#include "game/monetisation/rewards/ui_reward_granter.h"

namespace content {

using namespace engine;
using namespace Quorvane::Monetization;

namespace {

// Three of these with gaps of 20 take 712 of the 780 units of a pack popup's row, so a wider card
// or a fourth one would not fit.
constexpr Vec2 kCardSize{224, 250};

/// An icon over an amount, on the rectangle that `card` already has.
void FillRewardCard(Ref<Node> card, RewardView& view) {
  kit::Panel(card, {.color = kWhite, .style = kit::PanelStyle::Raised});
  // Created without a picture. The view keeps the icon and the text so that they can be filled in
  // once the reward is known.
  view.icon = kit::Icon(card, SpritePtr(), Placement::At(anchor::kTop, {0, -22}, {136, 136}));
  view.amountText = kit::Text(card, {.place = Placement::At(anchor::kBottom, {0, 26}, {180, 66}),
                                     .size = 54,
                                     .color = palette::kInk,
                                     .outlined = false});
}

Ref<Node> RewardRow(Ref<Node> parent, const Placement& place) {
  const auto row = AddRect(parent, "Rewards", place)->node;
  row->Add<LayoutGroup>()->spacing = {20, 20};
  return row;
}

/// A picture in front of turning rays, cut to a plate of `color`.
Ref<Node> Showcase(Ref<Node> content, float height, Color color, const SpritePtr& picture) {
  const auto plate =
      kit::Panel(content, {.place = Placement::At(anchor::kTop, {0, -24}, {780, height}),
                           .color = Lerp(color, kWhite, 0.35f),
                           .style = kit::PanelStyle::Outlined})
          ->node;
  const auto window = AddRect(plate, "Window", Placement::Fill(8))->node;
  // The rays are 860 wide and the plate 780, so they sit in a window of their own that clips them.
  // The picture hangs on the plate instead, and growing in its tween does not get it cut.
  window->Add<ClipRect>();
  kit::Sunburst(window, {.sizeDelta = Vec2(860)}, kWhite.WithAlpha(0.75f));
  const auto image = kit::Icon(plate, picture, {.sizeDelta = Vec2(height - 50)});
  tween::Scale(image->node, 1.05f, 1.1f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopType::Yoyo)
      .SetUnscaled();
  return plate;
}

// Expects the plate that Showcase returns, not its clipping window, since the badge sticks out
// over the top left corner.
void AddBadge(Ref<Node> showcase, const std::string& text) {
  const auto badge =
      kit::Panel(showcase, {.place = Placement::Around(anchor::kTopLeft, {110, -50}, {270, 84}),
                            .color = palette::kRed,
                            .radius = 24,
                            .style = kit::PanelStyle::Outlined})
          ->node;
  badge->SetLocalRotation(Euler(0, 0, 10));
  kit::Text(badge, {.text = text, .place = Placement::Fill(14), .size = 38});
}

void AddWaysToGet(Ref<Node> content, const PackDesign& design, OfferPopup& popup) {
  const bool byAd = design.adPlacement.has_value();
  // With an ad the two buttons stand side by side: centres at -198 and 198 and a width of 372
  // leave a gap of 24 between them. Without one `side` has no effect, and a single wider button is
  // centred.
  const auto place = [byAd](float side) {
    return Placement::At(anchor::kBottom, {byAd ? side * 198 : 0, 30}, {byAd ? 372 : 560, 156});
  };
  // The "?" holds the place of the price. The label is handed to the purchase button below, which
  // can then write the price into it.
  const auto buy = kit::RaisedButton(content, "Offer.Buy", {.place = place(1), .caption = "?"});
  popup.iapButton = buy.node->Add<IapPurchaseButton>();
  popup.iapButton->priceLabel = buy.label;
  // Without an ad placement `popup.adButton` stays unset; past this line the optional is known to
  // hold a value.
  if (!byAd) return;
  const auto watch = kit::RaisedButton(
      content, "Offer.Ad",
      {.place = place(-1), .caption = "FREE", .icon = "video", .color = palette::kPurple});
  popup.adButton = watch.node->Add<RewardAdButton>();
  popup.adButton->placement = *design.adPlacement;
}

void BuildPackPopup(Ref<Node> root, const PackDesign& design) {
  // The root has to be a rectangle filling its parent before the sheet is laid out inside it.
  root->Add<RectTransform>()->Place(Placement::Fill());
  const auto sheet = kit::Sheet(
      root, {.title = design.title, .width = 920, .height = 1260, .color = design.color});
  const auto popup = root->Add<Quorvane::UiBasicOfferPopup>();
  popup->pack = design.pack;
  popup->rootCanvasGroup = sheet.group;
  popup->closeButton = kit::CloseButton(sheet, "Offer.Close");

  // The blocks below the top edge are placed by hand: the showcase ends at 474, the tagline runs
  // from 494 to 564 and the rewards from 590 to 840. A change to one height means moving what
  // follows.
  const auto showcase = Showcase(sheet.content, 450, design.color, design.pack->headerIcon);
  if (!design.badge.empty()) AddBadge(showcase, design.badge);
  kit::Text(sheet.content, {.text = design.tagline,
                            .place = Placement::At(anchor::kTop, {0, -494}, {780, 70}),
                            .size = 42,
                            .color = palette::kInk,
                            .outlined = false});

  const auto row = RewardRow(sheet.content, Placement::At(anchor::kTop, {0, -590}, {780, 250}));
  // Builds the full number of cards whatever the pack holds, so the popup has a view for any list
  // that ReadRewards accepts.
  for (size_t i = 0; i < PackDesign::kMostRewards; ++i) {
    const auto card = AddRect(row, "Reward", {.sizeDelta = kCardSize})->node;
    popup->rewardViews.push_back(card->Add<RewardItemView>());
    FillRewardCard(card, *popup->rewardViews.back());
  }
  AddWaysToGet(sheet.content, design, *popup);
}

// Run through the reward popup's item template, where the card has no rectangle yet, so one is
// added before the card is filled.
void BuildRewardItem(Ref<Node> card) {
  card->Add<RectTransform>()->Place({.sizeDelta = kCardSize});
  FillRewardCard(card, *card->Add<UiRewardItem>());
}

}  // namespace

Quorvane::OfferPopupTemplate PackPopup(const PackDesign& design) {
  // The design is captured by value, because the loader passes a temporary that is gone long
  // before the popup is built.
  return {{"OfferPopup", [design](Ref<Node> root) { BuildPackPopup(root, design); }}, design.pack};
}

Ref<UiRewardGranter> AddRewardPopup(Ref<Node> canvas) {
  const auto sheet = kit::Sheet(canvas, {.title = "YOU GOT",
                                         .width = 920,
                                         .height = 870,
                                         .color = palette::kGreen,
                                         .name = "RewardPopup"});
  // No picture here: the plate shows just the rays, and the row of granted items is laid over
  // them.
  const auto showcase = Showcase(sheet.content, 430, palette::kYellow, nullptr);
  const auto popup = sheet.node->Add<UiRewardGranter>();
  popup->rootCanvasGroup = sheet.group;
  popup->itemTemplate = {"RewardItem", BuildRewardItem};
  popup->itemsContainer = RewardRow(showcase, Placement::Fill());
  popup->claimButton =
      kit::RaisedButton(
          sheet.content, "Reward.Claim",
          {.place = Placement::At(anchor::kBottom, {0, 30}, {560, 156}), .caption = "CLAIM"})
          .button;
  // Switched off last, when the fields above are filled in, so the popup starts out hidden but
  // ready for use.
  sheet.node->SetActive(false);
  return popup;
}

}  // namespace content
