/*
 * Components report changes here, which mark colliders and bodies as stale, and `Refresh` later
 * brings shapes, grid and actors up to date in one go. `Step` refreshes, simulates, writes the
 * results to the nodes, refreshes again and then looks for trigger touches from the colliders that
 * were stale since the last step. Solid and trigger touches both go to the contact book, which
 * tells the listeners last. Between steps, interpolation shifts the nodes for a while without
 * marking anything stale.
 */
#include "engine/physics/physics_world.h"

namespace engine::detail {
namespace {

uint64_t LineageOf(const Node& node) {
  uint64_t hash = 0;
  // The order of the ancestors counts: parent id 2 under id 3 gives 2 * 1000003 + 3 = 2000009.
  // Overflow wraps, which does no harm to a hash. A node without a parent gives 0.
  for (Ref<Node> at = node.Parent(); at; at = at->Parent()) hash = hash * 1000003 + at.Id();
  return hash;
}

int DepthOf(const Node& node) {
  int depth = 0;
  for (Ref<Node> at = node.Parent(); at; at = at->Parent()) ++depth;
  return depth;
}

/// From local transforms alone, so that it stays the same to the last bit while the body moves.
Pose PoseOnBody(const Fixture& fixture) {
  const Node& bodyNode = fixture.body->GetNode();
  Pose pose{fixture.localCenter};
  // Climbs from the collider to the body, which must be above it or on the same node. A centre at
  // x = 1 on a node with scale 2 and position 3 ends at 1 * 2 + 3 = 5. The body's world scale is
  // applied last, since a pose carries none: with scale 2 the result is 10.
  for (Ref<Node> at = fixture.collider->node; at != &bodyNode; at = at->Parent()) {
    pose.position *= at->LocalScale();
    pose = Pose{at->LocalPosition(), at->LocalRotation()} * pose;
  }
  pose.position *= bodyNode.WorldScale();
  return pose;
}

Solid SolidOf(const Fixture& fixture, const Pose& pose) {
  // Made here, the geometry is shared with the copy and outlasts the actor.
  fixture.shape.Geometry();
  return {fixture.collider, fixture.layer, fixture.shape, pose};
}

bool IsDynamic(const Fixture& fixture) { return fixture.body && !fixture.body->kinematic; }

/// The stretch of the last step that counts for triggers.
Vec3 SweptWay(const Fixture& fixture) {
  if (!IsDynamic(fixture) || !fixture.body->rigidBody->sweepsTriggers) return {};
  return fixture.body->stepEnd.position - fixture.body->stepStart.position;
}

// With both ends equal, the body has no way to sweep or interpolate.
void ForgetWay(Body& body) { body.stepStart = body.stepEnd = Pose::Of(body.GetNode()); }

void ReleaseActor(Body& body) {
  // The constraints are built on the actor, so they go before it. `Connect` makes them again at
  // the next refresh.
  for (Link* link : body.links) link->constraint.reset();
  body.actor.reset();
}

void PrepareStep(Body& body, float seconds) {
  // The flag is cleared either way. A body that sweeps triggers keeps its old `stepEnd` as the new
  // start, so its way includes the jump; other bodies start from where they were put.
  const bool jumped = std::exchange(body.moved, false) && !body.rigidBody->sweepsTriggers;
  if (jumped) ForgetWay(body);
  body.stepStart = body.stepEnd;
  if (!body.actor->IsAwake()) return;

  // A force of 10 on a mass of 2 for 0.02 seconds adds 0.1 to the velocity. The force is used up
  // here and must be given again for the next step.
  const Vec3 linear = body.motion.linear + std::exchange(body.force, {}) * seconds / body.mass.mass;
  body.actor->SetMotion(
      {linear * body.mass.LinearFreedom() * Clamp01(1 - body.linearDamping * seconds),
       body.motion.angular * body.mass.AngularFreedom() *
           Clamp01(1 - body.angularDamping * seconds)});
}

}  // namespace

// The layer is read here only, so a later change of the node's layer has no effect until the
// collider is enabled again. A new serial also puts it last in query order.
void PhysicsWorld::Enable(Fixture& fixture) {
  fixture.enabled = true;
  fixture.serial = ++_nextSerial;
  fixture.layer = fixture.collider->node->layer;
  Redefined(fixture);
}

void PhysicsWorld::Disable(Fixture& fixture) {
  fixture.enabled = false;
  fixture.actor.reset();
  // Leaving the body marks it as redefined, so its actor is rebuilt without this shape.
  Adopt(fixture, nullptr);
  _grid.Remove(fixture);
}

void PhysicsWorld::Moved(Fixture& fixture) {
  if (!_ignoringMoves) MarkStale(fixture);
}

void PhysicsWorld::Redefined(Fixture& fixture) {
  fixture.redefined = true;
  MarkStale(fixture);
}

void PhysicsWorld::Enable(Body& body) {
  body.enabled = true;
  ForgetWay(body);
  Redefined(body);
  if (!body.kinematic) _dynamicBodies.push_back(&body);
  // Colliders below may now have a nearer body than before, so they look for their owner again.
  for (const Ref<Collider> collider : body.GetNode().GetAllInChildren<Collider>()) {
    Redefined(*collider->_fixture);
  }
}

void PhysicsWorld::Disable(Body& body) {
  body.enabled = false;
  ReleaseActor(body);
  if (!body.kinematic) std::erase(_dynamicBodies, &body);
  // The list is emptied and the back pointers cleared first, so that when a collider is adopted
  // elsewhere it no longer touches this body.
  for (Fixture* fixture : std::exchange(body.fixtures, {})) {
    fixture->body = nullptr;
    Redefined(*fixture);
  }
}

void PhysicsWorld::Moved(Body& body) {
  if (_ignoringMoves) return;
  body.moved = true;
  MarkStale(body);
}

void PhysicsWorld::Redefined(Body& body) {
  body.redefined = true;
  MarkStale(body);
}

// Expects an actual change: a second call with false on an enabled body would list it twice. A
// disabled body only keeps the flag, as `Enable` does the listing.
void PhysicsWorld::SetKinematic(Body& body, bool kinematic) {
  body.kinematic = kinematic;
  if (!body.enabled) return;
  ForgetWay(body);
  Redefined(body);
  // Which trigger pairs count depends on whether the body is dynamic, so its colliders must search
  // again in the next step.
  for (Fixture* fixture : body.fixtures) MarkStale(*fixture);
  if (kinematic) {
    std::erase(_dynamicBodies, &body);
  } else {
    _dynamicBodies.push_back(&body);
  }
}

void PhysicsWorld::Enable(Link& link) {
  const Joint& joint = *link.joint;
  const Ref<RigidBody> own = joint.node->Get<RigidBody>();
  // Without a body on its own node and a connected one, the joint stays unlinked and `Connect` is
  // not reached.
  if (!own || !joint.connected) return;
  link.first = own->_body.get();
  link.second = joint.connected->_body.get();
  link.firstFrame = {{}, FromToRotation(kRight, joint.twistAxis)};
  // Positions are subtracted first, which keeps the anchor exact far from the origin.
  const Quat toSecond = glm::conjugate(joint.connected->node->Rotation());
  // The frame puts the same anchor and axes into the connected body's space. With no turn, a joint
  // at x = 1002 and a body at x = 1000 give 2. The nodes' poses at this moment therefore define
  // the joint's rest position.
  link.secondFrame = {toSecond * (joint.node->Position() - joint.connected->node->Position()),
                      toSecond * joint.node->Rotation() * link.firstFrame.rotation};
  for (const Ref<Body> body : {link.first, link.second}) {
    body->links.push_back(&link);
    MarkStale(*body);
  }
}

void PhysicsWorld::Disable(Link& link) {
  link.constraint.reset();
  for (const Ref<Body> body : {std::exchange(link.first, {}), std::exchange(link.second, {})}) {
    if (body) std::erase(body->links, &link);
  }
}

void PhysicsWorld::SetLayersMeet(int first, int second, bool meet) {
  _layers.Set(first, second, meet);
  const Bounds everywhere = Shape(Shape::Kind::Plane, {}).BoundsAt({});
  // `Redefined` only marks records and leaves the grid alone, so the list returned by the search
  // stays valid during the loop.
  for (Fixture* fixture : _grid.Within(everywhere, LayerMask::Of(first, second))) {
    Redefined(*fixture);
  }
}

const std::vector<Fixture*>& PhysicsWorld::Near(const Bounds& area, LayerMask layers) {
  Refresh();
  return _grid.Within(area, layers);
}

void PhysicsWorld::SyncTransforms() {
  for (Body* body : _dynamicBodies) {
    // `moved` stays set, because the next refresh still needs it to place the actor.
    if (body->moved) ForgetWay(*body);
  }
}

void PhysicsWorld::MarkStale(Fixture& fixture) {
  // The flag lets a record into the list once, however often it changes before the next refresh.
  if (fixture.enabled && !std::exchange(fixture.stale, true)) _staleFixtures.emplace_back(&fixture);
}

void PhysicsWorld::MarkStale(Body& body) {
  if (body.enabled && !std::exchange(body.stale, true)) _staleBodies.emplace_back(&body);
}

void PhysicsWorld::Refresh() {
  // Colliders come first, since refreshing one can mark bodies as redefined. It adds no colliders,
  // so this list does not grow during the loop.
  for (const Ref<Fixture> fixture : _staleFixtures) {
    if (fixture && std::exchange(fixture->stale, false) && fixture->enabled) Refresh(*fixture);
  }
  _staleFixtures.clear();

  std::erase_if(_staleBodies, [](Ref<Body> body) {
    return !body || !std::exchange(body->stale, false) || !body->enabled;
  });
  for (const Ref<Body> body : _staleBodies) {
    if (std::exchange(body->redefined, false)) {
      Rebuild(*body);
    } else if (body->actor && body->moved) {
      body->actor->Place(Pose::Of(body->GetNode()));
    }
  }
  // Joints wait until the stale bodies have their new actors, as a constraint needs both ends and
  // a rebuild releases it.
  for (const Ref<Body> body : _staleBodies) {
    for (Link* link : body->links) Connect(*link);
  }
  _staleBodies.clear();
}

void PhysicsWorld::Refresh(Fixture& fixture) {
  const Node& node = *fixture.collider->node;
  const uint64_t lineage = LineageOf(node);
  const Vec3 scale = node.WorldScale();
  // A new parent or scale is noticed here even if only a move was reported.
  const bool redefined = std::exchange(fixture.redefined, false) || lineage != fixture.lineage ||
                         scale != fixture.scale;
  if (redefined) {
    fixture.lineage = lineage;
    fixture.scale = scale;
    fixture.shape = fixture.localShape.Scaled(scale);
    fixture.actor.reset();
    const Ref<RigidBody> owner = fixture.collider->Body();
    // Adopting has an effect even when the owner is unchanged: it marks the body as redefined,
    // which brings the new shape into its actor.
    Adopt(fixture, owner ? owner->_body.get() : nullptr);
  }

  fixture.pose = {node.ToWorldPoint(fixture.localCenter), node.Rotation()};
  fixture.bounds = fixture.shape.BoundsAt(fixture.pose);
  // An empty shape can touch nothing, so it leaves the grid and does not search for triggers.
  if (fixture.shape.IsEmpty()) return _grid.Remove(fixture);
  _grid.Place(fixture);
  if (!std::exchange(fixture.restless, true)) _restless.emplace_back(&fixture);
  if (fixture.trigger) return;

  if (fixture.body) {
    const Pose onBody = PoseOnBody(fixture);
    // A moving body leaves this pose identical, so its actor is rebuilt only when the collider has
    // shifted relative to it.
    if (std::exchange(fixture.poseOnBody, onBody) != onBody) Redefined(*fixture.body);
  } else if (fixture.actor) {
    fixture.actor->Place(fixture.pose);
  } else {
    fixture.actor =
        std::make_unique<Actor>(_simulation, std::vector{SolidOf(fixture, {})}, fixture.pose);
  }
}

void PhysicsWorld::Adopt(Fixture& fixture, Body* body) {
  if (fixture.body) {
    std::erase(fixture.body->fixtures, &fixture);
    Redefined(*fixture.body);
  }
  fixture.body = body;
  if (body) {
    body->fixtures.push_back(&fixture);
    Redefined(*body);
  }
}

void PhysicsWorld::Rebuild(Body& body) {
  ReleaseActor(body);
  std::vector<Solid> solids;
  for (const Fixture* fixture : body.fixtures) {
    if (fixture->IsSolid()) solids.push_back(SolidOf(*fixture, fixture->poseOnBody));
  }
  // A dynamic body gets an actor even without solids, because `Step` uses the actors of the
  // dynamic bodies unchecked.
  if (body.kinematic && solids.empty()) return;
  body.actor = std::make_unique<Actor>(_simulation, std::move(solids), Pose::Of(body.GetNode()),
                                       body.kinematic ? std::nullopt : std::optional(body.mass));
}

void PhysicsWorld::Connect(Link& link) {
  if (link.constraint || !link.first || !link.second) return;
  if (!link.first->enabled || !link.second->enabled) return;
  // Two kinematic bodies are both moved from outside, so a constraint could not act on either.
  if (link.first->kinematic && link.second->kinematic) return;
  for (const Ref<Body> body : {link.first, link.second}) {
    if (body->actor) continue;
    // A body without solids gets a bare actor, just so that the joint has something to hold.
    body->actor =
        std::make_unique<Actor>(_simulation, std::vector<Solid>(), Pose::Of(body->GetNode()));
  }
  link.constraint =
      std::make_unique<BallJoint>(*link.first->actor, link.firstFrame, *link.second->actor,
                                  link.secondFrame, link.joint->swingLimit, link.joint->twistLimit);
}

void PhysicsWorld::Step(float seconds) {
  Refresh();
  for (Body* body : _dynamicBodies) PrepareStep(*body, seconds);
  for (const SolidTouch& touch : _simulation.Step(seconds)) {
    _contacts.Note({.first = touch.first->_fixture.get(),
                    .second = touch.second->_fixture.get(),
                    .point = touch.point,
                    .normal = touch.normal,
                    .asleep = touch.asleep});
  }
  MoveNodes();
  // The trigger search below needs the poses and bounds that the step has just produced.
  Refresh();

  std::erase_if(_restless, [](Ref<Fixture> fixture) { return !fixture; });
  for (const Ref<Fixture> fixture : _restless) FindTriggerTouches(*fixture);
  _contacts.Close();
  // Only after `Close`, which uses this flag to tell whether an unnoted trigger contact has ended.
  // It must also come before `Announce`, so that what the listeners change counts for the next
  // step.
  for (const Ref<Fixture> fixture : _restless) fixture->restless = false;
  _restless.clear();
  _contacts.Announce();
}

void PhysicsWorld::MoveNodes() {
  std::vector<std::pair<int, Body*>> byDepth;
  for (Body* body : _dynamicBodies) {
    const bool awake = body->actor->IsAwake();
    body->motion = awake ? body->actor->CurrentMotion() : Motion();
    if (awake) byDepth.emplace_back(DepthOf(body->GetNode()), body);
  }
  // Writing a parent's pose carries the nodes below it along. Bodies deeper down are written
  // later, which puts them back at their own simulated poses.
  std::ranges::stable_sort(byDepth, {}, &std::pair<int, Body*>::first);

  _movers.clear();
  for (const auto& [depth, body] : byDepth) {
    body->stepEnd = body->actor->CurrentPose();
    body->GetNode().SetPose(body->stepEnd.position, body->stepEnd.rotation);
    // Writing the pose may have been reported as a move from outside. Left set, the flag would
    // make the next refresh place the actor again.
    body->moved = false;
    for (Fixture* fixture : body->fixtures) MarkStale(*fixture);
    _movers.emplace_back(body);
  }
}

void PhysicsWorld::FindTriggerTouches(Fixture& fixture) {
  // A collider that was disabled or became empty since it was marked is no longer in the grid.
  if (!fixture.cells) return;
  const Vec3 way = SweptWay(fixture);
  // Stretches the box back over the way it came: bounds from 10 to 11 after a move of 5 search
  // from 5 to 11.
  const Bounds area{fixture.bounds.min - glm::max(way, 0.0f),
                    fixture.bounds.max - glm::min(way, 0.0f)};
  for (Fixture* other : _grid.Within(area, _layers.MetBy(fixture.layer))) {
    if (!fixture.trigger && !other->trigger) continue;
    // Colliders of one body do not trigger each other. Two without a body compare equal as well,
    // and they could not be dynamic anyway.
    if (other->body == fixture.body || (!IsDynamic(fixture) && !IsDynamic(*other))) continue;
    if (!fixture.shape.Touches(fixture.pose, other->shape, other->pose, way)) continue;
    // A contact that already exists counts from the start of the step, which saves searching for
    // the first touch.
    const float share =
        _contacts.HasTriggerContact(fixture, *other)
            ? 0
            : fixture.shape.FirstTouch(fixture.pose, other->shape, other->pose, way);
    _contacts.Note({.first = &fixture, .second = other, .trigger = true, .share = share});
  }
}

// Each call needs its `EndInterpolation` before the next one; otherwise the shown pose would be
// saved as the real one. A body whose transform was written since the step is left where it was
// put.
void PhysicsWorld::BeginInterpolation(float share) {
  _ignoringMoves = true;
  for (const Ref<Body> body : _movers) {
    if (!body || !body->enabled || body->kinematic || body->moved) continue;
    Node& node = body->GetNode();
    // The local pose is saved because the world pose would already include the shift of an
    // ancestor moved earlier in this loop.
    _displaced.push_back({body, {node.LocalPosition(), node.LocalRotation()}});
    node.SetPose(Lerp(body->stepStart.position, body->stepEnd.position, share),
                 Slerp(body->stepStart.rotation, body->stepEnd.rotation, share));
  }
  _ignoringMoves = false;
}

void PhysicsWorld::EndInterpolation() {
  _ignoringMoves = true;
  for (const auto& [body, local] : _displaced) {
    // A transform written in the meantime wins over the saved pose.
    if (body && !body->moved) body->GetNode().SetLocalPose(local.position, local.rotation);
  }
  _displaced.clear();
  _ignoringMoves = false;
}

}  // namespace engine::detail
