/*
 * Builds the popup that asks the player for a rating: a sheet with a spinning wheel, a row of five
 * stars, a rate button and a close button. The parts are handed to UiRateGame, which finds them
 * through its fields. The popup is built once, hidden, and registered with the scene's UI manager
 * to be shown later.
 */
#include "content/rating/rate_popup.h"

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/rating/ui_rate_game.h"

namespace content {
namespace {

using namespace engine;
using Kelvro::Merge::StarRateGame;
using Kelvro::Merge::UiRateGame;

constexpr int kStars = 5;
constexpr float kStarSize = 148;

Ref<StarRateGame> AddStar(Ref<Node> row, int index) {
  // Centres the row on 0: five stars of 148 sit at -296, -148, 0, 148 and 296. Together they take
  // 740 of the panel's 780.
  const float x = (float(index) - (kStars - 1) / 2.0f) * kStarSize;
  // Button names count from 1, so the third star, with index 2, is Rate.Star.3.
  const kit::ButtonParts parts = kit::TapArea(row, "Rate.Star." + std::to_string(index + 1),
                                              {.position = {x, 0}, .sizeDelta = Vec2(kStarSize)});
  const auto star = parts.node->Add<StarRateGame>();
  // The empty and the full icon fill the same square, so changing from one to the other doesn't
  // move the star.
  star->offObject = kit::Icon(parts.body, "star_empty", Placement::Fill(4))->node;
  star->onObject = kit::Icon(parts.body, "star", Placement::Fill(4))->node;
  kit::PopIn(star->onObject, 0.04f * float(index));
  return star;
}

}  // namespace

void BuildRatePopup(const GameplayScene& scene) {
  const kit::SheetParts sheet = kit::Sheet(
      scene.popups,
      {.title = "Having fun?", .height = 1080, .color = palette::kOrange, .name = "Rate"});
  const auto popup = sheet.node->Add<UiRateGame>();
  popup->rootCanvasGroup = sheet.group;
  kit::PopIn(sheet.panel->node);

  kit::Sunburst(sheet.content, Placement::Around(anchor::kTop, {0, -170}, Vec2(380)));
  kit::Spin(kit::Icon(sheet.content, "wheel", Placement::Around(anchor::kTop, {0, -170}, Vec2(250)))
                ->node,
            90);
  kit::Text(sheet.content, {.text = "Your rating keeps\nQuorvane rolling!",
                            .place = Placement::At(anchor::kTop, {0, -330}, {760, 150}),
                            .size = 58,
                            .color = palette::kInk,
                            .outlined = false});
  const Ref<Node> row =
      kit::Panel(sheet.content, {.place = Placement::At(anchor::kTop, {0, -500}, {780, 176}),
                                 .color = palette::kSand})
          ->node;
  // Pushed from left to right, so a star's place in the list is its rating minus one.
  for (int index = 0; index < kStars; ++index) popup->stars.push_back(AddStar(row, index));

  popup->buttonRate =
      kit::RaisedButton(
          sheet.content, "Rate.Rate",
          {.place = Placement::At(anchor::kBottom, {0, 30}, {480, 150}), .caption = "RATE"})
          .button;
  popup->buttonClose = kit::CloseButton(sheet, "Rate.Close");
  // Hidden only once everything is in place, so the scene doesn't open with the popup showing.
  sheet.node->SetActive(false);
  scene.ui->uiRateGame = popup;
}

}  // namespace content
