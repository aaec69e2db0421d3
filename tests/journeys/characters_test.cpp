/*
 * Checks the figures on the track and the look of the tire: stickmen that fall without slowing it,
 * a driver who moves with his car, a crowd that stays near the tire, and a mesh and trail that
 * follow its tier. Some tests clear the road and place their own figures, others use the track as
 * the game builds it; they then let game time pass and read the scene.
 */
#include "content/characters/characters.h"

#include "content/characters/crowd.h"
#include "content/levels/levels.h"
#include "content/obstacles/obstacles.h"
#include "content/tires/tire_models.h"
#include "engine/render/trail.h"
#include "game/merge/system/merge_system.h"
#include "game/run/characters/penguin_random_walker.h"
#include "game/run/characters/stickman_controller.h"
#include "game/run/obstacles/car_obstacle.h"
#include "support/run_fixture.h"

namespace {

using namespace content;
using namespace engine;
using namespace Kelvro::Tire;

class TrackLifeTest : public RunTest {
 protected:
  void OpenEmptyRoad() {
    LaunchAs({.tier = 1});
    Track()->transformCar->SetActive(false);
  }
};

TEST_F(TrackLifeTest, TheTireKnocksStickmenOverAndFliesAsIfTheyWereNotThere) {
  OpenEmptyRoad();
  PlayRun();
  // The end point of a run with nobody on the road. The second run goes through the queue and must
  // still end within 0.01 of it.
  const Vec3 undisturbed = Tire()->node->Position();

  OpenEmptyRoad();
  const Ref<Node> queue = Track()->node->AddChild("Queue");
  // Fifteen stickmen stand in the tire's path, from z 10 to z 38. The one placed at x 5 afterwards
  // is out of its way and must stay untouched.
  for (int z = 10; z < 40; z += 2) AddStickman(queue, {})->SetPosition({0, 0, z});
  const Ref<Node> aside = AddStickman(Track()->node, {});
  aside->SetPosition({5, 0, 30});
  LaunchTire();

  Ref<BasicRagdoll> fallen;
  WaitUntil([&] {
    // The loop does not stop at a match, so if several ragdolls are active in the same check, the
    // last one found is followed.
    for (const auto ragdoll : queue->GetAllInChildren<BasicRagdoll>()) {
      if (ragdoll->IsActive()) fallen = ragdoll;
    }
    return static_cast<bool>(fallen);
  });
  game->Wait(0.5);
  EXPECT_GT(fallen->hip->Position().y, 2);
  EXPECT_GT(fallen->hip->Position().z, Tire()->node->Position().z);
  for (const auto bone : fallen->Bones()) {
    EXPECT_LT(glm::distance(bone->node->Position(), fallen->hip->Position()), 0.9f);
  }

  WaitUntil([] { return Tire()->node->Position().z > 35; });
  EXPECT_FALSE(aside->GetInChildren<StickmanController>()->IsCollided());
  WaitForEnd(60);
  EXPECT_LT(glm::distance(Tire()->node->Position(), undisturbed), 0.01f);
  EXPECT_EQ(Result().GearsCollectedInRun, 0);
}

TEST_F(TrackLifeTest, ADriverRidesAlongUntilHisCarIsSmashed) {
  OpenEmptyRoad();
  const auto car = CarTemplate({.shape = CarShape::Convertible, .driveDistance = 30})
                       .Instantiate(Vec3(3, 0, 20), kIdentity, Track()->node);
  AddDriver(car, kWhite);
  car->CheckMove();
  game->Wait(3);
  const auto driver = car->node->GetInChildren<BasicRagdoll>();
  EXPECT_LT(glm::distance(driver->hip->Position(), DriverSeat(car)->Position()), 0.01f);

  car->OnBraeak(Tire());
  game->Wait(0.5);
  EXPECT_GT(driver->hip->Position().y, 4);
}

TEST_F(TrackLifeTest, ALoopMapHoldsCharactersOfItsWorldOnlyNearTheTire) {
  // With N campaign levels this is level 6N - 1, which leaves N - 1 when divided by N. The loop
  // map is therefore expected to share the world of the last campaign level; for N = 20 the pair
  // would be 119 and 19.
  LaunchAs({.level = 6 * kCampaignLevelCount - 1});
  const auto crowd = Track()->node->Get<Crowd>();
  EXPECT_EQ(crowd->world, LookOfLevel(kCampaignLevelCount - 1).world);

  size_t met = 0;
  for (int z = 0; z < 2000; z += 100) {
    Tire()->node->SetPosition({0, 20, z});
    // The tire is moved by hand, so the crowd gets a moment to follow before it is checked.
    game->Wait(0.15);
    for (const auto man : Track()->node->GetAllInChildren<StickmanController>()) {
      // Men may stand from 30 behind the tire to 110 ahead of it: with the tire at z 500, between
      // 470 and 610.
      EXPECT_NEAR(man->node->Position().z, static_cast<float>(z) + 40, 70);
      ++met;
    }
  }
  // An empty crowd would pass the loop above without a single check.
  EXPECT_GT(met, 5);
  EXPECT_FALSE(Track()->node->GetInChildren<PenguinRandomWalker>());
}

TEST_F(TrackLifeTest, ANewHighestTierChangesTheTireAndItsTrailAtOnce) {
  LaunchAs({.tier = 2});
  const auto ribbons = [] {
    // Inactive trails have to be counted too, because the trail is hidden until the tire flies.
    return Tire()->node->GetAllInChildren<Trail>(Search::IncludeInactive).size();
  };
  const size_t plainRibbons = ribbons();

  Prefs::SetInt("CURRENT_HIGHEST_TIRE_TIER", kTireTierCount);
  Kelvro::Merge::MergeSystem::Instance()->actionMergeDone.Raise();
  game->Frame();
  // Tiers count from 1 and meshes from 0, so the highest tier has the mesh kTireTierCount - 1. The
  // collider must change along with the visible wheel.
  EXPECT_EQ(Tire()->MeshWheel->Mesh(), TireMesh(kTireTierCount - 1));
  EXPECT_EQ(Tire()->colliderWheel->Mesh(), TireMesh(kTireTierCount - 1));
  EXPECT_GT(ribbons(), plainRibbons);
}

TEST_F(TrackLifeTest, TheTrailShowsOnlyInFlight) {
  LaunchAs({.tier = 3});
  EXPECT_FALSE(Tire()->node->GetInChildren<Trail>());
  LaunchTire();
  WaitForFlight();
  game->Wait(0.5);
  EXPECT_GT(Tire()->node->GetInChildren<Trail>()->Points().size(), 2);
  WaitForEnd(60);
  EXPECT_FALSE(Tire()->node->GetInChildren<Trail>());
}

}  // namespace
