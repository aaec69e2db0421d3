#pragma once

#include "engine/physics/rigid_body.h"

/// What the fragments of an obstacle and the pieces of the goal wall have in common.
class Fragments {
 public:
  /// A tire this slow, in units per second, throws nothing.
  static constexpr float kSlowestThrow = 10;

  static void ScaleMass(engine::RigidBody& body, float scale, float minMass, float maxMass);
  /// One impulse toward the tire and an equal one down the track.
  static void Throw(engine::RigidBody& body, engine::Vec3 tirePosition, float impulse,
                    float randomExtra);
};
