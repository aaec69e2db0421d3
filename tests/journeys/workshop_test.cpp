/*
 * Plays the merge board with one or two fingers and checks that no tire is lost or doubled and
 * that nothing is paid for twice. Visit() stores a prepared save, launches the game and enters the
 * workshop; the tests then drag, buy, leave or quit in the middle of a move. SettledBoard() is the
 * common check: it waits for the board to come to rest and compares tires, records and positions
 * with one another. The recorded sounds are shared state, emptied on each entry, so a test hears
 * just what it caused.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/merge/board/board.h"
#include "game/merge/system/merge_system.h"
#include "support/game_test.h"
#include "support/recorded_events.h"

namespace {

using engine::Prefs;
using engine::Vec2;
using Kelvro::Merge::MergeSystem;
using Tiers = std::vector<int>;

constexpr int kSpots = 16;
constexpr const char* kHighest = "CURRENT_HIGHEST_TIRE_TIER";

std::string Spot(int index) { return "Spot_" + std::to_string(index); }
// SettledBoard() compares this text with the stored one, so it must match the game's format to the
// character. Tier 3 gives {"tireTier":3}, and tier 0 stands for an empty spot.
std::string Record(int tier) { return fmt::format(R"({{"tireTier":{}}})", tier); }

class WorkshopJourney : public GameTest {
 protected:
  struct Save {
    // Index is spot and value is tier, with 0 for an empty spot. Spots past the end get no record.
    Tiers board;
    // Decides whether a merge counts as a new tier: with 5, merging two tires of tier 5 brings the
    // level-up and the offer, while merging two of tier 1 brings neither.
    int highest = 5;
    int gears = 0;
    int tickets = 0;
    bool tutorialDone = true;
  };

  void Visit(const Save& save) {
    Prefs::Values values{{"FirstTimePlay", 1},
                         {"FIRST_TIME_BOARD_INITIALIZED", 1},
                         {"COMPLETE_MERGE_TUTORIAL", int(save.tutorialDone)},
                         {kHighest, save.highest},
                         {kGears, save.gears},
                         {kTickets, save.tickets}};
    for (int i = 0; i < std::ssize(save.board); ++i) values[Spot(i)] = Record(save.board[i]);
    // Quit() comes before Store() so that no running game can write its own state over the
    // prepared values.
    Quit();
    Store(values);
    LaunchToLobby();
    Enter();
  }

  void Enter() {
    Press("Lobby.Workshop");
    Reach("Workshop.Home");
    sounds.clear();
  }

  void LeaveAndReturn() {
    Press("Workshop.Home");
    game->Wait(2);
    Enter();
  }

  /// Leaves the pointer down over `to`.
  void Carry(const std::string& from, const std::string& to) {
    game->Down(PointOf(from));
    game->Move(PointOf(to));
  }
  /// In three frames, which is far less than a merge takes.
  void Flick(int from, int to) {
    Carry(Spot(from), Spot(to));
    game->Up();
  }
  void TapWithASecondFinger(std::string_view target) {
    // Pointer 1 is a second finger beside the one that may be carrying a tire. A frame passes
    // between down and up, so the game sees them as separate events.
    engine::InputFeed::Down(1, PointOf(target));
    game->Frame();
    engine::InputFeed::Up(1);
    game->Frame();
  }
  /// The tiers up to the last tire, once all is at rest. Every tire that shows must lie on a spot
  /// and match its record.
  Tiers SettledBoard() {
    game->Wait(0.7);
    const auto board = MergeSystem::Instance()->Board();
    Tiers tiers;
    for (const auto& spot : board->spots) {
      const auto tire = spot->CurrentTire();
      tiers.push_back(tire ? tire->Tier() : 0);
      // A spot without a record reads as empty, so a board that was never written to still
      // matches.
      EXPECT_EQ(Prefs::GetText(spot->SpotId(), Record(0)), Record(tiers.back())) << spot->SpotId();
      if (!tire) continue;
      EXPECT_LT(glm::distance(tire->Visual()->node->Position(), spot->node->Position()), 0.01f);
    }
    // Counts the tires in the scene, not just those on spots, and so finds one that was left
    // behind by a merge or a drag.
    EXPECT_EQ(std::ssize(engine::Scenes::FindAll<Kelvro::Merge::Tire>()),
              kSpots - std::ranges::count(tiers, 0));
    while (!tiers.empty() && tiers.back() == 0) tiers.pop_back();
    return tiers;
  }

  static int Price() { return MergeSystem::Instance()->CurrentLevelInfo().pricePerTire; }
  static int TierOnSale() { return MergeSystem::Instance()->CurrentLevelInfo().tireTierToBuy; }
  static engine::Ref<engine::Node> HandUnder(std::string_view name) {
    return engine::Scenes::FindNode(name)->Find("Hand");
  }
  // Returns the sounds and empties the list, so the next drop is compared on its own.
  std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }
};

TEST_F(WorkshopJourney, TheTutorialLeadsToTheFirstMergeAndThenHome) {
  Visit({.board = {1, 1}, .highest = 1, .tutorialDone = false});
  const auto hand = HandUnder("MergeTutorial");
  EXPECT_FALSE(HasTarget("Workshop.Bin"));
  EXPECT_TRUE(hand->ActiveInScene());

  Carry("Spot_0", "Spot_9");
  EXPECT_FALSE(hand->ActiveInScene());
  // Lets go off the center of the spot, which must still count as a drop on it.
  game->Move(PointOf("Spot_9") + Vec2(25, 20));
  game->Up();
  EXPECT_TRUE(hand->ActiveInScene());
  // The hand has to start from where the tire lies now, not from its old spot.
  EXPECT_LT(glm::distance(Vec2(hand->Position()), PointOf("Spot_9")), 1);
  // Refreshing and stopping in a row must leave no animation behind: a second later the hand still
  // has to be at the spot.
  MergeSystem::Instance()->RefreshTutorial();
  MergeSystem::Instance()->StopTutorial();
  game->Wait(1);
  EXPECT_LT(glm::distance(Vec2(hand->Position()), PointOf("Spot_9")), 1) << "a loop ran on";
  MergeSystem::Instance()->RefreshTutorial();
  game->Drag("Spot_9", "Spot_1");
  WaitFor("LevelUp.Confirm");
  EXPECT_TRUE(Shows("Level 2"));
  EXPECT_FALSE(hand->ActiveInScene());
  DoubleTap("LevelUp.Confirm");
  EXPECT_EQ(SettledBoard(), (Tiers{0, 2}));
  EXPECT_EQ(Prefs::GetInt(kHighest), 2);
  EXPECT_EQ(Prefs::GetInt("COMPLETE_MERGE_TUTORIAL"), 1);
  EXPECT_TRUE(HasTarget("Workshop.Bin"));
  EXPECT_TRUE(HandUnder("Workshop.Home")->ActiveInScene());

  DoubleTap("Workshop.Home");
  EXPECT_EQ(game->State(), "Lobby");
  Enter();
  // The pointer to the way home is shown once; the next visit must do without it.
  EXPECT_FALSE(HandUnder("Workshop.Home")->ActiveInScene());
  EXPECT_FALSE(HasTarget("Workshop.RewardTire"));
  Quit();
  EXPECT_EQ(RecordedEvents(dataFolder.Path(), "analytics", "halvex_tutorial").size(), 2u);
}

TEST_F(WorkshopJourney, ADropMergesMovesOrReturnsTheTire) {
  using Sounds = std::vector<std::string>;
  // The rows build on one another, as each starts from the board the last one left. In turn they
  // drop a tire on its own spot, on another tier, on an equal tire of tier 15, which does not
  // merge, on an empty spot, and on an equal tire that does.
  const struct {
    int from;
    int to;
    Tiers after;
    Sounds heard;
  } drops[] = {
      {0, 0, {3, 3, 2, 15, 15}, {"S_Merge_Grab"}},
      {0, 2, {3, 3, 2, 15, 15}, {"S_Merge_Grab"}},
      {3, 4, {3, 3, 2, 15, 15}, {"S_Merge_Grab"}},
      {2, 5, {3, 3, 0, 15, 15, 2}, {"S_Merge_Grab", "S_Merge_Release"}},
      {0, 1, {0, 4, 0, 15, 15, 2}, {"S_Merge_Grab", "S_Merge_Merged"}},
  };
  // With 15 as the highest tier, the merge into tier 4 is nothing new and no level-up covers the
  // board.
  Visit({.board = {3, 3, 2, 15, 15}, .highest = 15});
  for (const auto& [from, to, after, heard] : drops) {
    Flick(from, to);
    EXPECT_EQ(SettledBoard(), after) << from << " to " << to;
    EXPECT_EQ(TakeSounds(), heard) << from << " to " << to;
  }

  game->Down(PointOf("Spot_1"));
  // A point that belongs to no spot, so the tire has to go back to spot 1.
  game->Move({270, 850});
  game->Up();
  EXPECT_EQ(SettledBoard(), (Tiers{0, 4, 0, 15, 15, 2}));
  LaunchToLobby();
  EXPECT_EQ(SettledBoard(), (Tiers{0, 4, 0, 15, 15, 2}));
}

TEST_F(WorkshopJourney, TheBinOpensUnderATireAndShredsItForNothing) {
  Visit({.board = {3, 2}});
  Carry("Spot_0", "Workshop.Bin");
  // A small move within the bin must not open it again. Leaving for spot 15 closes it, and coming
  // back opens it a second time, which gives the order of sounds below.
  game->Move(PointOf("Workshop.Bin") + Vec2(8, 0));
  game->Move(PointOf("Spot_15"));
  game->Move(PointOf("Workshop.Bin"));
  game->Up();
  game->Wait(2.1);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"S_Merge_Grab", "S_Merge_Bin_Open",
                                                    "S_Merge_Bin_Close", "S_Merge_Bin_Open",
                                                    "S_Merge_Bin_Shredding", "S_Merge_Bin_Close"}));
  EXPECT_EQ(SettledBoard(), (Tiers{0, 2}));
  EXPECT_EQ(Prefs::GetInt(kGears), 0);
}

TEST_F(WorkshopJourney, TiresArePaidWithGearsThenTicketsThenAdsAndOnceEach) {
  Visit({});
  // Tier and price come from the running game, so a plain visit is needed before the real save can
  // be worked out.
  const int tier = TierOnSale();
  // Pays for two tires and falls one gear short of a third. At a price of 100 that is 299 gears,
  // and the double tap leaves 99.
  Visit({.gears = 3 * Price() - 1, .tickets = 1});
  EXPECT_TRUE(Shows(fmt::format("Buy Tire Lv.{}", tier)));
  DoubleTap("Workshop.Buy.Gear");
  EXPECT_EQ(Prefs::GetInt(kGears), Price() - 1);

  Reach("Workshop.Buy.Ticket");
  DoubleTap("Workshop.Buy.Ticket");
  EXPECT_EQ(Prefs::GetInt(kTickets), 0);
  // The second tap finds no ticket left and must not start an ad through the button that follows.
  EXPECT_FALSE(HasTarget("Sandbox.Close"));
  // The parentheses matter: this is three tires of that tier, whereas braces would make a list of
  // the two numbers.
  EXPECT_EQ(SettledBoard(), Tiers(3, tier));

  Reach("Workshop.Buy.Video");
  DoubleTap("Workshop.Buy.Video");
  WatchAd();
  EXPECT_EQ(SettledBoard(), Tiers(4, tier));
  EXPECT_EQ(Prefs::GetInt(kGears), Price() - 1);
}

TEST_F(WorkshopJourney, AFullBoardTakesNoPayment) {
  const Tiers full(kSpots, 1);
  // Each save can pay in one way at most, which decides the button that shows: gears, then
  // tickets, then the ad.
  const std::pair<const char*, Save> ways[] = {
      {"Workshop.Buy.Gear", {.board = full, .gears = 999}},
      {"Workshop.Buy.Ticket", {.board = full, .tickets = 2}},
      {"Workshop.Buy.Video", {.board = full}}};
  for (const auto& [button, save] : ways) {
    SCOPED_TRACE(button);
    Visit(save);
    game->Tap(button);
    EXPECT_EQ(SettledBoard(), full);
    EXPECT_TRUE(Shows("No Space Left"));
    EXPECT_TRUE(HasTarget(button));
    EXPECT_EQ(Prefs::GetInt(kGears), save.gears);
    EXPECT_EQ(Prefs::GetInt(kTickets), save.tickets);
  }
}

TEST_F(WorkshopJourney, ADropOnEitherSpotOfARunningMergeLosesNoTire) {
  Visit({.board = {1, 1, 1, 1}});
  Flick(0, 1);
  // The merge of spots 0 and 1 is still running. A tire dropped on its target and another on its
  // source must both return to their own spots.
  Flick(2, 1);
  Flick(3, 0);
  EXPECT_EQ(SettledBoard(), (Tiers{0, 2, 1, 1}));
}

TEST_F(WorkshopJourney, LeavingOrQuittingInMidMoveLosesNoTire) {
  Visit({.board = {5, 5, 1, 1}});
  Carry("Spot_0", "Workshop.Bin");
  // The first finger still holds the tire over the bin. Letting go later, in the lobby, must not
  // shred it.
  TapWithASecondFinger("Workshop.Home");
  game->Up();
  EXPECT_EQ(game->State(), "Lobby");
  EXPECT_THAT(sounds, testing::Contains("S_Merge_Bin_Close"));
  EXPECT_EQ(SettledBoard(), (Tiers{5, 5, 1, 1}));

  Enter();
  Flick(0, 1);
  TapWithASecondFinger("Workshop.Home");
  // Leaving lets the running merge finish, so two tires of tier 5 become one of tier 6.
  EXPECT_EQ(SettledBoard(), (Tiers{0, 6, 1, 1}));
  Enter();
  EXPECT_FALSE(HasTarget("Workshop.RewardTire"));

  Flick(2, 3);
  LaunchToLobby();
  // Quitting differs from leaving: the merge had not been recorded yet, so both tires of tier 1
  // are back.
  EXPECT_EQ(SettledBoard(), (Tiers{0, 6, 1, 1}));
}

TEST_F(WorkshopJourney, OnlyTheCarryingFingerLettingGoDropsATire) {
  Visit({.board = {5, 3}});
  Carry("Spot_0", "Workshop.Bin");
  // A pause ends the carry without a drop, so the tire returns although it was over the bin.
  PauseAndResume();
  Reach("Spot_0");
  EXPECT_EQ(SettledBoard(), (Tiers{5, 3}));
  EXPECT_THAT(sounds, testing::Contains("S_Merge_Bin_Close"));

  Carry("Spot_0", "Workshop.Bin");
  engine::InputFeed::Down(1, PointOf("Spot_1"));
  game->Frame();
  // The carrying finger lifts while the second is still down on spot 1. That alone has to shred
  // the tire, and the second finger must not pick up the other one.
  game->Up();
  engine::InputFeed::Up(1);
  EXPECT_EQ(SettledBoard(), (Tiers{0, 3}));
}

TEST_F(WorkshopJourney, ANewTierBringsAnOfferOfTheTierBelowForOneTicket) {
  Visit({.board = {5, 5}, .tickets = 1});
  Flick(0, 1);
  Reach("Workshop.RewardTire");
  EXPECT_TRUE(Shows("Ticket"));
  EXPECT_EQ(SettledBoard(), (Tiers{0, 6}));
  // The offer lies on the free spot 0 and holds it, so the tire of tier 6 has to go back.
  Flick(1, 0);
  EXPECT_EQ(SettledBoard(), (Tiers{0, 6}));

  // The first tap spends the only ticket; the second must neither take another payment nor add a
  // tire.
  DoubleTap("Workshop.RewardTire");
  EXPECT_EQ(SettledBoard(), (Tiers{5, 6}));
  EXPECT_EQ(Prefs::GetInt(kTickets), 0);
  EXPECT_TRUE(HasTarget("Workshop.Buy.Video")) << "the last ticket is gone";
}

TEST_F(WorkshopJourney, AShownLevelUpOutlastsTheCloseOfTheOneBefore) {
  Visit({.board = {5, 5, 5, 5}});
  Flick(0, 1);
  // This also makes a tier 6, which is no longer new, so one level-up is open when it is
  // confirmed.
  Flick(2, 3);
  Press("LevelUp.Confirm");
  game->Wait(0.1);
  // Tier 7 arrives while the first level-up is still closing. The end of that close must not hide
  // the new one.
  MergeSystem::Instance()->Board()->SpawnTireToSpot(7, MergeSystem::Instance()->RequireFreeSpot());
  game->Wait(1);
  EXPECT_TRUE(HasTarget("LevelUp.Confirm"));
  EXPECT_TRUE(Shows("Level 7"));
}

TEST_F(WorkshopJourney, AnOfferOnEnteringLastsTenSecondsAndWaitsForItsTimer) {
  Visit({.board = {5}});
  EXPECT_FALSE(HasTarget("Workshop.RewardTire"));
  // Waits out the timer, since an offer on entering comes only once it has run down.
  game->Wait(MergeSystem::Instance()->CappingTimer()->data->cappingTimeRewardOnEnter);
  LeaveAndReturn();
  game->Wait(9.5);
  EXPECT_TRUE(HasTarget("Workshop.RewardTire"));
  game->Wait(0.6);
  EXPECT_FALSE(HasTarget("Workshop.RewardTire"));
  // The spot where the offer lay must be free again once it has gone.
  Flick(0, 1);
  EXPECT_EQ(SettledBoard(), (Tiers{0, 5}));

  LeaveAndReturn();
  // The offer just shown has started the timer anew.
  EXPECT_FALSE(HasTarget("Workshop.RewardTire"));

  Press("Workshop.Home");
  Press("Lobby.Play");
  EXPECT_TRUE(MergeSystem::Instance()->cappingTimer->IsRewardTireOnEnter())
      << "a run ends the wait";
}

TEST_F(WorkshopJourney, APurchaseBringsOneOfferOnceItsTimerIsUp) {
  Visit({.highest = 8, .gears = 9999});
  game->Wait(MergeSystem::Instance()->CappingTimer()->data->cappingTimeRwAfterMerged);
  // Fourteen purchases on an empty board leave two free spots. The offer takes one, and the other
  // would have room for a second offer, so the count is not held to one by lack of space.
  for (int i = 0; i < kSpots - 2; ++i) game->Tap("Workshop.Buy.Gear");
  EXPECT_EQ(std::ranges::count(game->Targets(), "Workshop.RewardTire", &app::Driver::Target::name),
            1);
}

TEST_F(WorkshopJourney, AnAdThatPaysAfterItsOfferHasGoneStillGivesTheTire) {
  for (const bool spotTaken : {false, true}) {
    Visit({.board = {5}});
    const auto system = MergeSystem::Instance();
    // Makes the offer due at once, without waiting for the timer.
    system->CappingTimer()->RefreshRewardTireOnEnter();
    LeaveAndReturn();
    game->Tap("Workshop.RewardTire");
    // Leaving and entering directly, while the ad is still open, takes away the offer that the ad
    // was watched for.
    system->ExitMode();
    system->EnterMode();
    // Takes the spot where the offer lay. The reward must then go to the next free one, which
    // gives {5, 1, 4} instead of {5, 4}; its tier 4 is one below the highest.
    if (spotTaken) system->Board()->SpawnTireToSpot(1, system->RequireFreeSpot());
    WatchAd();
    EXPECT_EQ(SettledBoard(), (spotTaken ? Tiers{5, 1, 4} : Tiers{5, 4}));
  }
}

TEST_F(WorkshopJourney, ATierThatDoesNotExistIsNeverOffered) {
  // One below this highest tier is still far beyond the tires that exist, so there is nothing to
  // offer even though the timer is up.
  Visit({.highest = INT32_MAX, .tickets = 1});
  MergeSystem::Instance()->CappingTimer()->RefreshRewardTireOnEnter();
  LeaveAndReturn();
  EXPECT_FALSE(HasTarget("Workshop.RewardTire"));
}

}  // namespace
