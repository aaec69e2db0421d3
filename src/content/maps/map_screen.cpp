#include "content/maps/map_screen.h"

#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "content/maps/map_card.h"
#include "content/maps/map_list.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/maps/card_scroll_view.h"
#include "game/progression/maps/ui_map_selection.h"

namespace content {
namespace {

using namespace engine;
using namespace Quorvane::MapSelection;

constexpr float kHeader = 190;
constexpr float kCellSize = kMapCardSize.y + 22;
constexpr float kShortestList = Canvas::kReferenceSize.y - kHeader - kBannerStrip;
constexpr float kPileOffset = 64;  ///< From the last card of the row to the pile behind it.

/// Lets the row of cards grow with the screen, so that the piles lie at the ends of the list.
class StackFitter : public Component {
 public:
  Ref<CardScrollView> list;

 private:
  void OnEnable() override { Update(); }
  void Update() override {
    const float extra = std::max(list->cellContainer->Size().y - kShortestList, 0.0f) / 2;
    const float pile = kCellSize + kPileOffset + extra;
    if (std::exchange(list->stackCompressHalfExtentPixels, pile) == pile) return;
    list->expandedFocusRadius = 1 + 0.6f * extra / kCellSize;
    list->Refresh();
  }
};

/// Fills the place of a card before the first map or after the last.
void AddSignpost(Ref<Scroller> scroller, int index, std::string_view icon,
                 const std::string& text) {
  const Ref<Node> sign = AddRect(scroller->node, "Signpost", {.sizeDelta = kMapCardSize})->node;
  kit::Sunburst(sign, Placement::Around(anchor::kCenter, {0, 70}, Vec2(560)),
                kWhite.WithAlpha(0.3f));
  kit::Icon(sign, icon, Placement::Around(anchor::kCenter, {0, 70}, Vec2(250)));
  kit::Text(
      sign,
      {.text = text, .place = Placement::At(anchor::kBottom, {0, 10}, {860, 140}), .size = 54});

  const auto group = sign->Add<CanvasGroup>();
  const auto follow = [=] {
    const float cardsAbove = scroller->Position() - float(index);
    sign->SetLocalPosition({0, cardsAbove * kCellSize, 0});
    group->alpha = InverseLerp(1.8f, 1.2f, std::abs(cardsAbove));
  };
  scroller->onMoved.Add(sign, follow);
  follow();
}

Ref<CardScrollView> AddCardList(Ref<Node> screen) {
  const Ref<Node> node =
      AddRect(screen, "Maps.List", Placement::Fill(0, kBannerStrip, 0, kHeader))->node;
  kit::Backdrop(node, kClear);
  const auto list = node->Add<CardScrollView>();
  list->scroller = node->Add<Scroller>();
  AddSignpost(list->scroller, -1, "map", "Reach the wall at the end of a map\nto unlock the next!");
  AddSignpost(list->scroller, MapList()->Count(), "finish_flag",
              "From here on\nthe road never ends!");
  list->cellContainer = AddRect(node, "Cards");
  list->cellTemplate = MapCardTemplate();
  list->cellSize = kCellSize;
  list->paddingTailPixels = 0;
  list->minAlpha = 0.45f;
  node->Add<StackFitter>()->list = list;
  return list;
}

Ref<Button> AddHeader(Ref<Node> screen) {
  // It reaches beyond the screen, so that only its lower edge shows.
  const Ref<Image> bar = kit::Panel(
      screen,
      {.place = {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, 40}, {80, kHeader + 40}},
       .color = palette::kBlue,
       .radius = 20,
       .style = kit::PanelStyle::Raised,
       .name = "Header"});
  bar->raycastTarget = true;
  constexpr float kMiddle = -(kHeader - kit::kLip) / 2;
  kit::Text(screen, {.text = "Maps",
                     .place = Placement::Around(anchor::kTop, {0, kMiddle}, {600, 130}),
                     .size = 96});
  return kit::CloseButton(screen, "Maps.Close", anchor::kTopRight, {-100, kMiddle});
}

}  // namespace

void BuildMapScreen(const GameplayScene& scene) {
  const Ref<Node> node = AddRect(scene.fullScreens, "Maps")->node;
  const auto screen = node->Add<UIMapSelection>();
  // Outside the fading group: a tap on the lobby would start a run before the chosen map loads.
  kit::Backdrop(node, kClear);
  const Ref<Node> page = AddRect(node, "Page")->node;
  screen->rootCanvasGroup = page->Add<CanvasGroup>();
  kit::GradientBackdrop(page, Rgb(0x3f6fe0), Rgb(0x252c86));
  screen->mapAsset = MapList();
  screen->cardScrollView = AddCardList(page);
  screen->buttonClose = AddHeader(page);
  screen->unlockFxTemplate = MapUnlockEffect();
  // Far enough for the widest screen.
  screen->introSlideOffsetPixels = 1300;
  node->SetActive(false);
  scene.ui->uiMapSelection = screen;
}

}  // namespace content
