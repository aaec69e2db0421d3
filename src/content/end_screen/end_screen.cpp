/*
 * Builds the end screen once, hidden, and wires it to the scene. The `UiEndGame` component sits on
 * an outer node that stays active, while what the player sees hangs on an inner root that starts
 * switched off. Each helper builds one group of widgets and either returns the parts or stores
 * them in the screen's fields. The flying icons go on a separate canvas and are reached through
 * the screen.
 */
#include "content/end_screen/end_screen.h"

#include "content/end_screen/distance_panel.h"
#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "content/progression/progression_tables.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/currency/currency_fly_to_view_with_anim.h"
#include "game/progression/end_game/endgame_rewards_currency_view.h"

namespace content {

using namespace engine;
using namespace Quorvane::Currency;
using namespace Quorvane::EndGame;

namespace {

Placement FromCenter(Vec2 position, Vec2 size) {
  return Placement::Around(anchor::kCenter, position, size);
}

Ref<EndgameRewardsCurrencyView> BuildRewardCard(Ref<Node> parent, std::string_view icon, float x,
                                                Color color) {
  // With centres at -252 and 252, cards 476 wide leave a gap of 28 between them.
  const auto card = kit::Panel(parent, {.place = FromCenter({x, -205}, {476, 300}),
                                        .color = color,
                                        .radius = 44,
                                        .style = kit::PanelStyle::Raised,
                                        .name = "Reward"})
                        ->node;
  kit::PopIn(card, 0.15f);
  kit::Sunburst(card, FromCenter({0, 52}, Vec2(260)), kWhite);
  kit::Icon(card, icon, FromCenter({0, 52}, Vec2(150)));

  const auto view = card->Add<EndgameRewardsCurrencyView>();
  view->finalAmountText = kit::Text(card, {.place = FromCenter({0, -70}, {420, 90}), .size = 80});
  // Fits between the icon and the card's edge: the icon ends at 75, this box runs from 78 to 218,
  // and the card ends at 238.
  view->formulaText = kit::Text(
      card, {.place = FromCenter({148, 24}, {140, 70}), .size = 54, .color = palette::kYellow});
  return view;
}

/// The button and the label of its amount.
std::pair<Ref<Button>, Ref<Label>> BuildTripleButton(Ref<Node> parent, std::string name,
                                                     std::string_view payment, Color color) {
  const auto parts = kit::RaisedButton(
      parent, std::move(name), {.place = FromCenter({0, -495}, {720, 190}), .color = color});
  // The button keeps its own colour even while it cannot be pressed.
  parts.button->greyWhenDisabled = false;
  kit::Pulse(parts.node, 0.04f);
  // A radius of half the size makes the panel a round disc.
  const auto disc =
      kit::Panel(parts.body, {.place = FromCenter({-255, 6}, Vec2(136)), .radius = 68});
  kit::Icon(disc->node, payment, Placement::Fill(14));
  kit::Text(parts.body, {.text = "CLAIM x3", .place = FromCenter({65, 44}, {480, 70}), .size = 62});
  const auto amount = kit::Pill(
      parts.body, {.place = FromCenter({65, -26}, {340, 62}), .icon = "coin", .textSize = 48});
  return {parts.button, amount.label};
}

void AddClaimButtons(UiEndGame& screen) {
  // One parent for the three buttons, so that they can be shown or hidden together.
  const auto group = screen.buttonGroup = AddRect(screen.root, "Claims")->node;
  // `std::tie` stores the button and its label straight in the screen's fields. Both triple
  // buttons are built at the same place, so they would cover each other if shown together.
  std::tie(screen.tripleCoinButton, screen.tripleCoinAmountText) =
      BuildTripleButton(group, "End.Triple", "video", palette::kPurple);
  std::tie(screen.ticketButton, screen.x3CointicketAmountText) =
      BuildTripleButton(group, "End.Ticket", "ticket", palette::kPink);
  screen.noThanksButton =
      kit::TextButton(group, "End.NoThanks",
                      {.place = FromCenter({0, -680}, {480, 130}), .caption = "No thanks"})
          .button;
}

/// On a canvas above the HUD, so that the icons land on top of their counters.
Ref<CurrencyFlyToViewWithAnim> BuildFlyingIcons(Ref<Node> canvas) {
  const auto layer = AddRect(canvas, "FlyingIcons");
  const auto effect = layer->node->Add<CurrencyFlyToViewWithAnim>();
  effect->flyLayer = layer;
  effect->amountPerExtraIcon = 100;
  effect->spreadRadius = 150;
  effect->flyEase = Ease::InCubic;
  // A recipe and not a live node: the function fits out a new node as an icon, 120 across and
  // centred on the layer.
  effect->flyIconTemplate = {"FlyingIcon", [](Ref<Node> node) {
                               node->Add<RectTransform>()->Place(FromCenter({}, Vec2(120)));
                               node->Add<Image>()->fit = Image::Fit::Contain;
                               node->Add<CurrencyFlyIcon>();
                             }};
  return effect;
}

}  // namespace

void BuildEndScreen(const GameplayScene& scene) {
  const auto node = AddRect(scene.fullScreens, "EndScreen")->node;
  const auto screen = node->Add<UiEndGame>();
  screen->currencyEndgame = node->Add<CurrencyEndgameController>();
  // The payouts come from the progression tables, so tuning them needs no change here.
  screen->currencyEndgame->rewardConfig = ProgressionTables::Get().runRewards;
  screen->currencyFlyFx = BuildFlyingIcons(scene.rewards);
  // Registers the screen with the UI manager, through which the rest of the game can reach it.
  scene.ui->uiEndGame = screen;

  screen->root = AddRect(node, "Root")->node;
  // Switched off before anything is hung on it, so that components below are not enabled half
  // wired. `BarRider`, for one, uses its headline and celebration as soon as it is enabled.
  screen->root->SetActive(false);
  // The first colour is partly transparent, so the scene still shows through that end of the
  // gradient.
  kit::GradientBackdrop(screen->root, palette::kBlue.Shaded(0.9f).WithAlpha(0.84f), palette::kNavy);
  BuildDistancePanel(screen->root, *screen);
  screen->coinRewardView = BuildRewardCard(screen->root, "coin", -252, palette::kOrange);
  screen->gearRewardView = BuildRewardCard(screen->root, "gear", 252, palette::kTeal);
  AddClaimButtons(*screen);
}

}  // namespace content
