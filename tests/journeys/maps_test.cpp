/*
 * Follows maps and the rating prompt from the stored save to the screen: a pass reveals a map
 * whose reward is paid once, a far map is reached by swiping, and a failed rating flow falls back
 * to the store page. Tests write the save before they launch and then work through named buttons,
 * while level, gears and opened links are read from the game itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/foundation/levels/level_helper.h"
#include "services/sandbox/sandbox_options.h"
#include "support/game_test.h"

namespace {

using engine::Prefs;
using Quorvane::LevelHelper;
using services::sandbox::SandboxOptions;

class MapsJourney : public GameTest {
 protected:
  void StoreRegular(Prefs::Values values) {
    values.insert({{"FirstTimePlay", 1}, {"COMPLETE_MERGE_TUTORIAL", 1}});
    Store(values);
  }

  static bool MapButtonHasDot() {
    // Looks the nodes up by name in the current scene, so call it only while the lobby is shown.
    return engine::Scenes::Root()->Find("Lobby.Maps")->Find("NotificationDot")->ActiveSelf();
  }
};

TEST_F(MapsJourney, APassAsksForARatingOnceAndRevealsAMapThatPaysOnce) {
  // The high tier and speed level let a single run pass the first level. One reward is stored as
  // claimed, so the dot is off at first and its later appearance must come from the newly revealed
  // map.
  StoreRegular({{"CURRENT_HIGHEST_TIRE_TIER", 8},
                {"FIRST_TIME_BOARD_INITIALIZED", 1},
                {"Quorvane.Upgrade.Level.Speed", 30},
                {"Quorvane.MapSelection.RewardClaimed.city_1", 1}});
  LaunchToLobby();
  EXPECT_FALSE(MapButtonHasDot());
  PlayRun();
  // An ASSERT, because without a pass neither the rating prompt nor the new map would come and the
  // steps below would have nothing to act on.
  ASSERT_EQ(LevelHelper::GetMaxLevelReach(), 1);
  Press("End.NoThanks");
  Press("Workshop.Home");

  Reach("Rate.Rate");
  game->Wait(0.5);
  game->Tap("Rate.Rate");
  WaitFor("Sandbox.Accept");
  game->Tap("Sandbox.Accept");
  WaitFor("Lobby.Maps");
  // The rating flow succeeded, so the store page must not open as well.
  EXPECT_THAT(game->OpenedUrls(), testing::IsEmpty());
  EXPECT_TRUE(MapButtonHasDot());

  game->Wait(1);
  game->Tap("Lobby.Maps");
  game->Wait(1);
  EXPECT_FALSE(HasTarget("Hud.Shop.Coin"));
  EXPECT_FALSE(HasTarget("Maps.Play.1"));
  WaitFor("Maps.Claim.1");
  EXPECT_TRUE(Shows("UNLOCKED!"));
  EXPECT_FALSE(HasTarget("Maps.Play.2"));

  const int gears = Prefs::GetInt(kGears);
  game->Tap("Maps.Claim.1");
  Press("Reward.Claim");
  WaitFor("Maps.Close");
  EXPECT_FALSE(HasTarget("Maps.Claim.1"));
  game->Tap("Maps.Close");
  WaitFor("Hud.Shop.Coin");
  EXPECT_FALSE(MapButtonHasDot());
  const int gearsAfterClaim = Prefs::GetInt(kGears);
  EXPECT_GT(gearsAfterClaim, gears);

  // A new launch shows that the claim was stored: the map is not revealed again and the gears stay
  // as they were.
  Launch();
  Reach("Lobby.Maps");

  game->Wait(1);
  Press("Lobby.Maps");
  WaitFor("Maps.Play.0");
  EXPECT_FALSE(Shows("UNLOCKED!"));
  EXPECT_FALSE(HasTarget("Maps.Claim.1"));
  EXPECT_EQ(Prefs::GetInt(kGears), gearsAfterClaim);

  game->Tap("Maps.Play.0");
  game->Wait(2);
  EXPECT_EQ(LevelHelper::GetCurrentPlayLevel(), 0);
  PlayRun();
  Press("End.NoThanks");
  Press("Workshop.Home");
  game->Wait(2);
  EXPECT_EQ(game->State(), "Lobby");
  // The prompt was answered before the relaunch, so its absence after another run shows that the
  // answer was kept.
  EXPECT_FALSE(HasTarget("Rate.Close"));
}

TEST_F(MapsJourney, AFarMapIsReachedByDraggingAndPlaysItsOwnLevel) {
  StoreRegular({{"Quorvane.Level.MaxLevelReach", 25}, {"Quorvane.RateGame.Shown", 1}});
  LaunchToLobby();
  Press("Lobby.Maps");
  game->Wait(2);
  EXPECT_TRUE(HasTarget("Maps.Play.19")) << "beyond the campaign it opens on the last map";
  for (int swipe = 0; swipe < 20 && !HasTarget("Maps.Play.0"); ++swipe) {
    game->Down({200, 750});
    // The finger goes down at y 750 and moves in ten steps of 50 to y 250, so a swipe covers 500.
    // The outer loop stops when the first map can be tapped, or after 20 swipes.
    for (int step = 1; step <= 10; ++step) game->Move({200, 750 - 50 * step});
    game->Up();
    game->Wait(1.5);
  }
  game->Tap("Maps.Play.1");
  WaitFor("Lobby.Play");
  EXPECT_EQ(LevelHelper::GetCurrentPlayLevel(), 1) << "a run could start on the old map";
}

TEST_F(MapsJourney, AReviewThatFailsOpensTheStorePage) {
  using enum SandboxOptions::Review;
  for (const auto& [failure, warning] :
       {std::pair{failRequest, "RequestReviewFlow failed: ErrorRequestingFlow"},
        {failLaunch, "LaunchReviewFlow failed: ErrorLaunchingFlow"}}) {
    Quit();
    StoreRegular({{"Quorvane.Level.MaxLevelReach", 1}});
    Launch();
    // Set before the tap on Rate, which starts the flow that is to fail.
    SandboxOptions::Current().review = failure;
    Press("Rate.Rate");
    WaitFor("Lobby.Play");
    EXPECT_EQ(Logged(warning), 1);
    // ElementsAre allows exactly one link, so a link carried over from the first case would fail
    // the second.
    EXPECT_THAT(game->OpenedUrls(), testing::ElementsAre("market://details?id=com.kx.quorvane"));
  }
}

}  // namespace
