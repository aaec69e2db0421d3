/*
 * Alternates between a timed rest and a straight walk to a random point. Update drives both: it
 * counts the rest down, then BeginWalk picks a target and Move steps towards it until GoIdle
 * starts the next rest. Clearing `canMove` freezes either state where it is.
 */
#include "game/run/characters/penguin_random_walker.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/foundation/common/vector_extensions.h"

using engine::Random;
using engine::Time;
using engine::Vec3;

void PenguinRandomWalker::Start() {
  GoIdle();
  areaCenter = node->Position();
}

void PenguinRandomWalker::Update() {
  if (!canMove) return;
  if (isWalking) return Move();
  idleTimer -= Time::Delta();
  if (idleTimer <= 0) BeginWalk();
}

void PenguinRandomWalker::GoIdle() {
  isWalking = false;
  idleTimer = Random().Range(idleDurationRange.x, idleDurationRange.y);
  animator->CrossFade(idleStateName, crossFadeDuration);
}

void PenguinRandomWalker::BeginWalk() {
  // The size is a full width: 10 around a middle of 3 gives -2 to 8.
  const auto around = [](float middle, float size) {
    return Random().Range(middle - size / 2, middle + size / 2);
  };
  _targetPosition = {around(areaCenter.x, areaSize.x), node->Position().y,
                     around(areaCenter.z, areaSize.y)};
  isWalking = true;
  animator->CrossFade(walkStateName, crossFadeDuration);
}

void PenguinRandomWalker::Move() {
  // Height is left out, so it affects neither the arrival test nor the step.
  const Vec3 offset = VectorUlti::Set(_targetPosition - node->Position(), {}, 0);
  const float distance = glm::length(offset);
  if (distance <= stopDistance) return GoIdle();

  // A long frame must not carry it past the target, around which it would then shuttle for ever.
  const float stride = std::min(moveSpeed * Time::Delta(), distance);
  const Vec3 direction = engine::Normalized(offset);
  node->SetPose(node->Position() + direction * stride,
                engine::Slerp(node->Rotation(), engine::LookRotation(direction),
                              rotateSpeed * Time::Delta()));
}
