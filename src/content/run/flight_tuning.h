#pragma once

namespace content {

/// How the tire flies and comes to rest, from data/flight.json.
struct FlightTuning {
  float mass = 0;  ///< While it rolls out.
  /// Each landing kicks the tire up in proportion to its speed. So in flight it weighs this much
  /// per unit of launch speed, or a fast one would soar over everything it is meant to hit.
  float massPerSpeed = 0;
  float linearDamping = 0;
  float angularDamping = 0;
  float deceleration = 0;  ///< Units per second lost each second by a tire of `smallSize`.
  float smallSize = 0;
  float largeSize = 0;
  float largeDecelerationShare = 0;  ///< What is left of `deceleration` at `largeSize`.
  float groundBounciness = 0;
  float groundFriction = 0;

  static const FlightTuning& Get();
};

}  // namespace content
