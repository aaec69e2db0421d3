/*
 * Breaks a wall made of groups of pieces, starting with the groups nearest to the tire.
 * DestinationObs turns off the wall's colliders, sorts the groups and breaks them at once or in
 * batches over several frames. Each DestinationPiece then swaps its whole mesh for loose bodies
 * and throws them. The Auto and Center methods fill in the references beforehand; the pieces have
 * to be collected before the centers, which are placed at their mean.
 */
#include "game/run/obstacles/destination_obs.h"

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/run/obstacles/fragments.h"
#include "game/run/obstacles/obs_collider_check.h"
#include "game/run/tire/wheel_mover_controller.h"

using engine::Ref;
using engine::Vec3;

namespace {

/// Carries the tire through the wall, since its forward speed is about to be taken away.
constexpr float kTireImpulse = 450;

}  // namespace

// Whole at first: the pieces are kinematic triggers under a hidden root.
void DestinationPiece::Start() { SetBrokenState(false); }

void DestinationPiece::Break(Ref<WheelMoverController> tire) {
  if (_broken) return;
  _broken = true;
  // The bodies must stop being kinematic before the throw, or the push would be lost.
  SetBrokenState(true);
  // Without a tire there is nothing to throw them, so the pieces just come loose.
  if (!tire) return;
  for (const PieceBody& piece : pieces) {
    if (!piece.rigidbody) continue;
    Fragments::ScaleMass(*piece.rigidbody, massScale, minMass, maxMass);
    // Under a tire no faster than this, the pieces get their new mass but no push.
    if (tire->StartSpeed() > Fragments::kSlowestThrow) {
      Fragments::Throw(*piece.rigidbody, tire->node->Position(), forceSpeed, randomForceOffset);
    }
  }
}

void DestinationPiece::SetBrokenState(bool broken) {
  engine::SetActiveIfSet(meshCombine, !broken);
  engine::SetActiveIfSet(brokenPieceRoot, broken);
  for (const PieceBody& piece : pieces) {
    if (piece.rigidbody) piece.rigidbody->SetKinematic(!broken);
    if (piece.collider) piece.collider->SetTrigger(!broken);
  }
}

Vec3 DestinationPiece::GetBreakPivotWorld() const {
  return breakCenter ? breakCenter->Position() : MeanPiecePosition();
}

void DestinationPiece::GetComponentsAuto() {
  if (!brokenPieceRoot) return;
  pieces.clear();
  for (const Ref<engine::RigidBody> body :
       brokenPieceRoot->GetAllInChildren<engine::RigidBody>(engine::Search::IncludeInactive)) {
    // A body without a collider is kept too; SetBrokenState checks the two separately.
    pieces.push_back({body, body->node->Get<engine::Collider>()});
  }
}

void DestinationPiece::CreateOrAssignCenterFromBounds() {
  constexpr const char* kName = "Center";
  for (const Ref<engine::Node> child : node->Children()) {
    // An existing center is reused, so running this again moves it instead of adding another.
    if (!breakCenter && child->name == kName) breakCenter = child;
  }
  if (!breakCenter) breakCenter = node->AddChild(kName);
  breakCenter->SetPosition(MeanPiecePosition());
}

Vec3 DestinationPiece::MeanPiecePosition() const {
  Vec3 sum;
  int count = 0;
  for (const PieceBody& piece : pieces) {
    if (!piece.rigidbody) continue;
    sum += piece.rigidbody->node->Position();
    ++count;
  }
  // Pieces at x = 0 and x = 4 give 2. With no bodies at all, the node's own position stands in and
  // avoids a division by zero.
  return count > 0 ? sum / static_cast<float>(count) : node->Position();
}

void DestinationObs::OnBraeak(Ref<WheelMoverController> tire) {
  // Further hits on a broken wall change nothing, so the impulse and the sound come once.
  if (_isBroken) return;
  wheelMoverController = tire;
  _isBroken = true;
  engine::SetActiveIfSet(objWall, false);
  if (colliderBase) colliderBase->SetEnabled(false);
  if (ObsColliderCheck && ObsColliderCheck->colliderCheck) {
    ObsColliderCheck->colliderCheck->SetEnabled(false);
  }
  engine::SetActiveIfSet(TransformIconObs, false);

  // Without a tire, the distances are measured from the wall itself.
  Groups order = GroupsNearestFirst((tire ? tire->node : node)->Position());
  if (breakInstantIfFewGroups && std::ssize(order) <= instantBreakThreshold) {
    for (const Ref<DestinationPiece> group : order) group->Break(tire);
  } else {
    _breakRoutine.Stop();
    _breakRoutine = StartRoutine(BreakInBatches(std::move(order)));
  }

  if (tire) {
    tire->WheelBody()->AddForce(engine::kForward * kTireImpulse, engine::ForceMode::Impulse);
  }
  engine::Audio::PlaySound(Quorvane::SoundType::Shoot_Wheel_Hit_Creates);
}

void DestinationObs::GetComponentsAuto() {
  destinationPieces = node->GetAllInChildren<DestinationPiece>(engine::Search::IncludeInactive);
}

void DestinationObs::GetAllPieceBodiesAuto() {
  if (destinationPieces.empty()) GetComponentsAuto();
  for (const Ref<DestinationPiece> group : destinationPieces) {
    if (group) group->GetComponentsAuto();
  }
}

void DestinationObs::CreateOrAssignAllCenters() {
  if (destinationPieces.empty()) GetComponentsAuto();
  for (const Ref<DestinationPiece> group : destinationPieces) {
    if (group) group->CreateOrAssignCenterFromBounds();
  }
}

DestinationObs::Groups DestinationObs::GroupsNearestFirst(Vec3 point) const {
  Groups groups = destinationPieces;
  // Works on a copy, so the wall's own list keeps its entries. Empty ones must go before the sort,
  // which reads every group.
  std::erase(groups, nullptr);
  std::ranges::stable_sort(groups, {}, [&](Ref<DestinationPiece> group) {
    const Vec3 offset = group->GetBreakPivotWorld() - point;
    // The squared distance gives the same order without a square root.
    return glm::dot(offset, offset);
  });
  return groups;
}

// Takes the list by value, because the routine outlives the call that started it. With 5 groups
// and 2 per frame, it breaks groups 0 and 1, then 2 and 3 a frame later, then 4.
engine::Routine DestinationObs::BreakInBatches(Groups order) {
  // At least 1, since a batch of 0 would make the remainder below divide by zero.
  const size_t batch = std::max(groupsPerFrame, 1);
  for (size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && i % batch == 0) co_await engine::NextFrame();
    if (order[i]) order[i]->Break(wheelMoverController);
  }
}
