/*
 * Checks two scrolling pickers and the layout that stacks their items. AddPicker puts a picker and
 * its content column on the canvas and AddCards fills one with copies of a template. The tests
 * then drag with Pull, let go, and read the column's offset and the picker's current value. With
 * cards 140 units high, value n rests at an offset of n * 140.
 */
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/run/widgets/auto_size_layout_scroll_flow.h"
#include "game/run/widgets/scroll_mechanic.h"
#include "game/run/widgets/scroll_mechanic_game_oject.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

void BuildItem(Ref<Node> item) {
  item->Add<RectTransform>()->Place(Placement::Around(anchor::kTop, {}, {}));
  AddRect(item, "Text")->node->Add<Label>();
}

class ScrollPickerTest : public CanvasTest {
 protected:
  template <class Picker>
  Ref<Picker> AddPicker(float height) {
    // The picker's references are set before a frame has run; the tests fill the picker or run
    // frames only after this returns.
    const auto picker = AddSurface(canvas, "Picker", {.sizeDelta = {600, height}})->Add<Picker>();
    content = AddRect(picker->node, "Content", Placement::At(anchor::kTop, {}, {600, 0}));
    picker->targetCanvas = canvas->Get<RectTransform>();
    picker->contentTarget = content;
    picker->contentSize = content->node->Add<AutoSizeLayoutScrollFlow>();
    return picker;
  }

  Ref<ScrollMechanicGameOject> AddCards(int count, bool endless, int first, float height = 280) {
    const auto picker = AddPicker<ScrollMechanicGameOject>(height);
    picker->Initialize(std::vector(count, item), endless, first);
    RunFrames();
    return picker;
  }

  /// Pulls the column up by `units` in ten moves and keeps the finger down.
  void Pull(float units) {
    // The finger lands one pixel below the centre, and step 0 brings it to the centre without
    // adding to the scroll. From there a pixel scrolls two units, hence the halving: Pull(240)
    // moves 120 pixels in steps of 12, or 24 units.
    PointerDown(kScreenCenter - Vec2(0, 1));
    for (int step = 0; step <= 10; ++step) {
      PointerMove(kScreenCenter + Vec2(0, units / 2 * float(step) / 10));
    }
  }
  void HoldStillAndLetGo() {
    // Resting for two frames takes the speed out of the pull, so the column snaps to the nearest
    // item instead of coasting. The three seconds let it settle.
    RunFrames(2);
    PointerUp();
    RunSeconds(3);
  }

  float Scrolled() const { return content->AnchoredPosition().y; }
  std::string ItemNames() const {
    std::string names;
    for (const auto& child : content->node->Children()) names += child->name;
    return names;
  }

  Template item{"Item", BuildItem};
  Ref<RectTransform> content;
};

TEST_F(ScrollPickerTest, StartsWithTheChosenItemLargeInTheMiddle) {
  const auto picker = AddCards(6, false, 3);
  EXPECT_EQ(Scrolled(), 420);
  EXPECT_EQ(picker->GetCurrentValue(), 3);
  // Six cards of 140 plus a padding of 70 at both ends. The padding is (280 - 140) / 2, which lets
  // the first and last card reach the middle of the view.
  EXPECT_EQ(content->Size().y, 6 * 140 + 2 * 70);

  const auto chosen = content->node->Child(3);
  EXPECT_EQ(Vec2(chosen->Position()), kScreenCenter);
  EXPECT_EQ(chosen->LocalScale().x, 1);
  EXPECT_EQ(content->node->Child(2)->LocalScale().x, 0.65f);
  EXPECT_EQ(content->node->Child(4)->Get<CanvasGroup>()->alpha, 0);
}

TEST_F(ScrollPickerTest, FollowsTheFingerAndSnapsButCoastsOnAfterAFlick) {
  const auto picker = AddCards(20, false, 0);
  Pull(240);
  EXPECT_NEAR(Scrolled(), 240, 0.01f);
  HoldStillAndLetGo();
  // 240 / 140 is about 1.7, so the nearest card is number 2, at 280.
  EXPECT_NEAR(Scrolled(), 280, 0.1f);
  EXPECT_EQ(picker->GetCurrentValue(), 2);

  // 24 units a frame coast for 24 * 15 more.
  Pull(240);
  PointerUp();
  RunSeconds(5);
  // The flick starts at 280 and ends near 280 + 240 + 360 = 880. That is 6.3 cards, which snaps to
  // 6, at 840.
  EXPECT_EQ(picker->GetCurrentValue(), 6);
  EXPECT_NEAR(Scrolled(), 840, 0.1f);
}

TEST_F(ScrollPickerTest, StretchesPastAnEndOnlyWhenElastic) {
  const auto picker = AddCards(3, false, 0);
  Pull(-300);
  // A pull of 300 past the start stretches the column by less than 50, and letting go brings it
  // back to 0.
  EXPECT_LT(Scrolled(), -45);
  EXPECT_GE(Scrolled(), -50);
  HoldStillAndLetGo();
  EXPECT_NEAR(Scrolled(), 0, 0.1f);

  picker->isElastic = false;
  Pull(500);
  // Without elasticity the offset stops at the last card, (3 - 1) * 140 = 280, however far the
  // finger goes.
  EXPECT_EQ(Scrolled(), 280);
}

TEST_F(ScrollPickerTest, AnEndlessColumnWrapsBothWays) {
  const auto picker = AddCards(5, true, 0);
  // Two cards, enough to fill the view of 280, are repeated before and after the five real ones.
  EXPECT_EQ(ItemNames(), "340123401");
  // Every case goes on from the value the one before it left: 0 - 2 wraps to 3, 3 - 4 to 4, 4 + 3
  // to 2 and 2 + 4 to 1.
  for (const auto& [items, value] : {std::pair(-2, 3), {-4, 4}, {3, 2}, {4, 1}}) {
    Pull(float(items) * 140);
    HoldStillAndLetGo();
    EXPECT_EQ(picker->GetCurrentValue(), value) << items;
  }
}

TEST_F(ScrollPickerTest, TheWheelTurnsItOnlyUnderThePointer) {
  const auto picker = AddCards(6, false, 2);
  const auto valueAfterWheel = [&](Vec2 point) {
    PointerMove(point);
    InputFeed::Wheel(18);
    RunSeconds(4);
    return picker->GetCurrentValue();
  };
  EXPECT_EQ(valueAfterWheel({10, 10}), 2);
  EXPECT_EQ(valueAfterWheel(kScreenCenter), 3);
  picker->isInvertMouseWheel = true;
  // The same wheel step now leads back from 3 to 2, so this line relies on the one above it.
  EXPECT_EQ(valueAfterWheel(kScreenCenter), 2);
}

TEST_F(ScrollPickerTest, TextsShrinkFadeAndLeanTowardTheMiddle) {
  const auto picker = AddPicker<ScrollMechanic>(400);
  picker->heightTemplate = 100;
  picker->templateValues = item;
  picker->curve = picker->curveShift = Curve::Linear(0, 0, 1, 1);
  picker->shiftDown = 20;
  picker->testData = {"a", "b", "c"};
  // With initTest set, the picker fills itself from testData during the next frames, without a
  // call to Initialize.
  picker->isInfinite = picker->initTest = true;
  RunFrames(2);
  EXPECT_EQ(ItemNames(), "012012012");
  EXPECT_EQ(picker->GetCurrentValue(), 0);

  const auto label = [&](int index) { return content->node->Child(index)->GetInChildren<Label>(); };
  // Child 3 is the middle copy's first item and sits in the centre. Its neighbours are 100 units
  // away, half of the 200 from centre to edge, so the linear curve halves their font size.
  EXPECT_EQ(label(3)->fontSize, 48.2f);
  EXPECT_EQ(label(2)->text, "c");
  EXPECT_FLOAT_EQ(label(2)->fontSize, 24.1f);
  EXPECT_NEAR(label(2)->color.a, 0.435f, 0.001f);
  EXPECT_FLOAT_EQ(label(2)->Rect()->AnchoredPosition().y, -16);
  // The item below the centre is moved up by half of shiftDown, 20 * 0.5; the one above is moved
  // down.
  EXPECT_FLOAT_EQ(label(4)->Rect()->AnchoredPosition().y, 10);

  picker->Initialize({"x", "y"}, false, 1);
  EXPECT_EQ(picker->GetCurrentValue(), 1);
  picker->Initialize({}, true);
  Pull(100);
  // An empty picker reports -1, and dragging it changes nothing.
  EXPECT_EQ(picker->GetCurrentValue(), -1);
}

TEST_F(ScrollPickerTest, LayoutStacksWhatBelongsInItAndRepeatsForLateChanges) {
  const auto self = AddRect(canvas, "Row", {.sizeDelta = {0, 80}});
  const auto row = self->node->Add<AutoSizeLayoutScrollFlow>();
  row->isVertical = false;
  row->leftPad = 5;
  row->rightPad = 7;
  row->topPad = 3;
  row->spacing = 10;
  const auto inner = AddRect(row->node, "Inner", {});
  inner->node->Add<AutoSizeLayoutScrollFlow>()->isVertical = false;
  AddRect(inner->node, "Cell", {.sizeDelta = {40, 40}});
  const auto loose = AddRect(row->node, "Loose", {.position = {1, 2}});
  loose->node->tag = "NotInLayout";
  const auto late = AddRect(row->node, "Late", {});
  late->node->SetActive(false);

  row->UpdateLayout(true, true);
  // Width is 5 + 40 + 7: the nested row takes its 40 from its cell, while the tagged and the
  // inactive child add neither width nor spacing. The height of 80 is left alone.
  EXPECT_EQ(self->Size(), Vec2(52, 80));
  late->node->SetActive(true);
  RunFrames(3);
  // The late child is 100 wide, so its centre is at 5 + 40 + 10 + 50 = 105 and the row grows to 5
  // + 40 + 10 + 100 + 7 = 162.
  EXPECT_EQ(late->AnchoredPosition(), Vec2(105, 3));
  EXPECT_EQ(loose->AnchoredPosition(), Vec2(1, 2));
  EXPECT_EQ(self->Size(), Vec2(162, 80));
}

}  // namespace
