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
constexpr float kDistanceY = 410;
constexpr float kBarY = 140;

constexpr Vec2 kRoadSize{780, 52};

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
  void OnEnable() override { ShowCleared(false); }

  void LateUpdate() override {
    const float width = fill->SizeDelta().x;
    wheel->SetLocalRotation(Euler(0, 0, -width));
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
  kit::PopIn(kit::Sunburst(celebration, Centered(kDistanceY + 60, Vec2(1500)))->node);
  for (const float x : {-330.0f, 330.0f}) {
    kit::StarBurst(celebration, {.position = {x, kHeadlineY}, .count = 45})->SetActive(true);
  }
  return celebration;
}

Ref<Node> BuildHighScoreFx(Ref<Node> parent, float y) {
  const auto effect = AddRect(parent, "HighScoreFx")->node;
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
  view.congratsMoveUpOffset = 48;
  view.textHighScore = kit::Text(parent, {.text = "NEW BEST!",
                                          .place = Centered(kNewBestY, {360, 80}),
                                          .size = 60,
                                          .color = palette::kGreen});
  view.highScoreFx = BuildHighScoreFx(parent, kNewBestY);
  view.distanceLabel = kit::Text(parent, {.place = Centered(kDistanceY, {960, 220}), .size = 190});
}

void AddBestMarker(Ref<Node> road, EndgameDistanceView& view) {
  view.highScoreDistance = AddRect(road, "Best", Placement::Around(anchor::kLeft, {}, {}));
  const auto marker = view.highScoreDistance->node;
  kit::Icon(marker, "marker", Centered(-56, Vec2(44)));
  const auto pill = kit::Pill(marker, {.place = Centered(-106, {230, 62}), .icon = "crown"});
  view.highScoreDistanceText = pill.label;
}

}  // namespace

void BuildDistancePanel(Ref<Node> parent, Quorvane::EndGame::UiEndGame& screen) {
  const auto panel = AddRect(parent, "Distance")->node;
  const auto view = screen.distanceView = panel->Add<EndgameDistanceView>();
  const auto rider = panel->Add<BarRider>();
  rider->celebration = BuildCelebration(panel);
  AddHeadlines(panel, *view);
  rider->headline = view->textCongrats;

  const auto frame = kit::Panel(
      panel, {.place = Placement::Around(anchor::kCenter, {-30, kBarY}, kRoadSize + 28.0f),
              .color = palette::kNavy,
              .radius = 40,
              .style = kit::PanelStyle::Outlined});
  const auto road = AddRect(frame->node, "Road", Placement::Fill(14))->node;
  const auto fill = kit::Panel(road, {.place = Placement::At(anchor::kLeft, {}, kRoadSize),
                                      .color = palette::kGreen,
                                      .radius = kRoadSize.y / 2});
  rider->fill = view->fillTransform = fill->Rect();
  view->maxFillWidth = kRoadSize.x;
  AddBestMarker(road, *view);

  rider->flag =
      kit::Icon(road, "finish_flag", Placement::Around(anchor::kRight, {90, 26}, Vec2(130)))->node;
  screen.textMaxDistance = kit::Text(
      road, {.place = Placement::Around(anchor::kRight, {80, 120}, {170, 50}), .size = 42});

  rider->wheel =
      kit::Icon(fill->node, "wheel", Placement::Around(anchor::kRight, {}, Vec2(104)))->node;
}

}  // namespace content
