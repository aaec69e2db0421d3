/*
 * Plays runs from the launcher to the end screen and compares what they report with the tire, the
 * track and the stored values. A test sets up a player, launches and waits for the flight, then
 * either lets the run finish or puts its own obstacles in the tire's path. Result() is read after
 * the run has ended, since that is when its distances and gears are final. The last suite repeats
 * one kind of run over a grid of players, forces and aims.
 */
#include "content/levels/levels.h"
#include "content/obstacles/obstacle_tables.h"
#include "content/obstacles/obstacles.h"
#include "content/tires/tire_models.h"
#include "engine/audio/audio_source.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/destination_obs.h"
#include "support/run_fixture.h"

namespace {

using namespace engine;

class RunJourney : public RunTest {
 protected:
  // Levels count from 0, so the number of campaign levels is itself the index of the first level
  // past them.
  static constexpr int kFirstLoopLevel = content::kCampaignLevelCount;
  static constexpr Player kChampion{.tier = content::kTireTierCount, .upgrades = 49};

  static Player ChampionOn(int level) {
    Player player = kChampion;
    player.level = level;
    return player;
  }
};

TEST_F(RunJourney, FirstRunSmashesSomethingAndStoresItsProgress) {
  LaunchToLobby();
  LaunchTire(kGreen, 400);
  // An aim of 400 pixels takes the launcher all the way to its clamp, hence the exact comparison.
  EXPECT_EQ(Launcher()->node->Position().x, Track()->maxClampX);
  EXPECT_FALSE(HasTarget("Force.Pad"));
  WaitForFlight();
  game->Wait(0.1);
  EXPECT_TRUE(Tire()->tranMeshSpeed->ActiveInScene());
  WaitForEnd(70);

  const auto result = Result();
  // A unit of z counts as two meters: a tire resting at z = 60 has run 120.
  EXPECT_NEAR(result.RunDistanceMeters, Tire()->node->Position().z * 2, 0.1f);
  EXPECT_GT(result.RunDistanceMeters, 100);
  EXPECT_EQ(result.MaxDistanceMeters, 400);
  EXPECT_GT(result.GearsCollectedInRun, 0);
  EXPECT_TRUE(result.IsHighScore);
  EXPECT_FALSE(result.IsLevelUp);
  WaitFor("End.NoThanks");

  Launch();
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.PlayCount.0"), 1);
  EXPECT_EQ(Prefs::GetFloat("Quorvane.Level.Current.HighScore"), result.RunDistanceMeters);
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.LevelPass.0"), 0);
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.MaxLevelReach"), 0);
}

TEST_F(RunJourney, BreakingTheWallPassesTheLevelAndTheNextRunStartsAfresh) {
  LaunchAs({.tier = 6, .upgrades = 10}, {{"COMPLETE_MERGE_TUTORIAL", 1}});
  PlayRun(kGreen, -400);
  EXPECT_TRUE(Result().IsLevelUp);
  // The map of level 0 is 400 long, so the bound leaves 80 for what the tire still covers around
  // the wall.
  EXPECT_LT(Result().RunDistanceMeters, 480) << "the wall did not stop the tire";
  EXPECT_FALSE(Track()->destination->objWall->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.LevelPass.0"), 1);
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.CurrentPlayLevel"), 1);
  EXPECT_EQ(Prefs::GetInt("Quorvane.MapSelection.PendingUnlockRevealIndex"), 1);

  Press("End.NoThanks");
  Press("Workshop.Home");
  Reach("Lobby.Play");
  EXPECT_EQ(Track()->MaxDistaneMap(), 600);
  EXPECT_LT(glm::distance(Tire()->node->Position(), EnginessWheel::kHome), 0.01f);
  // Right() along x means that no yaw or sideways tilt is left from the run before.
  EXPECT_NEAR(Tire()->node->Right().x, 1, 0.001f);

  PlayRun(kRed);
  EXPECT_EQ(Result().MapLevel, 1);
  EXPECT_GT(Result().RunDistanceMeters, 10);
  EXPECT_LT(Result().RunDistanceMeters, 200);
  EXPECT_LT(Result().GearsCollectedInRun, 25) << "the last run's gears were carried over";
}

TEST_F(RunJourney, ARunEndsHoweverBouncyTheSaveMakesTheTire) {
  LaunchAs({.level = 200, .tier = 7, .upgrades = 54},
           {{"Quorvane.Upgrade.Level.Bounciness", 1'000'000}});
  // There is no expectation here: the run coming to its end is the whole test.
  PlayRun();
}

TEST_F(RunJourney, LoopMapIsPlayedThroughItsWall) {
  const int level = kFirstLoopLevel;
  LaunchAs({.level = level, .tier = kChampion.tier, .upgrades = 150});
  PlayRun();
  EXPECT_EQ(Result().MaxDistanceMeters, 4400);
  EXPECT_TRUE(Result().IsLevelUp);
  EXPECT_FALSE(Track()->destination->objWall->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.MaxLevelReach"), level + 1);
}

TEST_F(RunJourney, LoopMapsGrowWithTheLevelUpToAHundredKilometers) {
  // Twenty levels add 4000 to the 4400 of the first loop map, which is 200 a level. INT32_MAX
  // checks that the length stops at its cap instead of overflowing.
  for (const auto& [level, meters] :
       {std::pair{kFirstLoopLevel + 20, 8400}, {INT32_MAX, 100'000}}) {
    LaunchAs({.level = level});
    EXPECT_EQ(Track()->MaxDistaneMap(), meters);
  }
}

TEST_F(RunJourney, FastTireBreaksAllInItsWayAndEachPaysOnce) {
  LaunchAs(ChampionOn(kFirstLoopLevel));
  LaunchTire();
  WaitForFlight();

  // Each is put right in the tire's way, whatever the height of its bounce. They are thinner than
  // one step of the flight.
  for (const auto& obstacle : Track()->node->GetAllInChildren<ObstacleBase>()) {
    // The track's own obstacles would add gears of their own and spoil the exact count at the end.
    obstacle->node->SetActive(false);
  }
  constexpr int kBarriers = 20;
  for (int i = 0; i < kBarriers; ++i) {
    // The position is read afresh for each barrier. The distance ahead grows from 6 to 8.47, so
    // that the barriers do not all fall on the same part of a flight step.
    const Vec3 place = Tire()->node->Position() + Vec3(0, -0.5f, 6 + 0.13f * static_cast<float>(i));
    const auto barrier = content::BarrierTemplate().Instantiate(place, kIdentity, Track()->node);
    game->Wait(0.3);
    EXPECT_TRUE(barrier->thisCollision) << i;
  }
  // Equality catches both a barrier that paid nothing and one that paid twice.
  EXPECT_EQ(Controller()->wheelController->NumbGearCollect(),
            kBarriers *
                content::ObstacleKindTable()->SubObstacleInfos.at(TypeObstacle::Barrier).GearClaim);
}

TEST_F(RunJourney, CarHonksOnceTheTireIsInItsWayAndFallsSilentWhenHit) {
  LaunchAs({.tier = 6, .upgrades = 10});
  LaunchTire();
  WaitForFlight();
  // The product drops the height to 0 and keeps x and z, which puts the car on the ground 45 ahead
  // of the tire.
  const Vec3 place = Tire()->node->Position() * Vec3(1, 0, 1) + kForward * 45.0f;
  const auto car = content::CarTemplate({}).Instantiate(place, Euler(0, 180, 0), Track()->node);
  content::AddHorn(car);
  const auto horn = car->node->GetInChildren<AudioSource>();

  game->Wait(0.1);
  EXPECT_TRUE(horn->Muted());
  WaitUntil([horn] { return !horn->Muted(); }, 2);
  EXPECT_LT(Tire()->node->Position().z, place.z - 10);
  // The hit is reported directly, so the test does not depend on the tire coming down on the car.
  car->OnBraeak(Tire());
  EXPECT_FALSE(horn->IsActiveAndEnabled());
}

TEST_F(RunJourney, BouncesSoundOfWhatTheTireIsMadeOf) {
  const std::pair<int, std::string> cases[] = {{1, "Shoot_Wheel_Wood_Bounce"},
                                               {6, "Shoot_Wheel_Metal_Bounce"}};
  for (const auto& [tier, expected] : cases) {
    LaunchAs({.tier = tier});
    sounds.clear();
    LaunchTire();
    // The rubble sound marks the first bounce; by then the material's sound must have been heard
    // too.
    WaitUntil([&] { return std::ranges::count(sounds, "Shoot_Wheel_Rubble_Bounce") > 0; });
    for (const auto& other : cases) {
      // The comparison yields 1 for the tier's own sound and 0 for the other, so a doubled sound
      // fails as well.
      EXPECT_EQ(std::ranges::count(sounds, other.second), other.second == expected) << tier;
    }
  }
}

class EveryShot : public RunJourney,
                  public testing::WithParamInterface<std::tuple<bool, float, float>> {};

TEST_P(EveryShot, EndsByItselfOnTheRoad) {
  const auto [strongest, force, aimPixels] = GetParam();
  // A map too long to finish, so that no wall helps.
  LaunchAs(strongest ? ChampionOn(kFirstLoopLevel + 60) : Player());
  LaunchTire(force, aimPixels);
  WaitForFlight();
  // The tire has to come to rest first; the end of the run gets a time limit of its own.
  WaitUntil([] { return Tire()->IsStop(); }, 60);
  WaitForEnd(10);

  const Vec3 rest = Tire()->node->Position();
  EXPECT_LT(std::abs(rest.x), 8);
  EXPECT_GT(rest.y, 0);
  EXPECT_LT(rest.y, 2);
  EXPECT_GT(rest.z, 8) << "it has not cleared the tower";
}

// Two players, three forces and two aims make twelve runs.
INSTANTIATE_TEST_SUITE_P(RunJourney, EveryShot,
                         testing::Combine(testing::Bool(), testing::Values(0.5f, 0.3f, 0.1f),
                                          testing::Values(-400.0f, 400.0f)));

}  // namespace
