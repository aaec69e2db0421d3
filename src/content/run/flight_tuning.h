#pragma once

namespace content {

/// How the tire flies and comes to rest, from data/flight.json.
struct FlightTuning {
  float mass = 0;
  /// Each landing kicks the tire up in proportion to its speed. So a fast tire flies heavier, by
  /// this much per unit of launch speed, or it would soar over everything it is meant to hit.
  float massPerSpeed = 0;
  float linearDamping = 0;
  float angularDamping = 0;
  float deceleration = 0;  ///< Units per second lost each second by the smallest tire.
  float groundBounciness = 0;
  float groundFriction = 0;

  static const FlightTuning& Get();
};

}  // namespace content
