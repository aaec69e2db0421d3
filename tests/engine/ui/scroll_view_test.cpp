/*
 * Drives a list of numbered cells by jumps, timed scrolls, drags and the wheel, and checks which
 * numbers show and where the scroller comes to rest. The scroller's position counts cells: a whole
 * number puts that cell in the middle of the view, and 100 pixels of drag move it by one. Cells
 * are reused, so Shown reads the number each of them carries at the moment, and the context they
 * share counts cells made and clicks.
 */
#include "engine/ui/scroll_view.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/canvas_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

struct Tally {
  int cellsMade = 0;
  int clicks = 0;
};

class NumberCell : public ScrollCell<int, Tally> {
 public:
  int shown = 0;

  void Initialize() override {
    // Runs when a cell is made, not when it gets another number, so the count shows how well cells
    // are reused.
    ++Context().cellsMade;
    node->Add<Button>()->onClick.Add(this, [this] { ++Context().clicks; });
  }
  void UpdateContent(const int& item) override { shown = item; }
};

/// Cells of 200 units, which is 100 pixels.
class NumberList : public ScrollView<int, Tally> {
 public:
  using ScrollView::Context;

  void Show(int count, int firstNumber = 100) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), firstNumber);
    UpdateContents(numbers);
  }

 private:
  float CellSize() const override { return 200; }
  Template CellTemplate() const override {
    return {"Cell", [](Ref<Node> cell) {
              cell->Add<RectTransform>()->Place({.sizeDelta = {600, 200}});
              cell->Add<Image>()->raycastTarget = true;
              cell->Add<NumberCell>();
            }};
  }
};

class ScrollViewTest : public CanvasTest {
 protected:
  ScrollViewTest() {
    const Ref<Node> node = AddSurface(canvas, "List", {.sizeDelta = {600, 500}});
    list = node->Add<NumberList>();
    scroller = list->scroller = node->Add<Scroller>();
    list->cellContainer = AddRect(node, "Cells");
    list->Show(50);
    RunFrames();
  }

  /// The height of each number that shows.
  std::map<int, float> Shown() const {
    std::map<int, float> heights;
    for (const auto& cell : list->node->GetAllInChildren<NumberCell>()) {
      // y is in canvas units from the middle of the view. Two cells with the same number would
      // merge into one entry.
      heights[cell->shown] = cell->node->LocalPosition().y;
    }
    return heights;
  }

  /// Leaves the finger down.
  void Pull(float pixelsUp, int frames) {
    PointerDown(kScreenCenter);
    // The same distance in fewer steps makes a faster pull.
    for (int i = 1; i <= frames; ++i) {
      PointerMove(kScreenCenter + Vec2(0, pixelsUp * float(i) / float(frames)));
    }
  }

  void LetGoGently() {
    // Holding still first takes the speed out of the pull, so that the release does not fling the
    // list.
    RunSeconds(0.5f);
    PointerUp();
    RunSeconds(1);
  }

  Ref<NumberList> list;
  Ref<Scroller> scroller;
};

TEST_F(ScrollViewTest, AFewCellsServeTheWholeList) {
  // The view reaches 250 units from its middle. Cell 102 would span -500 to -300 and is left out.
  EXPECT_THAT(Shown(), ElementsAre(Pair(100, 0), Pair(101, -200)));
  list->ScrollTo(30, 1, Ease::Linear);
  RunSeconds(1.1f);
  EXPECT_THAT(Shown(), ElementsAre(Pair(129, 200), Pair(130, 0), Pair(131, -200)));
  EXPECT_LE(list->Context().cellsMade, 4);

  list->Show(2, 7);
  // The position was 30, and the shorter list pulls it back to its last cell.
  EXPECT_THAT(Shown(), ElementsAre(Pair(7, 200), Pair(8, 0)));
  list->Show(0);
  EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(ScrollViewTest, ATallerViewFillsUp) {
  list->JumpTo(10);
  list->node->Get<RectTransform>()->SetSizeDelta({600, 900});
  RunFrames();
  EXPECT_EQ(Shown().size(), 5);
}

TEST_F(ScrollViewTest, AlignmentPlacesTheCellAsFarAsThePaddingAllows) {
  list->JumpTo(10, 0);
  // Alignment 0 puts the cell's top at the view's top: 250 - 100 = 150. Alignment 1 does the same
  // at the bottom.
  EXPECT_EQ(Shown()[110], 150);
  list->JumpTo(10, 1);
  EXPECT_EQ(Shown()[110], -150);

  list->paddingHead = 50;
  list->paddingTail = 100;
  list->Refresh();
  list->JumpTo(0, 1);
  // Without padding the first cell could not go below the middle. A head of 50 lets it down to
  // -50, still short of the -150 asked for, and a tail of 100 limits the last cell in the same
  // way.
  EXPECT_EQ(Shown()[100], -50);
  list->JumpTo(49, 0);
  EXPECT_EQ(Shown()[149], 100);
}

TEST_F(ScrollViewTest, ADragCarriesTheCellsAndIsNoClick) {
  Tap(kScreenCenter);
  Pull(130, 10);
  EXPECT_NEAR(scroller->Position(), 1.3f, 0.001f);
  LetGoGently();
  EXPECT_NEAR(scroller->Position(), 1.3f, 0.001f);
  // The one click is from the tap; the drag started on a cell too but adds none.
  EXPECT_EQ(list->Context().clicks, 1);

  scroller->snap = true;
  Pull(30, 10);
  LetGoGently();
  EXPECT_EQ(scroller->Position(), 2);
}

TEST_F(ScrollViewTest, AFlingCoastsOnToAWholeCellEvenWhileGameTimeStandsStill) {
  Time::SetScale(0);
  scroller->snap = true;
  Pull(200, 8);
  PointerUp();
  RunSeconds(3);
  EXPECT_GT(scroller->Position(), 4);
  EXPECT_EQ(scroller->Position(), std::round(scroller->Position()));
}

TEST_F(ScrollViewTest, TheEndsGiveALittleAndSpringBack) {
  Pull(-400, 10);
  // The finger goes four cells past the start, but the list gives way by less than its elasticity.
  EXPECT_LT(scroller->Position(), -0.2f);
  EXPECT_GT(scroller->Position(), -scroller->elasticity);
  LetGoGently();
  EXPECT_EQ(scroller->Position(), 0);

  list->JumpTo(44);
  Pull(400, 3);
  PointerUp();
  for (int frame = 0; frame < 90; ++frame) {
    ASSERT_LE(scroller->Position(), 49 + scroller->elasticity);
    RunFrames();
  }
  EXPECT_EQ(scroller->Position(), 49);
}

TEST_F(ScrollViewTest, WheelNotchesAddUpUnlessDraggingIsOff) {
  PointerMove(kScreenCenter);
  const auto turnTwice = [&] {
    for (int notch = 0; notch < 2; ++notch) {
      InputFeed::Wheel(-1);
      RunFrames();
    }
    RunSeconds(1);
  };
  turnTwice();
  // The second notch comes while the first is still moving the list, so it must add to the target
  // and not to the current position.
  EXPECT_EQ(scroller->Position(), 2);

  scroller->draggable = false;
  turnTwice();
  Pull(200, 5);
  EXPECT_EQ(scroller->Position(), 2);
}

TEST_F(ScrollViewTest, OnlyAScrollThatArrivesCompletes) {
  std::vector<int> arrived;
  const auto scrollTo = [&](int index) {
    // The index is captured by value because the callback runs after scrollTo has returned.
    list->ScrollTo(index, 0.5f, Ease::OutCubic, 0.5f, [&, index] { arrived.push_back(index); });
    RunSeconds(0.2f);
  };
  scrollTo(5);
  Pull(50, 2);
  LetGoGently();
  scrollTo(20);
  scrollTo(9);
  RunSeconds(1);
  // The scroll to 5 is stopped by the drag and the one to 20 is replaced, so neither may report an
  // arrival.
  EXPECT_THAT(arrived, ElementsAre(9));
  EXPECT_EQ(scroller->Position(), 9);
}

}  // namespace
