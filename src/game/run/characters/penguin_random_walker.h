#pragma once

#include <string>

#include "engine/anim/animator.h"

/// Wanders from point to point of a rectangle around where it started, with a rest at each.
class PenguinRandomWalker : public engine::Component {
 public:
  bool canMove = true;
  engine::Ref<engine::Animator> animator;
  engine::Vec2 areaSize{10, 10};  ///< Along the world's x and z.
  float moveSpeed = 1.5f;
  float rotateSpeed = 8;  ///< Share of the remaining turn per second.
  float stopDistance = 0.08f;
  engine::Vec2 idleDurationRange{1, 2.5f};  ///< Seconds.
  std::string walkStateName = "Walk";
  std::string idleStateName = "Idle";
  float crossFadeDuration = 0.12f;

 private:
  void Start() override;
  void Update() override;
  void GoIdle();
  void BeginWalk();
  void Move();

  engine::Vec3 areaCenter;
  engine::Vec3 _targetPosition;
  float idleTimer = 0;
  bool isWalking = false;
};
