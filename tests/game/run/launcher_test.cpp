/*
 * Tests the way from the force control to the moving tire. A release picks a multiplier by the
 * slider's position, the launcher plays its strike, and the tire starts when the strike ends. The
 * tests check this by the sounds of the club, by callbacks and by the time between them. They also
 * interrupt it with a pause, a second strike or a missing pose.
 */
#include "game/progression/tire_stats/tire_stat_controller.h"
#include "game/run/launcher/ui_select_force.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"

namespace {

using namespace engine;

class LauncherTest : public RunTest {
 protected:
  LauncherTest() { LaunchToLobby(); }

  // The strike has no counter of its own, so the recorded sound stands for each contact of the
  // club.
  int Hits() const { return static_cast<int>(std::ranges::count(sounds, "Shoot_Clubs_Hits")); }
};

// The bands lie evenly around the middle: 2 from 0.4 to 0.6, 1 out to 0.2 and 0.8, and 0.3 beyond.
// A value right on an edge gets the higher multiplier.
TEST(ForceBandsTest, EdgesBelongToTheBetterBand) {
  const UISelectForce force;
  for (const auto& [value, multiplier] : {std::pair{0.0f, 0.3f},
                                          {0.19f, 0.3f},
                                          {0.2f, 1},
                                          {0.39f, 1},
                                          {0.4f, 2},
                                          {0.6f, 2},
                                          {0.61f, 1},
                                          {0.8f, 1},
                                          {0.81f, 0.3f}}) {
    EXPECT_EQ(force.ResolveMultiplier(value), multiplier) << value;
  }
}

using ForceControlTest = EngineTest;

// A release hides the control, and showing it again has to make it ready for another. No slider is
// assigned, and that must not stop the release.
TEST_F(ForceControlTest, EachShowingTakesOneReleaseEvenWithoutASlider) {
  const auto force = Make<UISelectForce>();
  for (int showing = 0; showing < 2; ++showing) {
    force->node->SetActive(true);
    force->OnPointerUp({});
    EXPECT_FALSE(force->node->ActiveSelf()) << "showing " << showing;
  }
}

TEST_F(LauncherTest, ReleaseStrikesTwiceAndLaunchesOnceAtTheSpeedOfItsBand) {
  int launches = 0;
  Controller()->ActionStartMove.Add(Tire(), [&] { ++launches; });
  // The drag to the left ends in the outer band, hence the factor 0.3 below. The tire has its
  // speed already, though it does not move yet.
  LaunchTire(kRed, -400);
  const float speed = Quorvane::TireStatController::Instance()->GetFinalTireSpeed() * 0.3f;
  EXPECT_EQ(Tire()->StartSpeed(), speed);
  game->Wait(0.5);
  // A second finger comes too late.
  Controller()->UISelectForce->OnDrag({.delta = {200, 0}});
  Controller()->UISelectForce->OnPointerUp({});

  // At 1.35 s both hits have sounded, but the launch is still to come, and it follows by 1.5 s.
  // The tire is struck before it flies, and that movement must not count as a run that ended.
  game->Wait(0.85);
  EXPECT_EQ(Hits(), 2);
  EXPECT_EQ(launches, 0);
  EXPECT_EQ(game->State(), "Gameplay") << "the kick was taken for the end of the run";
  game->Wait(0.15);
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(Tire()->node->Parent(), Launcher()->node);
  EXPECT_EQ(Launcher()->node->Position().x, Track()->minClampX);
  EXPECT_FALSE(Launcher()->transShoot->ActiveSelf());
  // Leaves room for a second launch, which the late finger must not have caused.
  game->Wait(2);
  EXPECT_EQ(launches, 1);
}

TEST_F(LauncherTest, PauseWhileAimingLeavesTheLaunchToTheNextTouch) {
  Press("Lobby.Play");
  Reach("Force.Pad");
  // The finger goes down and the pause comes before it is lifted, so this touch must never turn
  // into a release.
  game->Down(PointOf("Force.Pad"));
  PauseAndResume();
  Reach("Force.Pad");
  game->Wait(2);
  EXPECT_EQ(Hits(), 0);
  Press("Force.Pad");
  WaitForFlight();
}

TEST_F(LauncherTest, NewStrikeReplacesTheRunningOne) {
  std::vector<std::string> finished;
  Launcher()->PlayAnimStart([&] { finished.emplace_back("full"); });
  // Short enough that the full strike has not hit yet, so the single hit counted below belongs to
  // the short one. The callback of the replaced strike must not run.
  game->Wait(0.2);
  Launcher()->PlayAnimStartShort([&] { finished.emplace_back("short"); });
  game->Wait(2);
  EXPECT_EQ(finished, std::vector<std::string>{"short"});
  EXPECT_EQ(Hits(), 1);
  EXPECT_LT(glm::distance(Tire()->node->Position(), Launcher()->wheelMove_2->Position()), 0.001f);
}

// A strike that cannot be played must not hold up the game: the tire is under way at once and the
// problem is logged once.
TEST_F(LauncherTest, MissingPoseLaunchesWithoutAStrike) {
  Launcher()->transformClubMove_2 = nullptr;
  LaunchTire();
  EXPECT_FALSE(Tire()->IsStop());
  EXPECT_EQ(Logged("[EnginessWheel] Missing animation transform references."), 1);
}

}  // namespace
