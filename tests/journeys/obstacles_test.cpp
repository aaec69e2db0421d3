/*
 * Breaks barriers, blocks, cars and the goal wall with the real tire and checks the gears paid,
 * the debris thrown and the order in which pieces break. Tests place their own obstacles on the
 * emptied road, then let the tire fly into them or call OnBraeak directly. Expected gears are
 * summed from the game's own tables, so the tests fix which parts pay rather than how much.
 */
#include "content/obstacles/obstacles.h"

#include <gmock/gmock.h>

#include "content/obstacles/obstacle_tables.h"
#include "engine/core/enum_names.h"
#include "game/foundation/common/simple_pool.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/destination_obs.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"
#include "game/run/track/map_quorvane_controller.h"
#include "support/game_test.h"

using namespace content;
using namespace engine;
using Quorvane::UpgradeAttribute::UpgradeAttributeController;
using testing::ElementsAre;

namespace {

/// The real game, with the tire on its launcher above an empty road.
class ObstaclesTest : public GameTest {
 protected:
  void SetUp() override { Restart(); }
  // Every launch brings a new game, so the controller and the tire are fetched again here.
  // References kept from before belong to the earlier one.
  void Restart() {
    LaunchToLobby();
    run = GameQuorvaneController::Instance();
    tire = run->wheelController->WheelMoverController;
    run->MapQuorvaneController()->transformCar->SetActive(false);
  }

  template <class T>
  static Ref<T> Place(const TemplateOf<T>& source, Vec3 position = {0, 0, 20}) {
    return source.Instantiate(position, kIdentity);
  }
  int Gears() const { return run->wheelController->NumbGearCollect(); }
  static int GearsFor(TypeObstacle kind) {
    return ObstacleKindTable()->SubObstacleInfos.at(kind).GearClaim;
  }
  static int GearsFor(const std::vector<TypePartCar>& kinds) {
    int sum = 0;
    // A kind listed twice is added twice, so callers name each kind once.
    for (const TypePartCar kind : kinds) sum += CarPartTable()->NumbCoinPartCar(kind);
    return sum;
  }
  /// Sends the tire off at the height of a car's door, and keeps it there.
  void FlyLevel(float speed) {
    tire->startSpeed = speed;
    // The start speed has to be set before this call. Height and gravity follow it, so that the
    // tire then stays level at 1.7.
    tire->StartMove();
    tire->node->SetPosition({0, 1.7f, 0});
    tire->WheelBody()->SetUseGravity(false);
  }
  static int BrokenGroups(Ref<DestinationObs> wall) {
    return static_cast<int>(std::ranges::count_if(wall->destinationPieces, [](auto group) {
      // A slot may hold no group, as in the batch test below, so it is checked before its pieces
      // are read.
      return group && group->brokenPieceRoot->ActiveSelf();
    }));
  }

  Ref<GameQuorvaneController> run;
  Ref<WheelMoverController> tire;
};

TEST_F(ObstaclesTest, OnePassPaysOnceAndDebrisLeavesTheTireOnItsLine) {
  // At 20 the fragments are thrown and at 150 they are not, since throwing stops above 100. The
  // tire must keep its line either way.
  for (const float speed : {20.0f, 150.0f}) {
    Restart();
    Place(BarrierTemplate(), {0.5f, 0, 8});
    Place(ConcreteBlockTemplate(), {-0.5f, 0, 9});
    Place(CarTemplate({}), {0, 0, 16});
    const auto missed = Place(CarTemplate({}), {4, 0, 16});
    FlyLevel(speed);
    // Normal time has scale 1. The scale is sampled at every check of the condition, so the lowest
    // value of the slow motion is kept.
    float slowest = 1;
    WaitUntil([&] {
      slowest = std::min(slowest, Time::Scale());
      return tire->node->Position().z > 45;
    });

    // Below size level 10 a car pays for its glass and mirrors only, and each obstacle pays once.
    EXPECT_EQ(Gears(), GearsFor(TypeObstacle::Barrier) + GearsFor(TypeObstacle::BlockConcrete) +
                           GearsFor({TypePartCar::Glass, TypePartCar::Mirror}));
    EXPECT_EQ(slowest, tire->highlightMinTimeScale);
    EXPECT_EQ(tire->WheelBody()->Velocity(), Vec3());
    EXPECT_FALSE(missed->thisCollision);
  }
}

TEST_F(ObstaclesTest, EveryCarPaysEachKindThatTheSizeLevelUnlocksOnce) {
  using enum TypePartCar;
  // Listed in the order of unlocking, so the paying kinds at a level are the first `count`
  // entries. Level 25 has three, Glass, Mirror and BreakFly, and level 26 adds Door. Light and
  // Wheel arrive together at level 41, which takes the count from 4 to 6.
  const std::vector<TypePartCar> byUnlock = {Glass, Mirror, BreakFly, Door, Light, Wheel};
  const std::pair<int, int> kindsByLevel[] = {{9, 2}, {10, 3}, {25, 3}, {26, 4}, {40, 4}, {41, 6}};
  for (const auto& [level, count] : kindsByLevel) {
    UpgradeAttributeController::Instance()->Info().SetSizeLevel(level);
    const std::vector<TypePartCar> paying(byUnlock.begin(), byUnlock.begin() + count);
    for (const CarShape shape : EnumValues<CarShape>()) {
      SCOPED_TRACE(testing::Message() << EnumName(shape) << " at size level " << level);
      const auto car = Place(CarTemplate({.shape = shape}));
      const int before = Gears();
      car->OnBraeak(tire);
      // The second break must pay nothing, or the difference in gears below would be too large.
      car->OnBraeak(tire);

      std::vector<TypePartCar> withIcon;
      for (const auto part : car->carPartsObs) {
        if (part->isShowCoin) withIcon.push_back(part->TypePartCar);
      }
      EXPECT_THAT(withIcon, testing::UnorderedElementsAreArray(paying));
      EXPECT_EQ(Gears() - before, GearsFor(paying));
    }
  }
}

TEST_F(ObstaclesTest, ACrashEndsTheDriveThrowsOnlyGlassAndSettles) {
  const auto car = Place(CarTemplate({.driveDistance = 40, .driveDelay = 1, .driveTime = 4}));
  car->node->SetRotation(Euler(0, 90, 0));
  car->CheckMove();
  game->Wait(3);
  // After the delay of 1 second, 2 of the 4 driving seconds have passed. An even pace would give
  // 20 of the 40 metres; 30 means that the car starts fast and slows down. The rotation turns its
  // way along x.
  EXPECT_NEAR(car->node->Position().x, 30, 0.5f);

  car->OnBraeak(tire);
  EXPECT_FALSE(car->tweenMove);
  EXPECT_FALSE(car->rendererCar->node->ActiveSelf());
  EXPECT_TRUE(car->objDie->ActiveInScene());
  for (const auto part : car->carPartsObs) {
    for (const auto body : part->rbBreak) {
      // Multiplying by the mass gives the impulse, which allows one range for glass pieces of
      // different weight: 0.07 to 0.13. Other parts must not move at all.
      const float impulse = glm::length(body->Velocity()) * body->Mass();
      const bool glass = part->TypePartCar == TypePartCar::Glass;
      EXPECT_NEAR(impulse, glass ? 0.1f : 0, glass ? 0.03f : 0);
      EXPECT_TRUE(body->IsActiveAndEnabled() && !body->IsKinematic());
    }
  }

  game->Wait(20);
  // After 20 seconds every burst must be back in the pool, one for each spawn point.
  EXPECT_EQ(SimplePool::GetStackCount(GasBurstTemplate()), std::ssize(car->tranSpawnFx));
  for (const auto body : car->node->GetAllInChildren<RigidBody>()) {
    EXPECT_TRUE(body->IsSleeping()) << body->node->name;
    EXPECT_GT(body->node->Position().y, -1) << body->node->name;
  }
}

TEST_F(ObstaclesTest, FragmentsAreThrownOnlyAboveSpeed10AndUpTo100) {
  const std::pair<float, bool> cases[] = {{10, false}, {10.1f, true}, {100, true}, {101, false}};
  for (const auto& [speed, thrown] : cases) {
    tire->startSpeed = speed;
    const auto block = Place(ConcreteBlockTemplate());
    block->OnBraeak(tire);

    EXPECT_FALSE(block->TransformIconObs->ActiveSelf());
    ASSERT_FALSE(block->rbBreak.empty());
    for (const auto body : block->rbBreak) {
      // A fragment is pushed along the unit vector towards the tire plus forward, which need not
      // have length 1. Dividing by dot(way, way) gives the factor on that vector: for way (0, 0,
      // 2) and an impulse of (0, 0, 4.2) it is 8.4 / 4 = 2.1.
      const Vec3 way = Normalized(tire->node->Position() - body->node->Position()) + kForward;
      const float strength = glm::dot(body->Velocity() * body->Mass(), way) / glm::dot(way, way);
      EXPECT_NEAR(strength, thrown ? 2.1f : 0, 0.101f) << speed;
    }
  }
}

TEST_F(ObstaclesTest, AnObstacleWithALastingTriggerBreaksOnceButChargesEveryEntry) {
  const auto barrier = Place(BarrierTemplate());
  // Without this collider to switch off, the barrier keeps a trigger after it breaks, so a later
  // entry can be charged again.
  barrier->colliderBase = nullptr;
  barrier->buildFragments = [barrier] {
    const Ref<Node> unlisted = barrier->node->AddChild("Unlisted");
    unlisted->SetActive(false);
    unlisted->Add<MeshCollider>()->SetTrigger(true);
  };
  FlyLevel(60);
  game->Wait(0.5);
  // Sets the tire back in front of the barrier for a second entry, hence twice the gears but a
  // single break.
  tire->node->SetPosition({0, 1.7f, 10});
  game->Wait(0.1);

  EXPECT_EQ(Gears(), 2 * GearsFor(TypeObstacle::Barrier));
  ASSERT_EQ(barrier->MeshColliders.size(), 1u);
  // The collider added while the fragments were built must be picked up by the break, made solid
  // and given the run's material.
  EXPECT_FALSE(barrier->MeshColliders[0]->IsTrigger());
  EXPECT_EQ(barrier->MeshColliders[0]->Material(), run->PhysicObs);
}

TEST_F(ObstaclesTest, ALargeWallBreaksInBatchesFromThePointOfImpact) {
  const auto brokenByFrame = [&](size_t groups, int groupsPerFrame) {
    const auto wall = Place(GoalWallTemplate());
    wall->destinationPieces.resize(groups);
    // An empty slot at the end, which the break has to pass over; it does not appear in the
    // counts.
    wall->destinationPieces.emplace_back();
    wall->groupsPerFrame = groupsPerFrame;
    game->Frame();
    wall->OnBraeak(tire);
    // The tire is above the line between the two middle columns.
    EXPECT_TRUE(wall->destinationPieces[5]->brokenPieceRoot->ActiveSelf());
    std::vector<int> counts;
    // Counts before stepping the frame, so the first entry is what OnBraeak broke by itself.
    for (int frame = 0; frame < 3; ++frame, game->Frame()) counts.push_back(BrokenGroups(wall));
    return counts;
  };

  // Eight groups at four per frame break in one go. Nine break as 4, 4 and 1, giving 4, 8 and 9 in
  // total, and a batch size of 0 works like 1.
  EXPECT_THAT(brokenByFrame(8, 4), ElementsAre(8, 8, 8));
  EXPECT_THAT(brokenByFrame(9, 4), ElementsAre(4, 8, 9));
  EXPECT_THAT(brokenByFrame(9, 0), ElementsAre(1, 2, 3));
}

TEST_F(ObstaclesTest, TheWallStopsATireFarAboveItAndThrowsOnlyItsFirstBatch) {
  const auto wall = Place(GoalWallTemplate());
  FlyLevel(150);
  tire->node->SetPosition({-12, 60, 0});
  WaitUntil([&] { return BrokenGroups(wall) > 0; });
  // The wall is already broken, so this call must neither pay again nor push the tire again.
  wall->OnBraeak(tire);

  EXPECT_EQ(tire->StartSpeed(), 5);
  EXPECT_EQ(Gears(), GearsFor(TypeObstacle::Destination));
  // Compared as momentum, so the expected figure does not depend on the mass of the tire.
  EXPECT_FLOAT_EQ(tire->WheelBody()->Velocity().z * tire->WheelBody()->Mass(), 450);
  EXPECT_FALSE(wall->objWall->ActiveSelf());
  EXPECT_GT(wall->destinationPieces.front()->pieces[0].rigidbody->Velocity().z, 10);

  const auto last = wall->destinationPieces.back();
  // The last group breaks in a later batch. Its piece must have no speed at that moment, unlike
  // the piece of the first group checked above.
  WaitUntil([&] { return last->brokenPieceRoot->ActiveSelf(); });
  EXPECT_EQ(last->pieces[0].rigidbody->Velocity(), Vec3());
}

}  // namespace
