/*
 * Holds the public side of bodies and joints, whose state lives in a detail record that the
 * physics world works on too. Settings that define the mass go through Redefine, which tells the
 * world of real changes only. Velocities and forces go through Push, which wakes the actor if
 * there is one. Without an actor the values are just stored.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

using detail::PhysicsWorld;

constexpr float kLightest = 1e-6f;

template <class T>
void Redefine(detail::Body& body, T& setting, T value) {
  // The new value is stored before the comparison, so the world already finds it in the body when
  // it is told.
  if (std::exchange(setting, value) != value) PhysicsWorld::Get().Redefined(body);
}

/// Sets a velocity or a force, which wakes the body when it changes anything.
void Push(detail::Body& body, Vec3& quantity, Vec3 value) {
  // An equal value returns before the wake, so adding a zero force leaves a sleeping body asleep.
  if (body.kinematic || quantity == value) return;
  quantity = value;
  if (body.actor) body.actor->Wake();
}

}  // namespace

RigidBody::RigidBody() : _body(std::make_unique<detail::Body>()) { _body->rigidBody = this; }

RigidBody::~RigidBody() = default;

float RigidBody::Mass() const { return _body->mass.mass; }

void RigidBody::SetMass(float mass) {
  // Zero, negative and NaN masses all become kLightest, so AddForce can divide by the mass.
  Redefine(*_body, _body->mass.mass, std::max(kLightest, mass));
}

bool RigidBody::IsKinematic() const { return _body->kinematic; }

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == _body->kinematic) return;
  // Cleared before the world hears of the switch, in both directions, so that no earlier speed or
  // force is carried across it.
  _body->motion = {};
  _body->force = {};
  PhysicsWorld::Get().SetKinematic(*_body, kinematic);
}

void RigidBody::SetUseGravity(bool useGravity) {
  Redefine(*_body, _body->mass.useGravity, useGravity);
}

void RigidBody::SetDamping(float linear, float angular) {
  _body->linearDamping = linear;
  _body->angularDamping = angular;
}

Freeze RigidBody::Constraints() const { return _body->mass.constraints; }

void RigidBody::SetConstraints(Freeze constraints) {
  Redefine(*_body, _body->mass.constraints, constraints);
}

Vec3 RigidBody::Velocity() const { return _body->motion.linear; }

void RigidBody::SetVelocity(Vec3 velocity) { Push(*_body, _body->motion.linear, velocity); }

Vec3 RigidBody::AngularVelocity() const { return _body->motion.angular; }

void RigidBody::SetAngularVelocity(Vec3 velocity) { Push(*_body, _body->motion.angular, velocity); }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Force) return Push(*_body, _body->force, _body->force + force);
  // An impulse of 6 on a mass of 2 adds 3 to the velocity; a VelocityChange of 6 adds 6.
  SetVelocity(Velocity() + (mode == ForceMode::Impulse ? force / Mass() : force));
}

bool RigidBody::IsSleeping() const {
  return !_body->kinematic && _body->actor && !_body->actor->IsAwake();
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Enable(*_body); }

void RigidBody::OnDisable() { PhysicsWorld::Get().Disable(*_body); }

void RigidBody::OnMoved() { PhysicsWorld::Get().Moved(*_body); }

Joint::Joint() : _link(std::make_unique<detail::Link>()) { _link->joint = this; }

Joint::~Joint() = default;

void Joint::OnEnable() { PhysicsWorld::Get().Enable(*_link); }

void Joint::OnDisable() { PhysicsWorld::Get().Disable(*_link); }

}  // namespace engine
