/*
 * Runs the figures beside the road and the tire's trail in a bare scene. The helpers build a
 * stickman from an animator with empty clips, a body and a ragdoll of two bones, which the tests
 * then let patrol, knock over and stand up again. The penguin and trail tests build their own
 * objects. Gravity is off for the bodies, so a velocity read from a bone comes from a push. Most
 * checks follow a number of frames, since behaviour and animation advance with them.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "game/run/characters/penguin_random_walker.h"
#include "game/run/characters/stickman_controller.h"
#include "game/run/characters/stickman_skin_changer.h"
#include "game/run/trail/wheel_trail_controller.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace Kelvro::Tire;
using Behavior = StickmanController::BehaviorType;

constexpr Vec3 kHip{0, 1, 0};

// The clips are empty because the tests compare state names alone. "Rest" is the initial state, so
// seeing "Idle" or "Drive" proves that the behaviour chose it.
Ref<Animator> AddAnimator(Ref<Node> node) {
  const auto animator = node->Add<Animator>();
  for (const char* state : {"Rest", "Idle", "Walk", "Drive"}) {
    animator->states[state] = std::make_shared<AnimationClip>();
  }
  animator->initialState = "Rest";
  return animator;
}

Ref<RigidBody> AddWeightlessBody(Ref<Node> node) {
  const auto body = node->Add<RigidBody>();
  body->SetUseGravity(false);
  return body;
}

class CharactersTest : public EngineTest {
 protected:
  /// At the origin, with two bones of mass 10 that are not joined. His patrol leads to x = 5.
  Ref<StickmanController> MakeStickman(Behavior behavior) {
    const auto made = Make<StickmanController>([behavior](StickmanController& man) {
      man.behaviorType = behavior;
      man.rb = AddWeightlessBody(man.node);
      man.patrolFirstPoint = man.node->AddChild("First");
      // The second point lies 3 higher than the man, who must still stay on the ground. Both
      // points are his children, so they would move along with him if the patrol followed them as
      // they stand.
      man.patrolSecondPoint = man.node->AddChild("Second", {5, 3, 0});
      man.animator = AddAnimator(man.node);
      // An empty source name stands for any state. Walking and resting hang on one flag and lead
      // back and forth between two states.
      man.animator->transitions = {{"", "Idle", "isIdle"},
                                   {"", "Drive", "isDriveCar"},
                                   {"Rest", "Walk", "isMoving", true},
                                   {"Walk", "Rest", "isMoving", false}};

      const auto ragdoll = man.basicRagdoll = man.node->Add<BasicRagdoll>();
      ragdoll->baseRb = man.rb;
      ragdoll->baseCollider = man.node->Add<SphereCollider>(0.1f);
      ragdoll->animator = man.animator;
      ragdoll->hip = man.node->AddChild("Hip", kHip);
      // The head is a child of the hip, but no joint ties the two bodies, so a push on one bone
      // does not reach the other.
      for (const Ref<Node> bone : {ragdoll->hip, ragdoll->hip->AddChild("Head", {0, 0, 1})}) {
        ragdoll->bones.push_back(AddWeightlessBody(bone));
        ragdoll->bones.back()->SetMass(10);
        ragdoll->boneColliders.push_back(bone->Add<SphereCollider>(0.1f));
      }
    });
    // Gives the start of the components its frame before the caller looks at them.
    RunFrames();
    return made;
  }
};

TEST_F(CharactersTest, AStickmanTakesThePoseOfHisBehaviour) {
  EXPECT_EQ(MakeStickman(Behavior::Idle)->animator->CurrentState(), "Idle");
  EXPECT_EQ(MakeStickman(Behavior::Drive)->animator->CurrentState(), "Drive");
}

TEST_F(CharactersTest, APatrolWaitsTwoSecondsAtEachEndAndLeavesNothingBehind) {
  const auto man = MakeStickman(Behavior::Patrol);
  struct Moment {
    float after, x, facing;
    const char* state;
  };
  // The 5 units take one second, so he leaves the far end at 3 s, is back at 4 s and leaves again
  // at 6 s. The checks fall at 0.5, 1.2, 2.9, 3.5, 5.9 and 6.5 s. While he waits, he keeps facing
  // the way he came.
  for (const Moment& moment : {Moment{0.5f, 2.5f, 1, "Walk"}, Moment{0.7f, 5, 1, "Rest"},
                               Moment{1.7f, 5, 1, "Rest"}, Moment{0.6f, 2.5f, -1, "Walk"},
                               Moment{2.4f, 0, -1, "Rest"}, Moment{0.6f, 2.5f, 1, "Walk"}}) {
    RunSeconds(moment.after);
    EXPECT_LT(glm::distance(man->node->Position(), kRight * moment.x), 0.4f) << moment.after;
    EXPECT_NEAR(man->node->Forward().x, moment.facing, 0.01f);
    EXPECT_EQ(man->animator->CurrentState(), moment.state);
  }

  Destroy(man->node);
  RunFrames(2);
  // An empty root shows that nothing of the patrol, such as its two points, outlives the man.
  EXPECT_EQ(Scenes::Root()->ChildCount(), 0);
}

// The side is random, so the test needs many tries. If both sides were equally likely, 20 knocks
// to the same side would happen about once in 500,000 runs.
TEST_F(CharactersTest, AKnockPushesOnceToOneSideAndEndsThePatrol) {
  int toTheRight = 0;
  constexpr int kKnocks = 20;
  for (int i = 0; i < kKnocks; ++i) {
    const auto man = MakeStickman(Behavior::Patrol);
    man->OnCollided();
    // The second knock must add nothing, or the speed measured below would not be that of one
    // push.
    man->OnCollided();
    const Vec3 push = man->basicRagdoll->Bones()[0]->Velocity();
    toTheRight += push.x > 0;
    // Both pushes have a speed of 20: straight to the right, or to the left and up at 45 degrees,
    // where each part is 20 / sqrt(2) = 14.14.
    EXPECT_LT(glm::distance(push, push.x > 0 ? Vec3(20, 0, 0) : Vec3(-14.14f, 14.14f, 0)), 0.01f);

    const Vec3 stood = man->node->Position();
    RunFrames(10);
    EXPECT_EQ(man->node->Position(), stood);
    DestroyNow(man->node);
  }
  EXPECT_GT(toTheRight, 0);
  EXPECT_LT(toTheRight, kKnocks);
}

TEST_F(CharactersTest, ARagdollGoesLimpAndStandsUpAgainAsItWas) {
  const auto ragdoll = MakeStickman(Behavior::Idle)->basicRagdoll;
  // The body and the bones swap roles. When he goes limp, the base turns kinematic and its
  // collider and the animator switch off, while the bones become free and solid. The NE checks
  // hold where the property is the opposite of limp.
  const auto expectLimp = [&](bool limp) {
    EXPECT_EQ(ragdoll->IsActive(), limp);
    EXPECT_EQ(ragdoll->baseRb->IsKinematic(), limp);
    EXPECT_NE(ragdoll->baseCollider->Enabled(), limp);
    EXPECT_NE(ragdoll->animator->Enabled(), limp);
    EXPECT_NE(ragdoll->Bones()[1]->IsKinematic(), limp);
    EXPECT_NE(ragdoll->BoneColliders()[1]->IsTrigger(), limp);
  };
  expectLimp(false);
  EXPECT_EQ(ragdoll->hip->Position(), kHip);

  ragdoll->hip->SetRotation(Euler(0, 90, 0));
  ragdoll->EnableRadgoll();
  expectLimp(true);
  // An index outside the two bones goes to the hip, so -1 and 2 give it a speed of 2 and the head
  // gets the 1 of its own push.
  for (const int bone : {-1, 1, 2}) ragdoll->AddForce(bone, kUp, ForceMode::VelocityChange);
  EXPECT_EQ(ragdoll->Bones()[0]->Velocity().y, 2);
  EXPECT_EQ(ragdoll->Bones()[1]->Velocity().y, 1);
  // Spinning the hip for half a second destroys the pose, so that the checks below prove that it
  // is put back.
  ragdoll->Bones()[0]->SetAngularVelocity({1, 2, 3});
  RunSeconds(0.5f);

  // The pose is kept relative to the man. After he moves, the hip returns to one unit above his
  // new place, still turned by the 90 degrees it had before he went limp.
  ragdoll->node->SetPosition({7, 0, 8});
  ragdoll->DisableRadgoll();
  expectLimp(false);
  EXPECT_LT(glm::distance(ragdoll->hip->Position(), Vec3(7, kHip.y, 8)), 0.001f);
  EXPECT_NEAR(ragdoll->hip->Forward().x, 1, 0.001f);
}

TEST_F(CharactersTest, ASkinSetsOneValueOfEachRendererAndKeepsTheOther) {
  const auto skin = Make<StickmanSkinChanger>([](StickmanSkinChanger& changer) {
    changer.renderers = {changer.node->Add<MeshRenderer>(), changer.node->Add<MeshRenderer>()};
    changer.skinType = StickmanSkinType::Hazard;
    changer.color = Rgb(0x123456);
    changer.astronautTexture = std::make_shared<Texture>(1, 1);
    changer.hazardTexture = std::make_shared<Texture>(1, 1);
  });
  // A reference to the live values of the last renderer, so a change that reached only the first
  // one would be noticed.
  const PropertyBlock& worn = skin->renderers.back()->properties;
  skin->ChangeSkin();
  EXPECT_EQ(worn.texture, skin->hazardTexture);
  EXPECT_FALSE(worn.color);

  // Going from a texture skin to a color skin sets the color and leaves the texture, because each
  // skin writes just its own value.
  skin->ChangeSkin(StickmanSkinType::Astronaut);
  skin->ChangeSkin(StickmanSkinType::Color);
  EXPECT_EQ(worn.texture, skin->astronautTexture);
  EXPECT_EQ(worn.color, skin->color);
}

TEST_F(CharactersTest, APenguinWalksAndRestsWithinItsArea) {
  constexpr Vec3 kHome{30, 2, -40};
  // The faster one covers more than twice its stop distance in a frame.
  for (const float speed : {1.5f, 40.0f}) {
    const auto penguin = Make<PenguinRandomWalker>([&](PenguinRandomWalker& walker) {
      walker.node->SetPosition(kHome);
      walker.areaSize = {2, 6};
      walker.moveSpeed = speed;
      walker.animator = AddAnimator(walker.node);
    });
    Vec3 farthest;
    int rests = 0;
    // Counts the changes from walking to resting and keeps the largest distance from home on each
    // axis over the whole walk.
    for (int frame = 0; frame < 3600; ++frame) {
      const bool walked = penguin->animator->CurrentState() == "Walk";
      RunFrames();
      rests += walked && penguin->animator->CurrentState() == "Idle";
      farthest = glm::max(farthest, glm::abs(penguin->node->Position() - kHome));
    }
    EXPECT_GT(rests, 10);
    // The area is centred on home, so a size of 2 by 6 allows 1 along x and 3 along z. The z check
    // also asks for at least 1.5, so that a penguin that hardly moves fails.
    EXPECT_LE(farthest.x, 1);
    EXPECT_EQ(farthest.y, 0);
    EXPECT_NEAR(farthest.z, 2.25f, 0.75f);

    // Clearing the flag has to stop a walk that is already under way.
    penguin->canMove = false;
    const Vec3 stood = penguin->node->Position();
    RunSeconds(5);
    EXPECT_EQ(penguin->node->Position(), stood);
  }
}

// Tier 1 is the first template, so 2 gives "Second", and 8 stops at the last of the three. Tier 0
// shows no trail.
TEST_F(CharactersTest, TheTrailFollowsTheHighestTier) {
  const auto controller = Make<WheelTrailController>([](WheelTrailController& made) {
    const Builder empty = [](Ref<Node>) {};
    made.trailContainer = made.node;
    made.dataTrail = std::make_shared<D_WheelTrail>(
        std::vector<Template>{{"First", empty}, {"Second", empty}, {"Third", empty}});
  });
  const auto trailAt = [&](int tier) {
    Prefs::SetInt("CURRENT_HIGHEST_TIRE_TIER", tier);
    controller->RefreshTrail();
    // The replaced trail needs a frame to disappear before the children are counted.
    RunFrames();
    EXPECT_LE(controller->node->ChildCount(), 1);
    return controller->node->Child(0);
  };
  EXPECT_FALSE(trailAt(0));
  const Ref<Node> second = trailAt(2);
  EXPECT_EQ(second->name, "Second");
  // The same tier again must keep the node; building a new one would restart the trail.
  EXPECT_EQ(trailAt(2), second);
  EXPECT_EQ(trailAt(8)->name, "Third");
  EXPECT_EQ(trailAt(INT32_MIN)->name, "First");
}

}  // namespace
