#pragma once

namespace content {

/// How the tire flies and comes to rest, from data/flight.json.
///
/// Each landing kicks the tire up in proportion to its speed. The air takes more from a high arc
/// than from a low one, so a springy ground and strong damping keep the arcs of a fast and of a
/// slow tire alike: lively, and low enough to hit things.
struct FlightTuning {
  float mass = 0;
  float linearDamping = 0;
  float angularDamping = 0;
  float deceleration = 0;  ///< Units per second lost each second by the smallest tire.
  float groundBounciness = 0;
  float groundFriction = 0;

  static const FlightTuning& Get();
};

}  // namespace content
