/*
 * Runs the solid bodies in a Bullet world. An Actor builds its geometry and centre of mass, enters
 * the world in its constructor and leaves it in its destructor; a BallJoint ties two actors'
 * bodies together in between. In each step, Dynamics goes over the contacts that Bullet has found
 * before they are solved, drops those between layers that do not meet, sets friction and bounce,
 * and records the touches. Step returns that list by reference, and the next Step clears it.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"

namespace engine::detail {
namespace {

/// Slower impacts do not bounce, so that everything comes to rest.
constexpr btScalar kSlowestBounce = 1.5;
// A body that stays below both for two seconds falls asleep.
constexpr btScalar kSleepSpeed = 0.2;
constexpr btScalar kSleepSpin = 0.6;
/// Contacts that have memory set aside; more than these come from the heap.
constexpr int kPooledContacts = 512;

Vec3 Freedom(Freeze constraints, Freeze x, Freeze y, Freeze z) {
  // Adding a bit that is already set changes nothing, which marks the axis as frozen. Constraints
  // of PositionY give a linear freedom of (1, 0, 1).
  const auto isFree = [&](Freeze axis) { return (constraints | axis) != constraints; };
  return {isFree(x), isFree(y), isFree(z)};
}

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return sizes;
}

PhysicsMaterial SurfaceOf(const Solid& solid) {
  const PhysicsMaterialPtr& material = solid.collider->Material();
  return material ? *material : PhysicsMaterial();
}

btScalar ClosingSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point) {
  const auto velocity = [&](const btCollisionObject* object) {
    const btRigidBody& body = *btRigidBody::upcast(object);
    return body.getVelocityInLocalPoint(point.getPositionWorldOnB() -
                                        body.getCenterOfMassPosition());
  };
  // Positive while the two approach, as the normal points from body 1 towards body 0. If body 0
  // falls at 3 onto a resting floor, the result is (0 - -3) x 1 = 3.
  return (velocity(manifold.getBody1()) - velocity(manifold.getBody0()))
      .dot(point.m_normalWorldOnB);
}

/// What Bullet's world is made of. As a base, it outlives the world.
struct Machinery {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    // This has no effect on static bodies, which stay inactive.
    static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
    return true;
  }
};

}  // namespace

Vec3 MassSettings::LinearFreedom() const {
  return Freedom(constraints, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
}

Vec3 MassSettings::AngularFreedom() const {
  return Freedom(constraints, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
}

class Dynamics : private Machinery, public btDiscreteDynamicsWorld {
 public:
  explicit Dynamics(const LayerMatrix& matrix)
      : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), layers(matrix) {
    // Bullet then refreshes the boxes of active bodies only, so whoever moves a static one must
    // update its box, as Place does.
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  }

  const LayerMatrix& layers;
  std::vector<SolidTouch> touches;

 private:
  void performDiscreteCollisionDetection() override {
    // Bullet solves the contacts after this method returns, so what Review changes counts in the
    // same step.
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      Review(*dispatcher.getManifoldByIndexInternal(i));
    }
  }

  static const Solid& SolidOf(const btCollisionObject* object, int index) {
    const auto& solids = static_cast<const Actor*>(object->getUserPointer())->Solids();
    // In a compound the contact's index is that of the child, and BuildGeometry adds children in
    // the order of the solids. A lone solid has no compound around it, so its index says nothing.
    return solids.size() == 1 ? solids.front() : solids.at(index);
  }

  /// Bullet knows layers and surfaces only per body, while ours belong to each collider.
  void Review(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    const Solid& first = SolidOf(manifold.getBody0(), deepest->m_index0);
    const Solid& second = SolidOf(manifold.getBody1(), deepest->m_index1);
    // Clearing the contacts here keeps the solver from ever pushing the two apart.
    if (!layers.MetBy(first.layer).Contains(second.layer)) return manifold.clearManifold();

    const PhysicsMaterial a = SurfaceOf(first);
    const PhysicsMaterial b = SurfaceOf(second);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      btManifoldPoint& point = manifold.getContactPoint(i);
      // Averages, where Bullet would multiply: a bounciness of 0.8 against 0 gives 0.4 and not 0.
      point.m_combinedFriction = (a.friction + b.friction) / 2;
      point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
      // Bullet would spend the bounce on closing the gap, and the more so the shorter the step.
      if (point.getDistance() > 0 && ClosingSpeed(manifold, point) > kSlowestBounce) {
        point.setDistance(0);
      }
      // Distances are negative where the shapes overlap, so the smallest is the deepest.
      if (point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    // Bullet puts static bodies in the sleeping state when they are added, so a sleeping crate on
    // a static floor is reported as asleep.
    touches.push_back({first.collider, second.collider, FromBullet(deepest->getPositionWorldOnB()),
                       FromBullet(deepest->m_normalWorldOnB),
                       !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()});
  }
};

Simulation::Simulation(const LayerMatrix& layers) : _dynamics(std::make_unique<Dynamics>(layers)) {}

Simulation::~Simulation() = default;

const std::vector<SolidTouch>& Simulation::Step(float seconds) {
  _dynamics->touches.clear();
  // With 0 substeps Bullet makes one step of exactly this length instead of splitting it into
  // fixed ones. A step of zero seconds simulates nothing and leaves the list empty.
  _dynamics->stepSimulation(seconds, 0);
  return _dynamics->touches;
}

Actor::Actor(Simulation& simulation, std::vector<Solid> solids, const Pose& pose,
             std::optional<MassSettings> mass)
    : _dynamics(*simulation._dynamics), _solids(std::move(solids)) {
  // Has to come first, because it sets _geometry and _massFrame, which the start transform and
  // Inertia read.
  BuildGeometry();
  // A mass of 0 makes the body static in Bullet, and it stays so when no mass settings are given.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, _geometry.get());
  info.m_startWorldTransform = ToBullet(pose) * ToBullet(_massFrame);
  info.m_linearSleepingThreshold = kSleepSpeed;
  info.m_angularSleepingThreshold = kSleepSpin;
  if (mass) {
    info.m_mass = mass->mass;
    info.m_localInertia = ToBullet(Inertia(mass->mass));
  }
  _rigid = std::make_unique<btRigidBody>(info);
  _rigid->setUserPointer(this);
  // Keeps addRigidBody from giving the body the world's own gravity, so that useGravity alone
  // decides.
  _rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
  if (mass) {
    _rigid->setLinearFactor(ToBullet(mass->LinearFreedom()));
    _rigid->setAngularFactor(ToBullet(mass->AngularFreedom()));
    if (mass->useGravity) _rigid->setGravity(ToBullet(Physics::kGravity));
  }

  uint32_t ownLayers = 0;
  uint32_t metLayers = 0;
  for (const Solid& solid : _solids) {
    // The filter works on whole bodies, so it takes the layers of all solids together. It may let
    // through a pair of colliders that should not meet, which Review then drops.
    ownLayers |= LayerMask::Of(solid.layer).bits;
    metLayers |= _dynamics.layers.MetBy(solid.layer).bits;
  }
  _dynamics.addRigidBody(_rigid.get(), static_cast<int>(ownLayers), static_cast<int>(metLayers));
  // A body asleep where a static one appears would not notice it. The search needs the broadphase
  // proxy, which exists only once the body has been added.
  if (!mass) WakeNeighbours();
}

Actor::~Actor() {
  // Must come before the removal, which destroys the proxy whose box is searched.
  WakeNeighbours();
  _dynamics.removeRigidBody(_rigid.get());
}

void Actor::BuildGeometry() {
  if (_solids.size() <= 1) {
    _geometry = _solids.empty() ? Shape().Geometry() : _solids.front().shape.Geometry();
    if (!_solids.empty()) _massFrame = _solids.front().pose;
    return;
  }
  // The centre of mass: shares of 0.25 at x = 0 and 0.75 at x = 4 put it at x = 3.
  for (const Solid& solid : _solids) _massFrame.position += solid.pose.position * MassShare(solid);
  const auto compound = std::make_shared<btCompoundShape>(false);
  for (const Solid& solid : _solids) {
    // The compound keeps bare pointers. They stay valid because the shapes in _solids own the
    // geometry, so this loop must go over references and not copies.
    compound->addChildShape(ToBullet(_massFrame.Inverse() * solid.pose),
                            solid.shape.Geometry().get());
  }
  _geometry = compound;
}

float Actor::MassShare(const Solid& solid) const {
  float volume = 0;
  for (const Solid& each : _solids) volume += each.shape.BoxVolume();
  // Goes by the surrounding boxes, so a sphere weighs as much as a cube of the same width.
  // HalfSize keeps volumes above zero, and with them the divisor.
  return solid.shape.BoxVolume() / volume;
}

Vec3 Actor::Inertia(float mass) const {
  // Without solids there is nothing to derive it from, and Bullet takes an inertia of zero as a
  // body that cannot turn.
  if (_solids.empty()) return Vec3(mass);
  Vec3 inertia;
  for (const Solid& solid : _solids) {
    const float share = mass * MassShare(solid);
    btVector3 own;
    solid.shape.Geometry()->calculateLocalInertia(share, own);
    const Pose pose = _massFrame.Inverse() * solid.pose;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // Turns the solid's own inertia into the body's axes and keeps just the diagonal, as Bullet
    // takes no more than that.
    for (int i = 0; i < 3; ++i) inertia += axes[i] * axes[i] * static_cast<float>(own[i]);
    // The parallel axis theorem: a share of 2 at (3, 0, 0) adds 2 x (9 - 9, 9 - 0, 9 - 0) = (0,
    // 18, 18).
    inertia += share * (glm::dot(pose.position, pose.position) - pose.position * pose.position);
  }
  return inertia;
}

void Actor::WakeNeighbours() {
  const btBroadphaseProxy& proxy = *_rigid->getBroadphaseHandle();
  Waker waker;
  _dynamics.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

Pose Actor::CurrentPose() const {
  // Undoes the constructor's product of pose and _massFrame, so callers never see the centre of
  // mass.
  return FromBullet(_rigid->getWorldTransform() * ToBullet(_massFrame).inverse());
}

void Actor::Place(const Pose& pose) {
  // The box is still the old one here, so this wakes what rested on the body, and a dynamic body
  // itself, before it goes.
  WakeNeighbours();
  _rigid->setCenterOfMassTransform(ToBullet(pose) * ToBullet(_massFrame));
  _dynamics.updateSingleAabb(_rigid.get());
  if (_rigid->isStaticObject()) WakeNeighbours();
}

Motion Actor::CurrentMotion() const {
  return {FromBullet(_rigid->getLinearVelocity()), FromBullet(_rigid->getAngularVelocity())};
}

void Actor::SetMotion(const Motion& motion) {
  // Setting velocities does not wake a body in Bullet; a sleeping one stays put until Wake is
  // called.
  _rigid->setLinearVelocity(ToBullet(motion.linear));
  _rigid->setAngularVelocity(ToBullet(motion.angular));
}

bool Actor::IsAwake() const { return _rigid->isActive(); }

void Actor::Wake() { _rigid->activate(); }

BallJoint::BallJoint(Actor& first, const Pose& firstFrame, Actor& second, const Pose& secondFrame,
                     float swingDegrees, float twistDegrees)
    : _dynamics(first._dynamics),
      _constraint(std::make_unique<btConeTwistConstraint>(
          *first._rigid, *second._rigid, ToBullet(first._massFrame.Inverse() * firstFrame),
          ToBullet(second._massFrame.Inverse() * secondFrame))) {
  const float swing = swingDegrees * kDegToRad;
  _constraint->setLimit(swing, swing, twistDegrees * kDegToRad);
  _dynamics.addConstraint(_constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

BallJoint::~BallJoint() {
  // Sleeping bodies would otherwise keep the pose in which the joint held them.
  _constraint->getRigidBodyA().activate();
  _constraint->getRigidBodyB().activate();
  _dynamics.removeConstraint(_constraint.get());
}

}  // namespace engine::detail
