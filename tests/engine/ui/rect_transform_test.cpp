/*
 * Places rectangles by anchors, tweens, layout groups and sliders, and checks where they end up on
 * the screen. Placements are in canvas units and expected boxes in pixels with y upwards. The
 * screen starts at 540 by 960, half the canvas's 1080 by 1920, so expected numbers are halved
 * until a test resizes it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/screen.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tween.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

using RectTransformTest = CanvasTest;

// The distances of both corners are added up, so together they may be off by a hundredth of a
// pixel.
void ExpectOnScreen(Ref<RectTransform> rect, Vec2 min, Vec2 max) {
  const Rect box = rect->ScreenRect();
  EXPECT_LT(glm::distance(box.min, min) + glm::distance(box.max, max), 0.01f)
      << rect->node->name << " is at " << box.min.x << ", " << box.min.y << " to " << box.max.x
      << ", " << box.max.y;
}

TEST_F(RectTransformTest, AnchorsFollowTheScreenThroughPlainNodesAndInnerCanvases) {
  const auto corner = AddRect(canvas->AddChild("Plain"), "Corner",
                              Placement::At(anchor::kTopRight, {-20, -40}, {200, 100}));
  const auto inset =
      AddRect(AddCanvas(canvas, "Inner", 1)->node, "Inset", Placement::Fill(10, 20, 30, 40));
  ExpectOnScreen(corner, {430, 890}, {530, 940});
  ExpectOnScreen(inset, {5, 10}, {525, 940});

  // The scale is the smaller of width / 1080 and height / 1920. Here it stays 0.5, and the corner
  // just follows the top edge; at 1440 by 1920 it becomes 1, and sizes and margins double.
  Screen::Resize({540, 1200});
  RunFrames();
  ExpectOnScreen(corner, {430, 1130}, {530, 1180});

  Screen::Resize({1440, 1920});
  RunFrames();
  ExpectOnScreen(corner, {1220, 1780}, {1420, 1880});
  ExpectOnScreen(inset, {10, 20}, {1410, 1880});
}

TEST_F(RectTransformTest, MovingTheNodeAndReparentingKeepTheAnchoredPositionInStep) {
  const auto panel = AddRect(canvas, "Panel", {.sizeDelta = {400, 400}});
  const auto item = AddRect(canvas, "Item", Placement::At(anchor::kBottomLeft, {}, {100, 100}));
  item->node->SetPosition({100, 50, 0});
  EXPECT_EQ(item->AnchoredPosition(), Vec2(200, 100));

  item->node->SetParent(panel->node);
  ExpectOnScreen(item, {100, 50}, {150, 100});
  // The panel's lower left corner is at (170, 380), so the item is (-70, -330) pixels from it,
  // twice that in units.
  EXPECT_EQ(item->AnchoredPosition(), Vec2(-140, -660));

  item->SetAnchoredPosition({10, 10});
  // With false the anchored position is kept instead of the place on the screen, so the item jumps
  // to the canvas's corner.
  item->node->SetParent(canvas, false);
  ExpectOnScreen(item, {5, 5}, {55, 55});
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndTweensCarryTheChildren) {
  const auto panel = AddRect(canvas, "Panel", Placement::Fill(100));
  const auto child = AddRect(panel->node, "Child");
  // Moves the lower left corner alone; the upper right one stays at (490, 910).
  panel->SetOffsetMin({0, 200});
  ExpectOnScreen(child, {0, 100}, {490, 910});

  panel->Place({});
  tween::Resize(panel, {400, 200}, 0.2f);
  tween::AnchorMoveY(panel, 200, 0.2f);
  RunSeconds(0.3f);
  ExpectOnScreen(child, {170, 530}, {370, 630});
}

TEST_F(RectTransformTest, LayoutGroupCentresRowsAndClosesGaps) {
  const auto grid = AddRect(canvas, "Grid")->node->Add<LayoutGroup>();
  grid->columns = 2;
  grid->spacing = {20, 40};
  grid->alignment = anchor::kTop;
  std::vector<Ref<RectTransform>> cells;
  for (const char* name : {"A", "B", "C", "D"}) {
    cells.push_back(AddRect(grid->node, name, Placement::At(anchor::kLeft, {}, {200, 100})));
  }
  cells[0]->node->SetActive(false);
  RunFrames();
  // The inactive cell takes no place. A row of two is 100 + 10 + 100 pixels wide and starts at
  // (540 - 210) / 2 = 165, while the single cell of the last row is centred by itself.
  ExpectOnScreen(cells[1], {165, 910}, {265, 960});
  ExpectOnScreen(cells[2], {275, 910}, {375, 960});
  ExpectOnScreen(cells[3], {220, 840}, {320, 890});
}

TEST_F(RectTransformTest, SliderClampsAndMovesItsParts) {
  const auto slider = AddRect(canvas, "Slider", {.sizeDelta = {800, 40}})->node->Add<Slider>();
  slider->maxValue = 4;
  slider->wholeNumbers = true;
  slider->fill = AddRect(slider->node, "Fill");
  slider->handle = AddRect(slider->node, "Handle", {.sizeDelta = {40, 40}});
  std::vector<float> reported;
  slider->onValueChanged.Add(slider, [&](float value) { reported.push_back(value); });

  // 9 is clamped to 4, the second 4 changes nothing and is not reported, and 1.2 rounds to 1. A
  // quarter of 400 pixels then puts the fill's end and the handle's centre at x = 170.
  for (const float value : {9.0f, 4.0f, 1.2f}) slider->SetValue(value);
  EXPECT_EQ(reported, std::vector<float>({4, 1}));
  ExpectOnScreen(slider->fill, {70, 470}, {170, 490});
  ExpectOnScreen(slider->handle, {160, 470}, {180, 490});
}

}  // namespace
