/*
 * Feeds taps, drags and wheel turns into canvases and checks who hears them and in what order.
 * Buttons from AddButton write their names into a shared list, a Pad logs the events it receives,
 * and TargetNames lists what can be reached, so most results are compared as lists of words. Sizes
 * are in canvas units and pointer positions in pixels, two units to a pixel: a button of 400 units
 * reaches 100 pixels to each side of its centre.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

using Words = std::vector<std::string>;

class Pad : public Component, public PointerListener {
 public:
  // Hover and wheel events go to a list of their own, so that the order of a press can be compared
  // exactly whatever the pointer passes over.
  Words heard;
  Words hovered;

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
  void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
  void OnDrag(const PointerEvent& event) override {
    heard.push_back(fmt::format("drag {} {}", event.delta.x, event.delta.y));
  }
  void OnDrop(const PointerEvent&) override { heard.emplace_back("drop"); }
  void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }
  void OnPointerEnter(const PointerEvent&) override { hovered.emplace_back("enter"); }
  void OnPointerExit(const PointerEvent&) override { hovered.emplace_back("exit"); }
  void OnWheel(float notches) override { hovered.push_back(fmt::format("wheel {}", notches)); }
};

class PointerTest : public CanvasTest {
 protected:
  Ref<Button> AddButton(Ref<Node> parent, const std::string& name,
                        const Placement& place = {.sizeDelta = {400, 400}}) {
    const auto button = AddSurface(parent, name, place)->Add<Button>();
    button->onClick.Add(canvas, [this, name] { clicks.push_back(name); });
    return button;
  }

  static Words TargetNames() {
    Words names;
    for (const auto& target : Canvases::Targets()) names.push_back(target.node->name);
    return names;
  }

  Words clicks;
};

TEST_F(PointerTest, SortingOrderComesBeforeTreeOrder) {
  const auto popup = AddCanvas(canvas, "Popup", 5);
  AddButton(popup->node, "Popup");
  AddButton(canvas, "Under");
  AddButton(canvas, "Over");
  Tap(kScreenCenter);
  // Popup is the first child, so once its order drops below the canvas it loses to both buttons,
  // and the later sibling of these wins.
  popup->sortingOrder = -1;
  Tap(kScreenCenter);
  EXPECT_EQ(clicks, Words({"Popup", "Over"}));
}

TEST_F(PointerTest, GroupsClipsAndDisabledButtonsDecideWhatAPressReaches) {
  AddButton(canvas, "Back", Placement::Fill());
  const auto window = AddRect(canvas, "Window", {.sizeDelta = {100, 100}})->node;
  const auto group = window->Add<CanvasGroup>();
  const auto front = AddButton(AddCanvas(window, "Inner", 1)->node, "Front");
  const auto tap = [&](Vec2 offset = {}) {
    clicks.clear();
    Tap(kScreenCenter + offset);
    return clicks.empty() ? "nothing" : clicks[0];
  };

  // The window reaches 25 pixels from the centre and Front 100, so a tap at 60 hits Front until
  // the window clips it. After that the press falls through to Back.
  EXPECT_EQ(tap({60, 0}), "Front");
  window->Add<ClipRect>();
  EXPECT_EQ(tap({60, 0}), "Back");
  front->interactable = false;
  // A disabled button still swallows the press, and so does a group that is not interactable, even
  // through an inner canvas. The press gets past the group once it stops blocking raycasts.
  EXPECT_EQ(tap(), "nothing");
  front->interactable = true;
  group->interactable = false;
  EXPECT_EQ(tap(), "nothing");
  EXPECT_EQ(TargetNames(), Words{"Back"});
  group->blocksRaycasts = false;
  EXPECT_EQ(tap(), "Back");
}

TEST_F(PointerTest, AnInterruptedPressGivesNoClickAndTheButtonSpringsBack) {
  const auto button = AddButton(canvas, "Button");
  button->pressVisual = AddRect(button->node, "Body")->node;
  const std::vector<Action> interruptions = {
      [&] {
        PointerMove({10, 10});
      },
      [&] { InputFeed::CancelTouches(); },
      [&] { button->interactable = false; },
      [&] {
        button->node->SetActive(false);
        button->node->SetActive(true);
      },
  };
  // Each round presses until the body has visibly shrunk, interrupts, and then lets go. The
  // release must give no click, and the scale must come back to exactly 1.
  for (const Action& interrupt : interruptions) {
    // One of the interruptions leaves the button disabled, which would spoil the next round.
    button->interactable = true;
    PointerDown(kScreenCenter);
    RunSeconds(0.1f);
    EXPECT_LT(button->pressVisual->LocalScale().x, 1);
    interrupt();
    RunFrames();
    PointerUp();
    RunSeconds(0.3f);
    EXPECT_EQ(button->pressVisual->LocalScale(), Vec3(1));
  }
  EXPECT_EQ(clicks, Words{});
}

TEST_F(PointerTest, WhatAClickPutsUnderTheFingerWaitsUntilTheTappingPauses) {
  AddButton(canvas, "Under", {.sizeDelta = {60, 60}});
  const auto over = AddButton(canvas, "Over");
  // AddButton's listener was added first, so clicks already counts the current click here: the
  // first one keeps Over visible and the second hides it.
  over->onClick.Add(canvas, [&] { over->node->SetActive(clicks.size() < 2); });
  for (int tap = 0; tap < 6; ++tap) {
    RunSeconds(0.2f);
    Tap(kScreenCenter);
  }
  // The other four taps follow 0.2 seconds apart and keep restarting the wait, so Under gets none
  // of them and is not even listed. A pause of 0.4 seconds is enough to free it.
  EXPECT_EQ(clicks, Words({"Over", "Over"}));
  EXPECT_EQ(TargetNames(), Words{});
  RunSeconds(0.4f);
  Tap(kScreenCenter);
  EXPECT_EQ(clicks.back(), "Under");

  // A finger that stays down was meant for what is there now.
  over->node->SetActive(true);
  Tap(kScreenCenter);
  PointerDown(kScreenCenter);
  RunSeconds(0.2f);
  EXPECT_EQ(TargetNames(), Words{});
  RunSeconds(0.3f);
  PointerUp();
  EXPECT_EQ(clicks, Words({"Over", "Over", "Under", "Over", "Under"}));
}

TEST_F(PointerTest, APadGetsTheSmallestDragAndItsReleaseFromAnywhere) {
  const auto pad = AddSurface(canvas, "Pad", {.sizeDelta = {400, 400}})->Add<Pad>();
  PointerDown(kScreenCenter);
  PointerMove(kScreenCenter + Vec2(1, 0));
  RunFrames(3);
  PointerMove(kScreenCenter + Vec2(1, 300));
  PointerUp();
  // One pixel is enough to begin a drag on a pad. The release 300 pixels up is outside the pad, so
  // there is no drop, but up and end still arrive.
  EXPECT_EQ(pad->heard, Words({"down", "begin", "drag 1 0", "drag 0 300", "up", "end"}));
}

TEST_F(PointerTest, AButtonInAListClicksUnderAJitterButNotAfterADrag) {
  const auto list = AddSurface(canvas, "List")->Add<Pad>();
  AddButton(list->node, "Row");
  // A slip of 6 pixels stays a click, and the list hears nothing of it. One of 40 turns into a
  // drag of the list, whose first delta carries the whole distance, and the click is lost even
  // though the finger returns.
  for (const float slip : {6.0f, 40.0f}) {
    PointerDown(kScreenCenter);
    PointerMove(kScreenCenter + Vec2(0, slip));
    PointerMove(kScreenCenter);
    PointerUp();
  }
  EXPECT_EQ(clicks, Words{"Row"});
  EXPECT_EQ(list->heard, Words({"begin", "drag 0 40", "drag 0 -40", "drop", "end"}));
}

TEST_F(PointerTest, HoverAndWheelReachTheListenersAboveTheGraphic) {
  const auto list = AddSurface(canvas, "List", {.sizeDelta = {600, 600}})->Add<Pad>();
  AddButton(list->node, "Row");
  PointerMove(kScreenCenter + Vec2(0, 120));
  // Going from the list on to its row is no exit and no second enter, and the wheel turned over
  // the row reaches the list as well.
  PointerMove(kScreenCenter);
  InputFeed::Wheel(2);
  RunFrames();
  PointerMove({10, 10});
  EXPECT_EQ(list->hovered, Words({"enter", "wheel 2", "exit"}));
}

TEST_F(PointerTest, AListenerMayThrowOrDestroyItsNode) {
  const auto button = AddButton(canvas, "Button");
  const auto pad = button->node->Add<Pad>();
  button->onClick.Add(canvas, [] { throw std::runtime_error("broken"); });
  // The fault is expected, and the pad on the same node must still get its click.
  expectedFaults = 1;
  Tap(kScreenCenter);
  EXPECT_EQ(pad->heard, Words({"down", "up", "click"}));

  button->onClick.Clear();
  button->onClick.Add(canvas, [&] { DestroyNow(button->node); });
  Tap(kScreenCenter);
  EXPECT_FALSE(button);
}

TEST_F(PointerTest, EveryListedTargetAnswersATapAtItsPoint) {
  AddButton(canvas, "TapArea", Placement::Fill());
  AddButton(canvas, "Covered");
  AddButton(canvas, "OffScreen", {.position = {2000, 0}});
  // Its centre is at x = 270 + 280 = 550, beyond the 540 pixel wide screen, so its point has to
  // lie in the strip that still shows. TapArea likewise needs a point away from its covered
  // centre.
  AddButton(canvas, "HalfOnScreen", {.position = {560, 0}});
  AddSurface(canvas, "Panel", {.sizeDelta = {500, 500}});
  AddButton(canvas, "Hidden")->node->SetActive(false);
  AddButton(canvas, "Turned")->node->SetLocalRotation(Euler(0, 0, 45));

  const Words expected = {"TapArea", "HalfOnScreen", "Turned"};
  EXPECT_EQ(TargetNames(), expected);
  for (const auto& target : Canvases::Targets()) Tap(target.point);
  EXPECT_EQ(clicks, expected);
}

TEST_F(PointerTest, AWorldTargetIsListedWhileItsSurfaceIsUncovered) {
  Scenes::Root()->AddChild("Camera")->Add<Camera>();
  const auto pad = AddSurface(canvas, "Pad");
  pad->Add<Pad>();
  Scenes::Root()->AddChild("Ahead", {0, 0, 5})->Add<WorldTarget>()->surface = pad;
  Scenes::Root()->AddChild("Behind", {0, 0, -5})->Add<WorldTarget>()->surface = pad;
  EXPECT_EQ(TargetNames(), Words({"Pad", "Ahead"}));
  AddButton(pad, "Button");
  // Ahead shows where the button now lies, so a tap there would no longer reach its surface. The
  // pad stays listed because other parts of it are free.
  EXPECT_EQ(TargetNames(), Words({"Pad", "Button"}));
}

}  // namespace
