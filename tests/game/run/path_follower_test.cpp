/*
 * Checks where followers stand on a straight 90-unit path, how they advance and when they are
 * replaced. MakeOnPath builds a controller with its path and template and lets the test add
 * settings; ExpectAt then compares the followers' z positions, in list order, with the expected
 * ones.
 */
#include <gmock/gmock.h>

#include "game/run/paths/path_follower_controller.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Quorvane::PathFollowerController;
using Quorvane::PathFollowerSpawnMode;
using testing::FloatNear;
using testing::Pointwise;

class PathFollowerTest : public EngineTest {
 protected:
  /// On a straight path from z = 0 to 90, with followers at 5 units a second.
  template <class Configure>
  Ref<PathFollowerController> MakeOnPath(Configure configure) {
    return Make<PathFollowerController>([&](PathFollowerController& made) {
      made.pathComponent = made.node->Add<Path>();
      made.pathComponent->SetPoints({{0, 0, 0}, {0, 0, 90}});
      made.pathFollowerTemplate = {"Follower", [](Ref<Node> node) {
                                     node->Add<PathFollower>()->endOfPathInstruction =
                                         EndOfPath::Stop;
                                   }};
      configure(made);
    });
  }

  static void ExpectAt(Ref<PathFollowerController> controller, const std::vector<float>& expected) {
    std::vector<float> places;
    for (const auto& follower : controller->Followers()) {
      places.push_back(follower->node->Position().z);
    }
    // Pointwise also fails when the lists differ in length, so the number of followers is checked
    // too.
    EXPECT_THAT(places, Pointwise(FloatNear(0.1f), expected));
  }
};

TEST_F(PathFollowerTest, PresetsSpreadEvenlyOrByTheirShares) {
  struct Case {
    int count;
    int limit;
    std::vector<float> shares;
    std::vector<float> places;
  };
  // Four followers on 90 units stand 90 / 3 = 30 apart. A count of 30 is cut to the limit of 3,
  // and a count of 0 still yields one. Shares are clamped to 0..1, so -1 gives 0 and 2 gives 90.
  for (const Case& c :
       {Case{4, 20, {}, {0, 30, 60, 90}}, Case{30, 3, {}, {0, 45, 90}}, Case{0, 20, {}, {0}},
        Case{5, 0, {}, {}}, Case{4, 20, {-1, 2, 0.5f}, {0, 90, 45, 45}}}) {
    ExpectAt(MakeOnPath([&](PathFollowerController& made) {
               made.presetInstanceCount = c.count;
               made.maxFollowers = c.limit;
               made.normalizedPositionsAlongPath = c.shares;
             }),
             c.places);
  }
}

TEST_F(PathFollowerTest, FollowersMoveOnlyForwardAndStartAnewWhenShownAgain) {
  const auto controller = MakeOnPath([](auto& made) { made.presetInstanceCount = 1; });
  const auto first = controller->Followers()[0];
  // Two seconds at 5 units make 10, the step of -4 changes nothing, and one more second gives 15.
  controller->PrewarmPresetFollowers(2);
  first->AdvanceDistance(-4);
  RunSeconds(1);
  ExpectAt(controller, {15});

  // The follower is at z = 15 and the path now begins at 10, so 5 units lie behind it.
  controller->pathComponent->SetPoints({{0, 0, 10}, {0, 0, 90}});
  EXPECT_NEAR(first->DistanceTravelled(), 5, 0.2f);

  controller->node->SetActive(false);
  // On an inactive node the rebuild keeps the old follower; activating the node brings a new one
  // at the path's start.
  controller->RebuildPresetFollowers();
  EXPECT_EQ(controller->Followers()[0], first);
  controller->node->SetActive(true);
  ExpectAt(controller, {10});
  RunFrames();
  EXPECT_FALSE(first);
}

TEST_F(PathFollowerTest, IntervalModeSpawnsUpToTheLimit) {
  const auto controller = MakeOnPath([](PathFollowerController& made) {
    made.spawnMode = PathFollowerSpawnMode::Interval;
    made.spawnFirstImmediately = true;
    made.maxFollowers = 3;
  });
  EXPECT_EQ(controller->FollowerCount(), 0);
  controller->Spawn();
  RunSeconds(0.7f);
  EXPECT_EQ(controller->FollowerCount(), 2);
  RunSeconds(3);
  EXPECT_EQ(controller->FollowerCount(), 3);

  controller->ClearFollowers();
  controller->spawnMode = PathFollowerSpawnMode::PresetAlongPath;
  // Outside Interval mode, Spawn logs a message and adds nothing.
  controller->Spawn();
  EXPECT_EQ(controller->FollowerCount(), 0);
  EXPECT_EQ(Logged("Spawn Mode = Interval"), 1);
}

}  // namespace
