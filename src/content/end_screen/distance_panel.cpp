/*
 * Builds the upper half of the end screen and shares its parts between the view, the screen and a
 * `BarRider`. The builder hangs the headlines, road, best marker and captions on one panel and
 * stores them in the view's and screen's fields. `BarRider` and the view hold the same fill
 * rectangle, so the rider follows the bar by reading its width in `LateUpdate` and needs no call
 * from the view.
 */
#include "content/end_screen/distance_panel.h"

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "game/progression/end_game/endgame_distance_view.h"

namespace content {

using namespace engine;
using Quorvane::EndGame::EndgameDistanceView;

namespace {

// Heights above the screen's centre.
constexpr float kHeadlineY = 610;
constexpr float kDistanceY = 400;
constexpr float kBarY = 120;

constexpr Vec2 kRoadSize{720, 52};

Placement Centered(float y, Vec2 size) { return Placement::Around(anchor::kCenter, {0, y}, size); }

/// Rolls a wheel along the tip of the bar, and celebrates when the bar is full.
class BarRider : public Component {
 public:
  Ref<RectTransform> fill;
  Ref<Node> wheel;
  Ref<Node> flag;
  Ref<Label> headline;
  Ref<Node> celebration;

 private:
  // Runs with `celebration` and `headline` already set, because the panel is built under a root
  // that is still inactive. Being enabled again brings back the plain headline and rearms the
  // celebration.
  void OnEnable() override { ShowCleared(false); }

  void LateUpdate() override {
    const float width = fill->SizeDelta().x;
    // One degree for each unit of width, negative so that the wheel rolls to the right: the full
    // 720 is two whole turns.
    wheel->SetLocalRotation(Euler(0, 0, -width));
    // The celebration's own active state records that it has begun, so the punches below play once
    // per enabling even though the bar stays full. A width of 719.9 does not count as full.
    if (width < kRoadSize.x || celebration->ActiveSelf()) return;
    ShowCleared(true);
    kit::Punch(headline->node, 0.3f);
    kit::Punch(flag, 0.6f);
  }

  void ShowCleared(bool cleared) {
    celebration->SetActive(cleared);
    headline->text = cleared ? "LEVEL CLEARED!" : "NICE SHOT!";
    headline->color = cleared ? palette::kYellow : kWhite;
  }
};

Ref<Node> BuildCelebration(Ref<Node> parent) {
  const auto celebration = AddRect(parent, "Celebration")->node;
  kit::PopIn(
      kit::Sunburst(celebration, Centered(kDistanceY + 60, Vec2(1500)), kWhite.WithAlpha(0.7f))
          ->node);
  // The bursts are switched on inside their parent, so the parent's state alone decides whether
  // they show.
  for (const float x : {-330.0f, 330.0f}) {
    kit::StarBurst(celebration, {.position = {x, kHeadlineY}, .count = 45})->SetActive(true);
  }
  return celebration;
}

Ref<Node> BuildHighScoreFx(Ref<Node> parent, float y) {
  const auto effect = AddRect(parent, "HighScoreFx")->node;
  // Off until the view wants it; the stars and crowns inside need no switching of their own.
  effect->SetActive(false);
  kit::StarBurst(effect, {.position = {0, y}, .count = 30, .speed = 1100})->SetActive(true);
  for (const float x : {-225.0f, 225.0f}) {
    kit::PopIn(
        kit::Icon(effect, "crown", Placement::Around(anchor::kCenter, {x, y}, Vec2(76)))->node);
  }
  return effect;
}

void AddHeadlines(Ref<Node> parent, EndgameDistanceView& view) {
  constexpr float kNewBestY = kHeadlineY - 60;
  view.textCongrats = kit::Text(parent, {.place = Centered(kHeadlineY, {980, 130}), .size = 104});
  // The headline's box spans 545 to 675 and the "NEW BEST!" box 510 to 590, so they overlap. A
  // lift of 48 puts the headline's lower edge at 593, just clear.
  view.congratsMoveUpOffset = 48;
  view.textHighScore = kit::Text(parent, {.text = "NEW BEST!",
                                          .place = Centered(kNewBestY, {360, 80}),
                                          .size = 60,
                                          .color = palette::kYellow});
  view.highScoreFx = BuildHighScoreFx(parent, kNewBestY);
  view.distanceLabel = kit::Text(parent, {.place = Centered(kDistanceY, {960, 220}), .size = 190});
}

void AddBestMarker(Ref<Node> road, EndgameDistanceView& view) {
  // A holder without size, anchored at the start of the road: moving it along x carries both the
  // marker and the pill, which hang 62 and 106 below it.
  view.highScoreDistance = AddRect(road, "Best", Placement::Around(anchor::kLeft, {}, {}));
  const auto marker = view.highScoreDistance->node;
  kit::Icon(marker, "marker", Centered(-62, Vec2(44)));
  const auto pill = kit::Pill(
      marker, {.place = Centered(-106, {176, 56}), .icon = "crown", .color = palette::kNavy});
  view.highScoreDistanceText = pill.label;
}

/// Returns the inside of the bar.
Ref<Node> AddRoad(Ref<Node> parent) {
  const auto card = kit::Panel(
      parent,
      {.place = Centered(kBarY, {980, 290}), .radius = 44, .style = kit::PanelStyle::Raised});
  // The frame is 14 larger on each side and `Fill(14)` takes that off again, so the road inside is
  // exactly `kRoadSize`. The shift of -14 makes room for the flag, which ends 133 past the road,
  // at 479 of the card's 490.
  const auto frame = kit::Panel(
      card->node, {.place = Placement::Around(anchor::kCenter, {-14, 30}, kRoadSize + 28.0f),
                   .color = palette::kNavy,
                   .radius = 40,
                   .style = kit::PanelStyle::Outlined});
  return AddRect(frame->node, "Road", Placement::Fill(14))->node;
}

Ref<Label> AddCaption(Ref<Node> road, Vec2 end, float x, TextAlign align) {
  return kit::Text(road, {.place = Placement::At(end, {x, 76}, {300, 46}),
                          .size = 38,
                          .color = palette::kInk,
                          .align = align,
                          .outlined = false});
}

}  // namespace

void BuildDistancePanel(Ref<Node> parent, Quorvane::EndGame::UiEndGame& screen) {
  const auto panel = AddRect(parent, "Distance")->node;
  const auto view = screen.distanceView = panel->Add<EndgameDistanceView>();
  const auto rider = panel->Add<BarRider>();
  rider->celebration = BuildCelebration(panel);
  const auto road = AddRoad(panel);
  AddHeadlines(panel, *view);
  // Only after `AddHeadlines`, which creates this label.
  rider->headline = view->textCongrats;
  AddBestMarker(road, *view);

  const auto atRight = [](Vec2 position, Vec2 size) {
    return Placement::Around(anchor::kRight, position, size);
  };
  rider->flag = kit::Icon(road, "finish_flag", atRight({78, 34}, Vec2(110)))->node;
  AddCaption(road, anchor::kLeft, 0, TextAlign::Left)->text = "DISTANCE";
  screen.textMaxDistance = AddCaption(road, anchor::kRight, 20, TextAlign::Right);

  const auto fill = kit::Panel(road, {.place = Placement::At(anchor::kLeft, {}, kRoadSize),
                                      .color = palette::kGreen,
                                      .radius = kRoadSize.y / 2});
  rider->fill = view->fillTransform = fill->Rect();
  // The same length that `BarRider` takes for a full bar; if the two differed, the celebration
  // would come early or not at all.
  view->maxFillWidth = kRoadSize.x;
  // Hung on the right edge of the fill, the wheel moves with the tip by itself, and the rider only
  // has to turn it.
  rider->wheel = kit::Icon(fill->node, "wheel", atRight({}, Vec2(104)))->node;
}

}  // namespace content
