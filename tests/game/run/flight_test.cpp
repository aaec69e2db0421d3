/*
 * Flies the tire in the full game and checks what happens from the launch to the stored result.
 * Fly starts a run on an empty road with chosen saved values, and the tests then change the tire,
 * place it or hit it with obstacles. EndAt takes the short way to a result by moving the tire and
 * stopping it. Scores, passed levels and reveals are read from Prefs, where the end of a run
 * writes them. The last fixture needs no game, only a tire that never saw a level.
 */
#include "content/obstacles/obstacles.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_label.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/levels/level_loader.h"
#include "game/progression/tire_stats/tire_stat_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/obstacles/obs_collider_check.h"
#include "game/run/obstacles/obstacle_base.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"

namespace {

using namespace engine;
using Quorvane::TireStatController;
using Quorvane::UpgradeAttribute::BoostUpgradeType;
using Quorvane::UpgradeAttribute::UpgradeAttributeController;

class FlightTest : public RunTest {
 protected:
  /// Launches the tire down an empty road.
  void Fly(Prefs::Values stored = {}) {
    // The saved values go in with the launch, so the game loads them as its own.
    LaunchAs({}, std::move(stored));
    Track()->transformCar->SetActive(false);
    LaunchTire();
    WaitForFlight();
  }

  /// Ends the run with the tire at `meters`.
  static Quorvane::EndGame::EndgameRunInput EndAt(float meters) {
    // One unit of the track counts as two metres, so 400 metres are z = 200.
    Tire()->node->SetLocalPosition({0, 0, meters / 2});
    Tire()->OnStop();
    return Result();
  }
};

// The factor on the loss falls from 1 at size 0.6 to 0.35 at size 2. Size 1.3 is halfway, so 2.5 *
// 0.675 = 1.6875 is lost per second. Size 2.6 lies past the end and keeps the factor 0.35, which
// gives 0.875.
TEST_F(FlightTest, LargerTireKeepsItsSpeedLonger) {
  for (const auto& [size, lossPerSecond] :
       {std::pair{0.6f, 2.5f}, {1.3f, 1.6875f}, {2.6f, 0.875f}}) {
    Fly();
    const auto stats = TireStatController::Instance();
    // Equal limits force the final size to this value, whatever the tier and the upgrades say.
    stats->minFinalSize = stats->maxFinalSize = size;
    Tire()->decelerationDuration = 2.5f;
    Tire()->decelSizeRefLow = 0.6f;
    Tire()->decelSizeRefHigh = 2;
    Tire()->decelMultiplierAtHighSize = 0.35f;
    const float speed = Tire()->StartSpeed();
    const float z = Tire()->node->Position().z;
    game->Wait(0.5);
    EXPECT_NEAR(speed - Tire()->StartSpeed(), lossPerSecond / 2, 0.06f) << size;
    EXPECT_NEAR(Tire()->node->Position().z - z, speed / 2, 1);
  }
}

TEST_F(FlightTest, BouncinessUpgradeKicksTheTireHigher) {
  const auto riseAfterLanding = [this](int level) {
    Fly({{"Quorvane.Upgrade.Level.Bounciness", level}});
    // The first upward speed after the fall is the bounce itself, before gravity has taken much of
    // it.
    WaitUntil([] { return Tire()->WheelBody()->Velocity().y > 0; });
    return Tire()->WheelBody()->Velocity().y;
  };
  const float plain = riseAfterLanding(0);
  EXPECT_GT(riseAfterLanding(30), plain + 0.5f);
}

// In flight the label shows startSpeed as it is, without its fraction. Once the tire rolls, the
// label shows the speed of the body in km/h: 10 * 3.6 = 36.
TEST_F(FlightTest, WallLeavesTheTireToRollAndTheLabelShowsItsRealSpeed) {
  Fly();
  Tire()->startSpeed = 22.5f;
  Tire()->UpdateTextSpeed();
  EXPECT_EQ(Tire()->textMeshSpeed->Text(), "22km/h");

  int slowDowns = 0;
  Controller()->ActionWheelStartStop.Add(Tire(), [&] { ++slowDowns; });
  Tire()->SubObstacle(TypeObstacle::Destination);
  EXPECT_EQ(Tire()->StartSpeed(), 5);
  game->Wait(0.1);
  // The slow down has been announced by now at the latest, and calling this directly must not
  // announce it twice.
  Tire()->OnStartStop();
  EXPECT_EQ(slowDowns, 1);
  EXPECT_GT(Tire()->WheelBody()->Velocity().z, 4);

  Tire()->WheelBody()->SetVelocity({0, 0, 10});
  Tire()->UpdateTextSpeed();
  EXPECT_EQ(Tire()->textMeshSpeed->Text(), "36km/h");
}

TEST_F(FlightTest, TireBreaksAKindWithoutAThresholdByItself) {
  for (const float threshold : {0.0f, 5.0f}) {
    Fly();
    const auto table = std::make_shared<DataWheel>();
    table->SubObstacleInfos[TypeObstacle::Barrier] = {.GearClaim = 7, .VelocityAccecpt = threshold};
    Tire()->dataWheel = table;
    const auto barrier = content::BarrierTemplate().Instantiate(
        Tire()->node->Position() + Vec3(0, -1, 4), kIdentity);
    // Without its own check the barrier cannot notice the tire, so a break has to come from the
    // tire's side. That happens just for the threshold of 0, and the 7 gears come with it.
    Destroy(barrier->ObsColliderCheck);
    game->Wait(0.3);
    EXPECT_EQ(barrier->thisCollision, threshold == 0);
    EXPECT_EQ(Controller()->wheelController->NumbGearCollect(), threshold == 0 ? 7 : 0);
  }
}

// Slow motion scales the physics step along with time, 0.02 * 0.25 = 0.005, so both have to be put
// back together whichever way it ends.
TEST_F(FlightTest, SlowMotionIsRationedAndAlwaysGivesTimeBack) {
  Fly();
  const auto scaleAfterCrash = [this] {
    Tire()->HightLightTime();
    game->Wait(0.1);
    return Time::Scale();
  };
  EXPECT_EQ(scaleAfterCrash(), 0.25f);
  EXPECT_FLOAT_EQ(Time::FixedStep(), 0.005f);
  game->Wait(1);
  // The first slow motion is over, but the next one is not due yet, so this crash runs at full
  // speed.
  EXPECT_EQ(scaleAfterCrash(), 1);
  EXPECT_EQ(Time::FixedStep(), 0.02f);

  game->Wait(1.5);
  EXPECT_EQ(scaleAfterCrash(), 0.25f);
  // A new game in the middle of slow motion has to restore the step. It also resets the waiting
  // time: the crash below is slowed after the same second that was too short above.
  Controller()->InitGame(Track());
  game->Wait(1);
  EXPECT_EQ(Time::FixedStep(), 0.02f);

  EXPECT_EQ(scaleAfterCrash(), 0.25f);
  // A disabled tire gets no more updates that could end the slow motion, so it must restore both
  // values right here.
  Tire()->SetEnabled(false);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::FixedStep(), 0.02f);
}

TEST_F(FlightTest, LeavingTheTrackEndsTheRunOnce) {
  // The tire is below the track, beyond its end, or both at once. The last case must not count as
  // two endings.
  for (const Vec3& place : {Vec3(0, -8, 30), Vec3(0, 0, 400), Vec3(0, -9, 500)}) {
    Fly();
    Tire()->node->SetLocalPosition(place);
    Tire()->CheckOutRange();
    EXPECT_EQ(game->State(), "EndGame");
    // Leaves time for further range checks, which must not record the run again: the play count
    // stays at 1.
    game->Wait(0.5);
    EXPECT_EQ(Result().RunDistanceMeters, place.z * 2);
    EXPECT_EQ(Prefs::GetInt("Quorvane.Level.PlayCount.0"), 1);
  }
}

TEST_F(FlightTest, HighScoreAndPassFollowTheDistance) {
  struct Case {
    float meters;
    int passedBefore;
    bool highScore;
    bool levelUp;
  };
  // The record to beat is 300, and equalling it is not enough. In the same way 400 metres do not
  // pass the level but 401 do. A level that was passed before still leads on, but leaves the
  // record alone.
  for (const Case c : {Case{300, 0, false, false}, Case{400, 0, true, false},
                       Case{401, 0, true, true}, Case{401, 1, false, true}}) {
    SCOPED_TRACE(c.meters);
    Fly({{"Quorvane.Level.Current.HighScore", 300.0f},
         {"Quorvane.Level.LevelPass.0", c.passedBefore}});
    const auto result = EndAt(c.meters);
    EXPECT_EQ(result.IsHighScore, c.highScore);
    EXPECT_EQ(result.IsLevelUp, c.levelUp);
    EXPECT_EQ(Prefs::GetFloat("Quorvane.Level.Current.HighScore"), c.highScore ? c.meters : 300);
    EXPECT_EQ(Prefs::GetInt("Quorvane.Level.CurrentPlayLevel"), c.levelUp ? 1 : 0);
  }
}

TEST_F(FlightTest, OnlyAPassIntoAMapThatWasShutQueuesItsReveal) {
  constexpr const char* kReveal = "Quorvane.MapSelection.PendingUnlockRevealIndex";
  // Level 3 is the furthest reached, so passing 1 or 2 leads to maps that are already open.
  // Passing 3 opens 4, and its index is kept for the reveal.
  for (const auto& [replayed, revealed] : {std::pair{1, -1}, {2, -1}, {3, 4}}) {
    SCOPED_TRACE(replayed);
    Fly({{"Quorvane.Level.MaxLevelReach", 3}});
    Quorvane::LevelHelper::SetCurrentPlayLevel(replayed);
    EndAt(Track()->MaxDistaneMap() + 1);
    EXPECT_EQ(Prefs::GetInt("Quorvane.Level.CurrentPlayLevel"), replayed + 1);
    EXPECT_EQ(Prefs::GetInt(kReveal, -1), revealed);
  }
}

TEST_F(FlightTest, GapInTheLevelTablePassesTheLevelWithoutMovingOn) {
  Fly();
  const auto table = std::make_shared<Quorvane::LevelDataSO>();
  // Level 1 is missing between 0 and 5. The pass itself is recorded, but neither the furthest
  // level nor a reveal may point at a level without data.
  table->levelInfos = {{.level = 0}, {.level = 5}};
  Quorvane::GameManager::Instance()->LevelLoader()->levelData = table;

  EndAt(450);
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.LevelPass.0"), 1);
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.MaxLevelReach"), 0);
  EXPECT_FALSE(Prefs::HasKey("Quorvane.MapSelection.PendingUnlockRevealIndex"));
  // Past the last row the number still goes up, from 5 to 6; only a gap inside the table blocks
  // the way.
  EXPECT_TRUE(WheelController::TryAdvanceToNextPlayableLevel(5));
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.CurrentPlayLevel"), 6);
}

TEST_F(FlightTest, QuickUpgradesLeaveTheTireRoundAndAtItsSize) {
  LaunchToLobby();
  using enum BoostUpgradeType;
  // The upgrades follow each other after 0.05 s, so an effect on the mesh may still be running
  // when the next one starts. The scale must end equal on all three axes and at the final size,
  // not at a value caught halfway.
  for (const BoostUpgradeType type : {Size, Speed, Speed, Speed}) {
    UpgradeAttributeController::Instance()->TryUpgrade(type);
    game->Wait(0.05);
  }
  game->Wait(1);
  EXPECT_EQ(Tire()->MeshWheel->node->LocalScale(),
            Vec3(TireStatController::Instance()->GetFinalTireSize()));
}

TEST_F(FlightTest, SpaceLaunchesNothingInTheShippedScene) {
  LaunchToLobby();
  InputFeed::Press(Key::Space);
  game->Wait(0.1);
  EXPECT_TRUE(Tire()->IsStop());

  // The same key works once it is assigned, which shows that the press above did reach the game.
  Tire()->launchKey = Key::Space;
  InputFeed::Press(Key::Space);
  game->Wait(0.1);
  EXPECT_FALSE(Tire()->IsStop());
}

class IdleTireTest : public EngineTest {};

// No level has told this tire which step to restore, so disabling it must not write an empty value
// over the 0.02.
TEST_F(IdleTireTest, DisablingItBeforeAnyLevelKeepsThePhysicsStep) {
  Make<WheelMoverController>()->SetEnabled(false);
  EXPECT_EQ(Time::FixedStep(), 0.02f);
  EXPECT_EQ(Logged("step"), 0);
}

}  // namespace
