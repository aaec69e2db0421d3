/*
 * Builds the player's lasting state into the gameplay scene: the upgrades, the tire statistics and
 * the wallet with its row of counters. The values for the first two come from ProgressionTables,
 * while the wallet takes its icons from the kit and its shop popups from the store data. Each
 * counter is one large button that shows a balance, opens the popup of its pack and makes its icon
 * jump when the balance grows.
 */
#include "content/progression/progression.h"

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "content/progression/progression_tables.h"
#include "content/store/store_data.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/currency/currency_view_ui.h"
#include "game/progression/tire_stats/tire_stat_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"

namespace content {

using namespace engine;
using namespace Quorvane;
using namespace Quorvane::Currency;

namespace {

struct Counter {
  CurrencyType type;
  IdPack pack;  ///< What its shop button offers.
  float width;
};
// Listed from the right edge inward, so the coins end up leftmost. The order here is the order on
// screen.
constexpr Counter kCountersFromRight[] = {{CurrencyType::AdsTicket, IdPack::TicketPack, 240},
                                          {CurrencyType::Gear, IdPack::GearPack, 310},
                                          {CurrencyType::Coin, IdPack::CoinPack, 310}};

std::shared_ptr<const CurrencyAssetSO> CurrencyIcons() {
  auto assets = std::make_shared<CurrencyAssetSO>();
  // Ads has an icon here although the wallet builds no counter for it.
  assets->icons = {{CurrencyType::Coin, kit::IconSprite("coin")},
                   {CurrencyType::Gear, kit::IconSprite("gear")},
                   {CurrencyType::AdsTicket, kit::IconSprite("ticket")},
                   {CurrencyType::Ads, kit::IconSprite("video")}};
  return assets;
}

/// Makes the counter's icon jump whenever the player earns its currency.
void PunchOnEarn(CurrenciesController& wallet, CurrencyType type, Ref<Node> icon) {
  wallet.OnBalanceChanged.Add(icon, [type, icon](CurrencyType changed, int before, int after) {
    // The event reports changes of every currency, so other types are filtered out. A rise from 50
    // to 80 punches the icon; spending back down to 50 does not.
    if (changed == type && after > before) kit::Punch(icon, 0.35f);
  });
}

/// The whole counter is the shop button, since its plus alone would be too small a target.
Ref<CurrencyViewUI> BuildCounter(Ref<Node> parent, const Placement& place, CurrencyType type,
                                 SpritePtr icon) {
  const auto area = kit::TapArea(parent, "Hud.Shop." + EnumName(type), place);
  // The panel starts 40 in from the left, so that the icon hangs over its edge.
  kit::Panel(area.body, {.place = Placement::Fill(40, 22, 8, 22),
                         .color = palette::kNavy,
                         .radius = 38,
                         .style = kit::PanelStyle::Outlined});
  const auto plus = kit::Panel(area.body, {.place = Placement::At(anchor::kRight, {}, {68, 76}),
                                           .color = palette::kGreen,
                                           .radius = 24,
                                           .style = kit::PanelStyle::Outlined});
  kit::Icon(plus->node, "plus", Placement::Fill(12));

  const auto view = area.node->Add<CurrencyViewUI>();
  view->currencyType = type;
  view->shopButton = area.button;
  // The margins keep the amount clear of its neighbours: the icon, 98 wide and centred at 48, ends
  // at 97, and the plus takes 68 on the right.
  view->amountText = kit::Text(area.body, {.place = Placement::Fill(98, 28, 74, 28), .size = 44});
  view->iconImage =
      kit::Icon(area.body, std::move(icon), Placement::Around(anchor::kLeft, {48, 0}, Vec2(98)));
  return view;
}

/// The counters keep to the right, which leaves the top left corner to each screen's own button.
void BuildWallet(const GameplayScene& scene) {
  const auto wallet = scene.root->AddChild("Wallet")->Add<CurrenciesController>();
  // Set before the loop below, which asks the wallet for the icon of each counter.
  wallet->currencyAssets = CurrencyIcons();
  wallet->currencyHudCanvas = AddCanvas(scene.root, "CurrencyHud", order::kCurrencyHud);

  constexpr float kGap = 14;
  // The offset from the right edge, moved left past each counter and its gap: -24 for the tickets,
  // -278 for the gears and -602 for the coins.
  float right = -24;
  for (const auto& [type, pack, width] : kCountersFromRight) {
    const auto place = Placement::At(anchor::kTopRight, {right, -26}, {width, 120});
    const auto view =
        BuildCounter(wallet->currencyHudCanvas->node, place, type, wallet->GetIcon(type));
    view->popup = LoadStoreData().popups.at(pack);
    // The counter gets both the popup to open and the parent to put it under, as the popups live
    // apart from the HUD canvas.
    view->popupParent = scene.popups;
    wallet->currencyViews.push_back({type, view});
    PunchOnEarn(*wallet, type, view->iconImage->node);
    right -= width + kGap;
  }
}

}  // namespace

void BuildProgression(const GameplayScene& scene) {
  const ProgressionTables& tables = ProgressionTables::Get();

  const auto upgrades = scene.root->AddChild("Upgrades");
  // The registry is shared with ProgressionTables and const, so the controller can't change the
  // loaded prices.
  upgrades->Add<UpgradeAttribute::UpgradeAttributeController>()->registry = tables.upgrades;

  const auto stats = scene.root->AddChild("TireStats")->Add<TireStatController>();
  // The tiers and the size limits come from the same table, in which the largest size is never
  // below the smallest.
  stats->tireDataConfig = tables.tires.tiers;
  stats->minFinalSize = tables.tires.minSize;
  stats->maxFinalSize = tables.tires.maxSize;

  BuildWallet(scene);
}

}  // namespace content
