/*
 * Builds the skin shop's screen and fills in the fields through which the shop's components reach
 * their widgets. BuildShopScreen creates the root and calls helpers for the tabs, the counter, the
 * grid of cells and the footer. Heights are stacked from the bottom of the screen: banner strip,
 * footer, grid, a margin, then the tabs with the preview above them. Siblings added later are
 * drawn over earlier ones, so the order of the calls is part of the design.
 */
#include "content/skins/shop_screen.h"

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "engine/core/enum_names.h"
#include "engine/ui/layout_group.h"
#include "game/progression/skins/shop_item_scroll_view.h"
#include "game/progression/skins/shop_skin_ui.h"
#include "game/progression/skins/tab_group_button.h"

namespace content {

using namespace engine;
using namespace Quorvane;
using kit::PanelStyle;

namespace {

// Three cells and two gaps make 3 * 316 + 2 * 26 = 1000, the width given to the grid. A change of
// cell size or gap has to keep that sum.
constexpr Vec2 kCellSize{316, 270};
constexpr float kCellGap = 26;
constexpr float kFooterHeight = 200;
// Room for two rows: 2 * 270 + 26 = 566.
constexpr float kGridHeight = 2 * kCellSize.y + kCellGap;
/// From the bottom of the screen; the tabs stand on it.
constexpr float kCounterTop = kBannerStrip + kFooterHeight + kGridHeight + 50;
constexpr float kTabHeight = 124;

Placement FromBottom(Vec2 position, Vec2 size) {
  return Placement::At(anchor::kBottom, position, size);
}

// Both tags occupy the same place, so they are alternatives: at most one should be active. The
// coin tag also hands out its label because its amount varies, while the other text is fixed.
void AddPriceTags(ShopSkinItem& item, Ref<Node> body) {
  const auto place = FromBottom({8, -6}, {220, 60});
  const auto coins =
      kit::Pill(body, {.place = place, .icon = "coin", .color = palette::kNavy, .textSize = 42});
  item.priceCoin = coins.node;
  item.txtCoinAmount = coins.label;
  item.priceAds = kit::Pill(body, {.place = place,
                                   .text = "FREE",
                                   .icon = "video",
                                   .color = palette::kPurple,
                                   .textSize = 42})
                      .node;
}

// Builds the empty shape of one cell. It is not told which skin it will show, so the icon has no
// sprite and the state marks are merely stored in the item's fields.
void BuildCell(Ref<Node> node) {
  const auto area = kit::MakeTapArea(node, {.sizeDelta = kCellSize});
  const auto item = node->Add<ShopSkinItem>();
  item->mainButton = area.button;

  const auto card = [&](Color color, float margin) {
    return kit::Panel(area.body, {.place = Placement::Fill(margin),
                                  .color = color,
                                  .radius = 40 - margin,
                                  .style = PanelStyle::Raised})
        ->node;
  };
  card(palette::kSky, 0);
  // Drawn over the blue card and, with a margin of -8, 8 units larger on all sides, so it replaces
  // that card when active. The radius grows to 48 along with it, which keeps the corners parallel.
  item->selectedStateObj = card(palette::kYellow, -8);
  item->icon = kit::Icon(area.body, SpritePtr(), Placement::At(anchor::kTop, {0, -10}, Vec2(228)));

  const auto corner = Placement::Around(anchor::kTopLeft, {46, -48}, Vec2(62));
  item->lockedStateObj = kit::Icon(area.body, "lock", corner)->node;
  // The tick is a child of the disc, so switching `equipedObj` shows or hides both.
  const auto badge = kit::Icon(area.body, kit::DiscSprite(kWhite, 84),
                               Placement::Around(anchor::kTopLeft, {36, -36}, Vec2(84)));
  kit::Icon(badge->node, "check", Placement::Fill(14, 20, 14, 10));
  item->equipedObj = badge->node;
  kit::PopIn(item->equipedObj);
  AddPriceTags(*item, area.body);
}

Ref<ShopItemScrollView> AddGrid(Ref<Node> parent) {
  const auto node =
      AddRect(parent, "Cells", FromBottom({0, kBannerStrip + kFooterHeight}, {1000, kGridHeight}))
          ->node;
  // The same node carries the layout and serves as the list's content. No cell is made here; the
  // list receives BuildCell as its template.
  const auto grid = node->Add<LayoutGroup>();
  grid->columns = 3;
  grid->spacing = Vec2(kCellGap);
  const auto list = node->Add<ShopItemScrollView>();
  list->content = node;
  list->itemTemplate = {"Cell", BuildCell};
  return list;
}

/// Its lower part is hidden behind the counter.
void AddTab(TabGroupButton& group, ModelSkinType type, std::string caption, float x) {
  // The tab starts 50 below the counter's edge. Unselected it is 174 high, of which 124 show;
  // selected it is 188 high and stands 14 taller.
  constexpr float kHidden = 50;
  // Placed without a size; the real sizes are in `sizeOn` and `sizeOff` below.
  const auto area = kit::TapArea(group.node, "Shop.Tab." + EnumName(type), FromBottom({}, {}));
  area.button->greyWhenDisabled = false;
  kit::Panel(area.body, {.color = palette::kNavy, .radius = 44, .style = PanelStyle::Raised});
  const auto lit =
      kit::Panel(area.body, {.color = palette::kBlue, .radius = 44, .style = PanelStyle::Raised});
  // Captures by copy, since the handler runs after this function has returned. The lit panel
  // covers the navy one when its type is open.
  group.OnTabChanged.Add(lit, [=](ModelSkinType open) { lit->node->SetActive(open == type); });

  const auto tab = area.node->Add<TabButton>();
  tab->modelSkinType = type;
  tab->button = area.button;
  tab->targetRectTransform = area.rect;
  tab->textButton = kit::Text(
      area.body, {.text = std::move(caption), .place = {.sizeDelta = {380, 90}}, .size = 58});
  tab->sizeOn = {470, kTabHeight + kHidden + 14};
  tab->sizeOff = {440, kTabHeight + kHidden};
  tab->positionOn = tab->positionOff = {x, -kHidden};
  // The visible part's centre is 25 above the tab's own, half the hidden strip, so the caption
  // moves up by about that much.
  tab->textPositionOn = tab->textPositionOff = {0, kHidden / 2 - 2};
  group.tabButtons.push_back(tab);
}

Ref<TabGroupButton> AddTabs(Ref<Node> parent) {
  const auto node = AddRect(parent, "Tabs", FromBottom({0, kCounterTop}, {1000, kTabHeight}))->node;
  const auto group = node->Add<TabGroupButton>();
  // The centres are 472 apart. A selected and an unselected tab need 235 + 220 = 455, so they do
  // not touch.
  AddTab(*group, ModelSkinType::Engine, "Engines", -236);
  AddTab(*group, ModelSkinType::Stick, "Sticks", 236);
  return group;
}

/// The sheet under the cells. It runs off the screen at the sides and the bottom.
void AddCounter(Ref<Node> parent) {
  // The sheet is 60 wider at both sides and starts 60 below the screen, which keeps its outline
  // and rounded corners out of sight there. The added height cancels the shift, so the top stays
  // at kCounterTop.
  constexpr float kOverhang = 60;
  const auto frame =
      kit::Panel(parent, {.place = {.anchorMin = anchor::kBottomLeft,
                                    .anchorMax = anchor::kBottomRight,
                                    .pivot = anchor::kBottom,
                                    .position = {0, -kOverhang},
                                    .sizeDelta = {2 * kOverhang, kCounterTop + kOverhang}},
                          .color = palette::kBlue,
                          .style = PanelStyle::Outlined,
                          .name = "Counter"});
  // Lets the sheet take taps itself, so they do not reach the hidden lower part of the tabs.
  frame->raycastTarget = true;
  // Leaves 24 units of the frame visible along the top.
  kit::Panel(frame->node, {.place = Placement::Fill(0, 0, 0, 24)});
}

// The three buttons share one place and, at 560 by 150, cover the text of 400 by 80. Hiding all of
// them is what reveals "EQUIPPED".
void AddFooter(ShopSkinUI& shop) {
  const auto footer =
      AddRect(shop.node, "Footer", FromBottom({0, kBannerStrip}, {1000, kFooterHeight}))->node;
  // Any of the buttons covers it.
  kit::Text(footer, {.text = "EQUIPPED",
                     .place = {.sizeDelta = {400, 80}},
                     .size = 62,
                     .color = kit::Darker(palette::kGreen),
                     .outlined = false});

  const auto add = [&](std::string name, std::string caption, std::string icon, Color color) {
    return kit::RaisedButton(footer, std::move(name),
                             {.place = {.sizeDelta = {560, 150}},
                              .caption = std::move(caption),
                              .icon = std::move(icon),
                              .color = color});
  };
  // The "0" is a placeholder; its label is kept in `textCoinAmount`.
  const auto coins = add("Shop.Buy.Coin", "0", "coin", palette::kGreen);
  shop.buttonBuyCoin = coins.button;
  shop.textCoinAmount = coins.label;
  shop.buttonBuyAds = add("Shop.Buy.Ads", "UNLOCK", "video", palette::kPurple).button;
  shop.buttonEquip = add("Shop.Equip", "EQUIP", "", palette::kBlue).button;
}

}  // namespace

Ref<ShopSkinUI> BuildShopScreen(Ref<Node> canvas, TexturePtr preview) {
  const auto node = AddRect(canvas, "Shop")->node;
  node->SetActive(false);
  const auto shop = node->Add<ShopSkinUI>();
  shop->rootCanvasGroup = node->Add<CanvasGroup>();

  kit::GradientBackdrop(node, Rgb(0x4a3fc4), Rgb(0xffb3d9));
  // Fills the space between the top of the tabs and the HUD strip.
  const auto stage =
      AddRect(node, "Stage", Placement::Fill(0, kCounterTop + kTabHeight, 0, kHudStrip))->node;
  kit::Sunburst(stage, {.sizeDelta = Vec2(1400)}, kWhite.WithAlpha(0.55f));
  // It reaches up behind the counters, so that smoke has room to rise.
  shop->previewRawImage = kit::Icon(stage, Sprite::FromTexture(std::move(preview)),
                                    Placement::Fill(0, 24, 0, -kHudStrip));

  // The tabs come before the counter so that it hides their lower edge; cells and footer come
  // after it so that they lie on top.
  shop->tabGroupButton = AddTabs(node);
  AddCounter(node);
  shop->shopItemScrollView = AddGrid(node);
  AddFooter(*shop);
  shop->buttonClose = kit::CloseButton(node, "Shop.Close", anchor::kTopLeft, {92, -86});
  return shop;
}

// Attaches the plate to the preview's parent, so `shop` must already have its preview image. Added
// later than the image, it is drawn over it.
Ref<Node> AddSkinName(const ShopSkinUI& shop, const std::string& name) {
  const auto plate =
      kit::Pill(shop.previewRawImage->node->Parent(), {.place = FromBottom({0, 30}, {440, 76}),
                                                       .text = name,
                                                       .color = palette::kInk,
                                                       .textSize = 50,
                                                       .name = "SkinName"});
  plate.node->SetActive(false);
  return plate.node;
}

}  // namespace content
