/*
 * Checks the map selection screen from opening to closing: stacked cards, the intro slide, the
 * unlock reveal, interruptions, close callbacks and reward claims. MapsTest builds an inactive
 * screen whose scroll view makes its cards from BuildCard. A test sets level progress or queues a
 * reveal first, because ShowMap acts on them, then advances time and looks cards up by map index.
 */
#include <gmock/gmock.h>

#include "economy_test.h"
#include "game/foundation/levels/level_helper.h"
#include "game/progression/maps/card_item.h"
#include "game/progression/maps/card_scroll_view.h"
#include "game/progression/maps/map_claim_reward_button.h"
#include "game/progression/maps/map_storage.h"
#include "game/progression/maps/ui_map_selection.h"

namespace {

using namespace engine;
using namespace Quorvane;
using namespace Quorvane::MapSelection;

/// Ten maps with the default stacking; all but map 1 pay 10 coins.
class MapsTest : public EconomyTest {
 protected:
  // The x of 5 tells a card at rest from one that was merely reset to zero.
  static constexpr Vec2 kRest{5, 0};

  MapsTest() {
    std::vector<MapInfo> maps(10);
    for (int index = 0; index < 10; ++index) {
      // Map 0 gets levelMap 9, and its card is expected to read "LEVEL 10".
      maps[index] = {.id = "map" + std::to_string(index), .levelMap = index + 9};
      if (index != 1) maps[index].claimRewards = {{Monetization::RewardType::Coin, 10}};
    }
    Build(canvas, "Maps", [&](Ref<Node> node) {
      screen = node->Add<UIMapSelection>();
      screen->rootCanvasGroup = node->Add<CanvasGroup>();
      screen->mapAsset = std::make_shared<MapSelectionAsset>(maps);
      screen->buttonClose = node->AddChild("Close")->Add<Button>();
      screen->unlockFxTemplate = Template("Burst", [](Ref<Node>) {});
      list = screen->cardScrollView = AddRect(node, "List")->node->Add<CardScrollView>();
      list->scroller = list->node->Add<Scroller>();
      list->cellContainer = AddRect(list->node, "Cards");
      list->cellTemplate = {"Card", BuildCard};
      node->SetActive(false);
    });
  }

  static void BuildCard(Ref<Node> node) {
    const auto card = node->Add<CardItem>();
    card->visualRoot = AddRect(node, "Visual", {.position = kRest});
    card->canvasGroup = node->Add<CanvasGroup>();
    card->levelText = node->AddChild("Level")->Add<Label>();
    card->rootButton = node->Add<Button>();
    card->playLevelButton = node->AddChild("Play")->Add<Button>();
    card->lockedRoot = node->AddChild("Lock");
    card->lockCanvasGroup = card->lockedRoot->Add<CanvasGroup>();
    card->selectedHighlight = node->AddChild("Highlight");
    const auto claim = card->claimRewardButton =
        node->AddChild("Claim")->Add<MapClaimRewardButton>();
    claim->button = claim->node->Add<Button>();
    claim->redNotiDot = claim->node->AddChild("Dot");
    claim->bounceTarget = AddRect(claim->node, "Float", {});
  }

  // Two seconds outlast both the intro, checked as finished after 1.5 s, and the reveal, checked
  // after about 1.8 s.
  void Open() {
    screen->ShowMap();
    RunSeconds(2);
  }
  // Looked up afresh on each call, since a jump may show the map in another cell.
  Ref<CardItem> Card(int index) const { return list->TryGetCardItem(index); }
  float Position() const { return list->scroller->Position(); }

  // A card is unlocked when its index is at most the highest level reached: with 6, card 6 plays
  // and card 7 is locked. The claim button follows the lock alone, so map 1 is no exception
  // although it has no reward.
  void ExpectReadyForThePlayer() const {
    EXPECT_TRUE(list->scroller->draggable);
    for (const Ref<CardItem>& card : list->GetActiveCardItemsSortedByIndex()) {
      const bool unlocked = card->Index() <= LevelHelper::GetMaxLevelReach();
      EXPECT_EQ(card->visualRoot->AnchoredPosition(), kRest) << card->Index();
      EXPECT_EQ(card->playLevelButton->IsInteractable(), unlocked) << card->Index();
      EXPECT_EQ(card->lockedRoot->ActiveSelf(), !unlocked) << card->Index();
      EXPECT_EQ(card->claimRewardButton->node->ActiveSelf(), unlocked) << card->Index();
    }
  }

  Ref<UIMapSelection> screen;
  Ref<CardScrollView> list;
};

TEST_F(MapsTest, CardsBeyondTheNeighboursPileUpBehindThem) {
  Open();
  // Cards lie 500 apart, so position 4.375 puts card 4 at 0.375 * 500 = 187.5 and card 5 at -0.625
  // * 500 = -312.5.
  list->scroller->JumpTo(4.375f);
  RunFrames();
  struct Case {
    int index;
    float y, scale, alpha;
    int drawOrder;
  };
  // Card 3 is half way through the falloff, and so a quarter stacked.
  for (const auto& [index, y, scale, alpha, drawOrder] : {Case{2, 120, 0.88f, 0.6f, 0},
                                                          {3, 549, 0.97f, 0.9f, 2},
                                                          {4, 187.5f, 1, 1, 4},
                                                          {5, -312.5f, 1, 1, 3}}) {
    EXPECT_NEAR(Card(index)->node->LocalPosition().y, y, 0.01f) << index;
    // Card 2 shows the fully stacked look, 0.88 and 0.6. A quarter of the way there, card 3 has
    // scale 1 - 0.25 * 0.12 = 0.97 and alpha 1 - 0.25 * 0.4 = 0.9.
    EXPECT_FLOAT_EQ(Card(index)->visualRoot->node->LocalScale().x, scale) << index;
    EXPECT_FLOAT_EQ(Card(index)->canvasGroup->alpha, alpha) << index;
    // Cards nearer the centre draw later, and so on top: distances 0.375, 0.625, 1.375 and 2.375
    // give orders 4, 3, 2 and 0.
    EXPECT_EQ(Card(index)->node->SiblingIndex(), drawOrder) << index;
  }

  // No frame runs before the checks, so the jump itself must update selection, highlight and
  // scale.
  list->JumpToCenter(7);
  EXPECT_EQ(list->SelectedData()->Id, "map7");
  EXPECT_FLOAT_EQ(Card(7)->visualRoot->node->LocalScale().x, 1.04f);
  EXPECT_TRUE(Card(7)->selectedHighlight->ActiveSelf());
  EXPECT_FALSE(Card(6)->selectedHighlight->ActiveSelf());
}

TEST_F(MapsTest, TheIntroSlidesTheCardsInOneByOneAndThenFindsTheCurrentLevel) {
  // A paused game must not freeze the intro, so it has to run on unscaled time.
  Time::SetScale(0);
  LevelHelper::SetCurrentPlayLevel(6);
  screen->ShowMap();
  EXPECT_EQ(Card(0)->visualRoot->AnchoredPosition().x, kRest.x - 1100);
  EXPECT_EQ(Card(0)->levelText->text, "LEVEL 10");
  RunSeconds(0.3f);
  // Card 0 is ahead of card 1, which shows that the starts are staggered.
  EXPECT_GT(Card(0)->visualRoot->AnchoredPosition().x, Card(1)->visualRoot->AnchoredPosition().x);
  EXPECT_FALSE(list->scroller->draggable);
  EXPECT_FALSE(Card(0)->playLevelButton->interactable);
  EXPECT_EQ(Position(), 0);

  RunSeconds(1.2f);
  EXPECT_EQ(Position(), 6);
  ExpectReadyForThePlayer();

  Card(7)->rootButton->onClick.Raise();
  RunSeconds(0.5f);
  EXPECT_EQ(Position(), 6) << "a locked card was centred";
  Card(5)->rootButton->onClick.Raise();
  RunSeconds(0.5f);
  // The current level is still 6 while the list rests on 5, one card away, so reopening leaves it
  // there.
  Open();
  EXPECT_EQ(Position(), 5) << "a neighbour of the centre needs no scroll";
}

TEST_F(MapsTest, ANewMapLooksLockedUntilTheListHasScrolledToIt) {
  LevelHelper::SetCurrentPlayLevel(3);
  Open();
  // Map 3 is already unlocked in storage; the reveal only makes it look locked for a while. It
  // also starts the list from 0 again, although the first opening left it at 3.
  MapSelectionUnlockStorage::QueueUnlockReveal(3);
  screen->ShowMap();
  RunFrames();
  EXPECT_EQ(Position(), 0);

  RunSeconds(0.5f);
  Card(2)->rootButton->onClick.Raise();
  RunSeconds(0.9f);
  EXPECT_EQ(Position(), 3) << "a tap led the reveal astray";
  // An alpha strictly between 0 and 1 catches the lock in the middle of its fade, before the burst
  // appears.
  EXPECT_THAT(Card(3)->lockCanvasGroup->alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  EXPECT_FALSE(Card(3)->claimRewardButton->node->ActiveSelf());
  EXPECT_FALSE(Card(3)->node->Find("Burst"));

  RunSeconds(0.4f);
  EXPECT_TRUE(Card(3)->node->Find("Burst"));
  ExpectReadyForThePlayer();
  RunSeconds(2);
  EXPECT_FALSE(Card(3)->node->Find("Burst"));
}

TEST_F(MapsTest, ARevealOutsideTheListGivesWayToTheIntro) {
  // Index 10 is one past the last map and -7 lies before the first. Either request is used up by
  // ShowMap, so it cannot return at the next opening.
  for (const int index : {10, -7}) {
    MapSelectionUnlockStorage::QueueUnlockReveal(index);
    screen->ShowMap();
    EXPECT_TRUE(list->HasIntroSlideOffsetPending());
    EXPECT_FALSE(MapSelectionUnlockStorage::HasPendingUnlockReveal());
  }
}

TEST_F(MapsTest, NoInterruptionLeavesACardOutOfPlaceOrLocked) {
  LevelHelper::SetCurrentPlayLevel(5);
  // The four ways are no interruption, an instant hide, an animated hide reopened halfway, and one
  // given 1.2 s to finish.
  const std::vector<Action> interruptions{[] {}, [&] { screen->HideMapInstant(); },
                                          [&] {
                                            screen->HideMap(true);
                                            RunSeconds(0.3f);
                                          },
                                          [&] {
                                            screen->HideMap(true);
                                            RunSeconds(1.2f);
                                          }};
  for (size_t way = 0; way < interruptions.size(); ++way) {
    for (const bool reveals : {false, true}) {
      // The same screen serves all 32 combinations, so damage left by one would also show in the
      // next.
      for (const float after : {0.02f, 0.3f, 0.9f, 1.4f}) {
        SCOPED_TRACE(testing::Message() << way << " " << reveals << " " << after);
        if (reveals) MapSelectionUnlockStorage::QueueUnlockReveal(5);
        screen->ShowMap();
        RunSeconds(after);
        interruptions[way]();
        Open();
        ExpectReadyForThePlayer();
        // Going back to map 0 checks the cards at the start of the list as well as those around
        // level 5.
        list->JumpToMapIndexInstant(0);
        ExpectReadyForThePlayer();
      }
    }
  }
}

TEST_F(MapsTest, CloseCallbacksRunInOrderOnceTheScreenHasGoneUnlessItIsReopened) {
  std::string calls;
  screen->onClose.Add(screen, [&] { calls += "x"; });
  Open();
  // Reopening cancels this close together with its callback, so "dropped" must not turn up in the
  // string.
  screen->HideMap(true, [&] { calls += "dropped"; });
  RunSeconds(0.3f);
  Open();

  // The callback reads the node when it runs, so "a" proves that the screen was already inactive.
  screen->HideMap(true, [&] { calls += screen->node->ActiveSelf() ? "early" : "a"; });
  RunSeconds(0.3f);
  screen->HideMap(true, [&] { calls += "b"; });
  screen->buttonClose->onClick.Raise();
  // The button raises onClose at once, while the HideMap callbacks still wait; the HideMap calls
  // themselves added no "x".
  EXPECT_EQ(calls, "x");
  RunSeconds(0.7f);
  EXPECT_EQ(calls, "xab");

  screen->HideMap(true, [&] { calls += "c"; });
  EXPECT_EQ(calls, "xabc") << "a hidden screen has nothing to wait for";
}

TEST_F(MapsTest, ARewardIsPaidOnceWhicheverCellShowsItsMap) {
  const auto wallet = Make<Wallet>();
  LevelHelper::SetMaxLevelReach(1);
  Open();
  // Returns whether the red dot still shows after the tap. It goes out for a claimed map but stays
  // on for map 1, which has nothing to pay.
  const auto claim = [&](int index) {
    const auto button = Card(index)->claimRewardButton;
    button->button->onClick.Raise();
    return button->redNotiDot->ActiveSelf();
  };
  EXPECT_FALSE(claim(0));
  // The trip to map 9 and back may rebind the cells, so the claimed state must follow the map and
  // not the cell.
  list->JumpToMapIndexInstant(9);
  list->JumpToMapIndexInstant(0);
  EXPECT_FALSE(claim(0));
  EXPECT_TRUE(claim(1));
  EXPECT_EQ(Logged("Map 'map1' has no claim rewards configured"), 1);
  // With a reach of 1, map 2 is locked: the tap pays nothing, and the balance stays at the 10
  // coins of map 0.
  claim(2);
  EXPECT_EQ(wallet->GetBalance(Coin), 10);
  EXPECT_FALSE(MapRewardClaimStorage::IsClaimed("map2"));
}

TEST_F(MapsTest, TheClaimButtonFloatsAroundOnePlace) {
  Open();
  // Each refresh restarts the float. If it took its current height as the new base, the error
  // would grow with each round instead of giving 6 every time.
  for (int restart = 0; restart < 5; ++restart) {
    list->Refresh();
    RunSeconds(0.7f);
    EXPECT_NEAR(Card(0)->claimRewardButton->bounceTarget->AnchoredPosition().y, 6, 0.1f);
  }
}

}  // namespace
