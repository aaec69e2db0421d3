/*
 * Runs the physics world step by step and checks contacts, motion, joints and queries. The fixture
 * builds grounds, gates, crates and a wheel in the scene, and a recorder on a node writes down the
 * contacts it is told about as short strings. Many tests carry the wheel by setting its node's
 * position before each step, which physics must treat as motion and sweep for triggers. Relaunch
 * gives a test a fresh world when it repeats a scenario.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fifty steps a second; the step counts and damping values below depend on it.
constexpr float kStep = 0.02f;

// Names the body's node rather than the collider's, so several colliders of one body read as the
// same object. Stays are only counted, since they come with every step.
class Recorder : public Component, public ContactListener {
 public:
  std::vector<std::string> events;
  std::function<void(Ref<Collider>)> onEnter;
  Collision lastCollision;
  int stays = 0;

 private:
  void OnTriggerEnter(Ref<Collider> other) override {
    events.push_back("enter " + other->BodyNode()->name);
    // Called after the event is stored, so a hook that reads `events` finds its own entry there.
    CallIfSet(onEnter, other);
  }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerExit(Ref<Collider> other) override {
    events.push_back("exit " + other->BodyNode()->name);
  }
  void OnCollisionEnter(const Collision& collision) override {
    events.push_back("hit " + collision.other->BodyNode()->name);
    lastCollision = collision;
  }
  void OnCollisionExit(const Collision& collision) override {
    events.push_back("leave " + collision.other->BodyNode()->name);
  }
};

/// The corners of a wheel of radius 1 on the x axis.
MeshPtr WheelMesh() {
  std::vector<Vertex> vertices;
  // 24 points 15 degrees apart close the circle on each of the two rims. There are no triangles,
  // as the collider's hull needs only the points.
  for (int i = 0; i < 24; ++i) {
    for (const float x : {-0.4f, 0.4f}) {
      vertices.push_back({AngleAxis(15.0f * i, kRight) * Vec3(x, 1, 0)});
    }
  }
  return std::make_shared<Mesh>(vertices, std::vector<uint32_t>());
}

class PhysicsTest : public EngineTest {
 protected:
  static Ref<Node> At(const std::string& name, Vec3 position) {
    return Scenes::Root()->AddChild(name, position);
  }
  static Ref<Collider> Ground() { return At("Ground", {})->Add<PlaneCollider>(); }
  static Ref<Collider> Gate(const std::string& name, Vec3 position) {
    // Only 0.2 deep along z, so a body moving several units a step can be in front of it in one
    // step and behind it in the next.
    const Ref<Collider> gate = At(name, position)->Add<BoxCollider>(Vec3(4, 4, 0.2f));
    gate->SetTrigger(true);
    return gate;
  }
  static Ref<RigidBody> Crate(Vec3 position, float mass = 1) {
    const Ref<Node> crate = At("Crate", position);
    crate->Add<BoxCollider>(Vec3(1));
    const Ref<RigidBody> body = crate->Add<RigidBody>();
    body->SetMass(mass);
    return body;
  }

  /// One solid and one trigger hull on a scaled child.
  void MakeWheel(Vec3 position, float radius, bool useGravity) {
    wheel = At("Wheel", position)->Add<RigidBody>();
    // Without this, gates lying between two carried positions go unnoticed.
    wheel->sweepsTriggers = true;
    wheel->SetMass(50);
    wheel->SetUseGravity(useGravity);
    // Leaves only the roll about x free, so the wheel cannot tip over or steer.
    wheel->SetConstraints(Freeze::RotationY | Freeze::RotationZ);
    heard = wheel->node->Add<Recorder>();
    look = wheel->node->AddChild("Look");
    // The mesh has radius 1, so the scale is the radius. The colliders have to follow it from the
    // child node.
    look->SetLocalScale(radius);
    solid = look->Add<MeshCollider>(WheelMesh());
    sensor = look->Add<MeshCollider>(WheelMesh());
    sensor->SetTrigger(true);
  }
  // Moves the node by hand and then steps, so the distance does not come from the body's velocity.
  void Carry(float perStep, int steps) {
    for (int i = 0; i < steps; ++i) {
      wheel->node->SetPosition(wheel->node->Position() + kForward * perStep);
      Physics::Step(kStep);
    }
  }
  static void Simulate(float seconds, float step = kStep) {
    // Rounds because the division may fall just short of a whole number, and truncating would then
    // lose a step.
    for (int i = RoundToInt(seconds / step); i > 0; --i) Physics::Step(step);
  }

  // Set by MakeWheel, and replaced by the next call.
  Ref<RigidBody> wheel;
  Ref<Node> look;
  Ref<Collider> solid;
  Ref<Collider> sensor;
  Ref<Recorder> heard;
};

TEST_F(PhysicsTest, ACarriedBodyEntersEachThinTriggerOnceAndNearestFirst) {
  // Around 50000 neighbouring floats are about 0.004 apart, so this start shows whether the sweep
  // copes with coarse positions.
  for (const float start : {0.0f, 50000.0f}) {
    // At 8 a step the wheel goes from 16 to 24 and passes Near and Far within a single step, so
    // their order has to come from the distance.
    for (const float perStep : {0.1f, 3.0f, 8.0f}) {
      SCOPED_TRACE(testing::Message() << perStep << " a step from " << start);
      Relaunch();
      // Created before Near, so order of creation would give the wrong result.
      Gate("Far", {0, 0, start + 22.5f});
      // Spans x from 0.4 to 4.4, while the wheel reaches only 0.2 to the side; a sweep that is too
      // wide would enter it.
      Gate("Beside", {2.4f, 0, start + 20});
      const Ref<Recorder> near = Gate("Near", {0, 0, start + 18})->node->Add<Recorder>();
      MakeWheel({0, 0, start}, 0.5f, false);
      std::vector<std::string> entered;
      heard->onEnter = [&](Ref<Collider> other) { entered.push_back(other->node->name); };

      Carry(perStep, CeilToInt(40 / perStep));

      EXPECT_THAT(entered, ElementsAre("Near", "Far"));
      // The wheel has two hulls, yet the gate hears of one entry and one exit.
      EXPECT_THAT(near->events, ElementsAre("enter Wheel", "exit Wheel"));
    }
  }
}

TEST_F(PhysicsTest, JumpsSweepNothing) {
  Gate("Gate", {0, 0, 10});
  MakeWheel({}, 1, false);
  Simulate(0.1f);

  wheel->node->SetPosition({0, 0, 20});
  // Syncing right after the move turns it into a jump, so the next step does not sweep from 0 to
  // 20.
  Physics::SyncTransforms();
  Simulate(0.1f);

  wheel->node->SetPosition({});
  wheel->SetKinematic(true);
  // A kinematic wheel even stops inside the gate at 10 and still reports nothing.
  Carry(1, 20);
  wheel->node->SetPosition({});
  wheel->SetKinematic(false);
  Simulate(0.1f);

  wheel->sweepsTriggers = false;
  // One carry from 0 to 20 overlaps the gate at neither end, so only a sweep could find it.
  Carry(20, 1);
  EXPECT_THAT(heard->events, IsEmpty());
}

TEST_F(PhysicsTest, ATriggerMovedByItsAncestorNoticesASleepingBodyUntilItIsDisabled) {
  Ground();
  const Ref<RigidBody> crate = Crate({0, 0.5f, 0});
  const Ref<Node> carrier = At("Carrier", {});
  const Ref<Collider> gate = Gate("Gate", {0, 3, -40});
  gate->node->SetParent(carrier);
  const Ref<Recorder> recorder = gate->node->Add<Recorder>();
  Simulate(3);
  // The crate must be asleep first, or the test would not show that a moving trigger finds
  // sleeping bodies.
  ASSERT_TRUE(crate->IsSleeping());

  // Only the parent moves. It brings the gate to y 2 and z 0, where it spans y 0 to 4 and covers
  // the crate.
  carrier->SetPosition({0, -1, 40});
  Simulate(0.2f);
  EXPECT_THAT(recorder->events, ElementsAre("enter Crate"));
  // 0.2 seconds are ten steps: the first enters, the other nine stay.
  EXPECT_EQ(recorder->stays, 9);

  gate->SetEnabled(false);
  Simulate(0.1f);
  EXPECT_THAT(recorder->events, ElementsAre("enter Crate", "exit Crate"));
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassThroughEachOther) {
  Ground();
  const Ref<RigidBody> crate = Crate({0, 0.5f, 0});
  const Ref<Recorder> recorder = crate->node->Add<Recorder>();
  Gate("Gate", {0, -5, 0});
  Simulate(3);

  // Crate, ground and gate share layer 0, so switching off its meeting with itself ends the
  // resting contact. The crate then falls through the gate unnoticed.
  Physics::SetLayersMeet(0, 0, false);
  Simulate(2);
  EXPECT_LT(crate->node->Position().y, -10);
  EXPECT_THAT(recorder->events, ElementsAre("hit Ground", "leave Ground"));
}

TEST_F(PhysicsTest, ListenersMayChangeAnythingOrThrow) {
  const Ref<Recorder> first = Gate("First", {0, 0, 2})->node->Add<Recorder>();
  const Ref<Collider> second = Gate("Second", {0, 0, 3});
  const Ref<Collider> third = Gate("Third", {0, 0, 4});
  const Ref<Recorder> last = Gate("Last", {0, 0, 5})->node->Add<Recorder>();
  MakeWheel({}, 0.5f, false);
  // Acts only on the first gate. It removes or disables gates that the same sweep has still to
  // report, adds a body, queries the world, and finally throws.
  heard->onEnter = [&](Ref<Collider> other) {
    if (other->node->name != "First") return;
    other->SetEnabled(false);
    DestroyNow(second->node);
    third->SetEnabled(false);
    Crate({50, 0, 0});
    // The crate added a line earlier has to be found already, in the middle of the step's
    // callbacks.
    EXPECT_TRUE(Physics::Raycast({{50, 5, 0}, -kUp}, 10));
    throw std::runtime_error("listener");
  };
  // The exception counts as one fault and must not keep the remaining contacts from being
  // reported.
  expectedFaults = 1;

  std::vector<std::string> seen;
  last->onEnter = [&](Ref<Collider> other) {
    // Copied before the wheel goes, because its recorder is destroyed along with it. The copy
    // already holds the entry for Last, so the wheel is told before the gate.
    seen = heard->events;
    DestroyNow(other->BodyNode());
  };
  // One step from 0 to 8 passes the four gates at 2, 3, 4 and 5.
  Carry(8, 1);
  RunFrames(5);

  EXPECT_THAT(seen, ElementsAre("enter First", "enter Last"));
  // First was disabled by the wheel's listener but still gets its own enter, and no exit.
  EXPECT_THAT(first->events, ElementsAre("enter Wheel"));
  EXPECT_FALSE(wheel);
}

TEST_F(PhysicsTest, ACarriedWheelBouncesAlikeFarOutAndInSlowMotion) {
  const auto rebound = [&](float z, float step) {
    Relaunch();
    Ground()->SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.6f}));
    MakeWheel({0, 6.5f, z}, 1.5f, true);
    solid->SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{0, 0.8f}));
    float top = 0;
    for (float time = 0; time < 2.2f; time += step) {
      // 150 units a second, which is 3 per full step; the fall itself is left to gravity.
      wheel->node->SetPosition(wheel->node->Position() + kForward * 150.0f * step);
      Physics::Step(step);
      // The fall of 5 takes about 1 second, so after 1.2 the wheel is rising again. Taking off the
      // radius gives the height of its lowest point.
      if (time > 1.2f) top = std::max(top, wheel->node->Position().y - 1.5f);
    }
    // The second landing would come at about 2.4 seconds, after the loop has ended.
    EXPECT_EQ(std::ranges::count(heard->events, "hit Ground"), 1);
    EXPECT_NEAR(heard->lastCollision.point.y, 0, 0.25f);
    EXPECT_NEAR(heard->lastCollision.normal.y, 1, 1e-4f);
    EXPECT_NEAR(wheel->node->Position().x, 0, 1e-3f);
    return top;
  };

  // The drop is 6.5 - 1.5 = 5. The bounce values 0.6 and 0.8 average 0.7, and the height regained
  // goes with the square of that: 5 * 0.49 = 2.45.
  const float expected = 5 * 0.7f * 0.7f;
  EXPECT_NEAR(rebound(0, kStep), expected, 0.25f);
  EXPECT_NEAR(rebound(50000, kStep), expected, 0.25f);
  EXPECT_NEAR(rebound(0, kStep / 4), expected, 0.25f);
}

TEST_F(PhysicsTest, CollidersFollowScaleAndRoleAndCountAsOneObject) {
  Ground();
  MakeWheel({0, 1, 20000}, 1, true);
  Simulate(1);
  // Now both hulls are solid and touch the ground, but the body already does, so no second hit may
  // be reported.
  sensor->SetTrigger(false);
  Simulate(1);
  EXPECT_EQ(std::ranges::count(heard->events, "hit Ground"), 1);

  // The hulls swap roles, so the former sensor carries the wheel. Half the scale gives radius 0.5,
  // which is the height at which it rests.
  solid->SetTrigger(true);
  look->SetLocalScale(0.5f);
  Simulate(3);
  EXPECT_NEAR(wheel->node->Position().y, 0.5f, 0.02f);

  // This was the last solid hull. A second of free fall is about 4.9, well past -3.
  sensor->SetEnabled(false);
  Simulate(1);
  EXPECT_LT(wheel->node->Position().y, -3);
}

TEST_F(PhysicsTest, ForcesDampingAndConstraints) {
  const Ref<RigidBody> body = Crate({}, 4);
  body->SetUseGravity(false);
  body->node->SetActive(false);
  // Pushes given to an inactive body have no effect yet but are kept until it is active again.
  body->AddForce({8, 0, 0}, ForceMode::Impulse);
  body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
  Simulate(1);
  EXPECT_EQ(body->node->Position(), Vec3());

  body->node->SetActive(true);
  body->AddForce({0, 200, 0});
  Simulate(1);
  // The impulse gives 8 / 4 = 2 along x and the velocity change gives 3 along z. The force lasts
  // one step and gives 200 / 4 * 0.02 = 1 along y.
  EXPECT_LT(glm::distance(body->node->Position(), Vec3(2, 1, 3)), 1e-4f);

  body->SetDamping(5, 0);
  body->SetConstraints(Freeze::PositionY | Freeze::RotationX);
  body->SetAngularVelocity({1, 2, 0});
  Physics::Step(kStep);
  // Damping of 5 over one step leaves 1 - 5 * 0.02 = 0.9 of the speed, so 2 becomes 1.8 and 3
  // becomes 2.7. The frozen axes drop to zero.
  EXPECT_LT(glm::distance(body->Velocity(), Vec3(1.8f, 0, 2.7f)), 1e-4f);
  EXPECT_EQ(body->AngularVelocity(), Vec3(0, 2, 0));

  body->SetKinematic(true);
  body->AddForce({8, 0, 0}, ForceMode::Impulse);
  EXPECT_EQ(body->Velocity(), Vec3());
}

TEST_F(PhysicsTest, LightDebrisThatAHeavyWheelPloughsThroughSettlesTheSameWayEveryTime) {
  // Run twice from a fresh world and compared exactly, so a result that depends on addresses or
  // leftover state shows up.
  const auto crash = [&] {
    Ground();
    std::vector<Ref<RigidBody>> crates;
    for (const float y : {0.5f, 1.5f, 2.5f, 3.5f}) {
      // Three columns of four crates, each 2500 times lighter than the wheel, a ratio that is hard
      // for a contact solver.
      for (const float x : {-0.9f, 0.1f, 1.1f}) crates.push_back(Crate({x, y, 20005}, 0.02f));
    }
    MakeWheel({0, 1.5f, 20000}, 1.5f, true);
    wheel->SetVelocity({0, 0, 15});
    Simulate(1);
    EXPECT_GT(wheel->Velocity().z, 8);
    Simulate(14);
    std::vector<Vec3> places;
    for (const Ref<RigidBody> crate : crates) {
      places.push_back(crate->node->Position());
      EXPECT_TRUE(crate->IsSleeping());
      // A crate lying flat has its centre at 0.5, so less than 0.45 means it sank into the ground.
      EXPECT_GT(places.back().y, 0.45f);
      EXPECT_LT(glm::distance(places.back(), Vec3(0, 0, 20005)), 80);
    }
    return places;
  };

  const std::vector<Vec3> first = crash();
  Relaunch();
  EXPECT_EQ(crash(), first);
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsSupportGoes) {
  const Ref<Collider> shelf = At("Shelf", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(4, 1, 4));
  const Ref<RigidBody> crate = Crate({0, 0.5f, 0});
  Simulate(3);
  ASSERT_TRUE(crate->IsSleeping());

  // Nothing touches the crate itself; moving its support away has to wake it.
  shelf->node->SetPosition({10, 0, 0});
  Simulate(1);
  EXPECT_LT(crate->node->Position().y, -3);
}

TEST_F(PhysicsTest, InterpolationSpansTheCarryAndLeavesNoTrace) {
  const Ref<Recorder> gate = Gate("Gate", {0, 0, -3})->node->Add<Recorder>();
  MakeWheel({}, 1, false);
  const Ref<RigidBody> jumper = Crate({20, 0, 0});
  jumper->SetKinematic(true);
  // The first carry goes from 0 to 3 and the second from 3 to 6, so the interpolated view lies
  // between 3 and 6: 3 + 0.25 * 3 = 3.75.
  Carry(3, 1);
  jumper->node->SetPosition({30, 0, 0});
  Carry(3, 1);

  Physics::BeginInterpolation(0.25f);
  EXPECT_EQ(look->Position(), Vec3(0, 0, 3.75f));
  // The kinematic crate set down elsewhere appears at its new place, not somewhere between 20 and
  // 30.
  EXPECT_EQ(jumper->node->Position().x, 30);
  // Must follow each begin before the next step; it puts the true positions back.
  Physics::EndInterpolation();
  EXPECT_EQ(wheel->node->Position(), Vec3(0, 0, 6));

  // Once the wheel has come to rest, showing it must neither wake it nor pass for a carry through
  // the gate behind it.
  Simulate(3);
  Physics::BeginInterpolation(0.5f);
  Physics::EndInterpolation();
  Physics::Step(kStep);
  EXPECT_TRUE(wheel->IsSleeping());
  EXPECT_THAT(gate->events, IsEmpty());
}

TEST_F(PhysicsTest, JointsHoldNestedBonesTogetherWithinTheirLimits) {
  std::vector<Ref<RigidBody>> bones;
  Build({}, "Arm", [&](Ref<Node> parent) {
    for (int i = 0; i < 3; ++i) {
      // Each bone is a child of the one before, so moving a parent also moves bodies that physics
      // simulates on their own.
      parent = parent->AddChild("Bone", {1, 0, 0});
      parent->Add<BoxCollider>(Vec3(0.8f, 0.2f, 0.2f), Vec3(0.5f, 0, 0));
      bones.push_back(parent->Add<RigidBody>());
      bones.back()->SetKinematic(true);
      bones.back()->SetDamping(1, 1);
      // The first bone has no joint and stays kinematic: the arm hangs from it.
      if (i == 0) continue;
      const Ref<Joint> joint = parent->Add<Joint>();
      joint->connected = bones[i - 1];
      joint->twistAxis = kRight;
      joint->swingLimit = 30;
    }
  });
  Simulate(0.1f);
  bones[1]->SetKinematic(false);
  bones[2]->SetKinematic(false);
  Simulate(4);

  EXPECT_NEAR(glm::distance(bones[1]->node->Position(), bones[2]->node->Position()), 1, 0.03f);
  // The sine of the droop is how far the bone's right axis points down. Gravity pulls each joint
  // to its limit of 30, so the second bone hangs at 30 and the third at 30 + 30 = 60.
  EXPECT_NEAR(std::asin(-bones[1]->node->Right().y) * kRadToDeg, 30, 4);
  EXPECT_NEAR(std::asin(-bones[2]->node->Right().y) * kRadToDeg, 60, 6);

  // Takes the third bone and both joints along; the frames after it must pass without a fault.
  DestroyNow(bones[1]->node);
  RunFrames(5);
}

TEST_F(PhysicsTest, QueriesSeeTheLatestTransformsAndFilter) {
  const Ref<Collider> ground = Ground();
  const Ref<Collider> gate = Gate("Gate", {0, 5, 0});
  Ref<Collider> drum;
  Build({}, "Drum", [&](Ref<Node> node) {
    node->layer = 3;
    drum = node->Add<CylinderCollider>(0.5f, 1.0f);
  });
  Simulate(0.1f);
  // Moved and scaled after the last step, so the queries have to pick up the change themselves.
  // The drum's top is now at y 2, 8 below the ray's start.
  drum->node->SetPosition({0, 1, 0});
  drum->node->SetLocalScale(2);
  const Ray down{{0, 10, 0}, -kUp};

  EXPECT_EQ(Physics::Raycast(down, 1e30f)->collider, gate);
  const auto hit = Physics::Raycast(down, 100, LayerMask::All(), Triggers::Ignore);
  EXPECT_EQ(hit->collider, drum);
  EXPECT_NEAR(hit->distance, 8, 0.02f);
  EXPECT_NEAR(hit->normal.y, 1, 0.01f);
  EXPECT_EQ(Physics::Raycast(down, 100, LayerMask::Of(0), Triggers::Ignore)->collider, ground);
  // The gate's top is at 7, 3 below the start, so 2.9 falls just short.
  EXPECT_FALSE(Physics::Raycast(down, 2.9f));

  std::array<Ref<Collider>, 2> found;
  // The sphere spans y 1.9 to 3.1 and just reaches the drum's top at 2 and the gate's lower edge
  // at 3.
  EXPECT_EQ(Physics::OverlapSphere({0, 2.5f, 0}, 0.6f, found), 2);
  EXPECT_THAT(found, ElementsAre(gate, drum));
  // The ground is in reach too, but the count stops at the size of the array.
  EXPECT_EQ(Physics::OverlapSphere({0, 2.5f, 0}, 50, found), 2);
  // The centre is 1.41 from the drum's axis and the drum's radius is 1, so a gap remains. Testing
  // against the drum's bounding box would report a hit.
  EXPECT_EQ(Physics::OverlapSphere({1, 1, 1}, 0.3f, found), 0);
}

TEST_F(PhysicsTest, FlatCollidersArePickedGroupedAndPaired) {
  const Ref<RigidBody2D> body = At("Body", {})->Add<RigidBody2D>();
  const Ref<Collider2D> far = body->node->AddChild("Far", {6, 0, 0})->Add<Collider2D>();
  const Ref<Collider2D> near = body->node->AddChild("Near", {3, 0, 0})->Add<Collider2D>();
  // With a body of its own, Near no longer belongs to the parent's body, which keeps only Far.
  near->node->Add<RigidBody2D>();

  EXPECT_EQ(Physics2D::Raycast({}, {1, 0}, 10), near);
  // A ray of length 0 picks the collider under a point.
  EXPECT_EQ(Physics2D::Raycast({6.4f, 0.4f}, {}, 0), far);
  EXPECT_FALSE(Physics2D::Raycast({}, {1, 0}, 2));
  EXPECT_THAT(body->AttachedColliders(), ElementsAre(far));

  // The pair has no order: it is set one way round and read or cleared the other.
  Physics2D::IgnoreCollision(near, far, true);
  EXPECT_TRUE(Physics2D::IsCollisionIgnored(far, near));
  Physics2D::IgnoreCollision(far, near, false);
  EXPECT_FALSE(Physics2D::IsCollisionIgnored(near, far));
}

}  // namespace
