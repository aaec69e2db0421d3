/*
 * Lightens loose bodies and throws them; the caller decides whether a throw is due.
 */
#include "game/run/obstacles/fragments.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

// A mass of 1 scaled by 0.25 within 0.02 to 0.2 comes out as 0.2.
void Fragments::ScaleMass(engine::RigidBody& body, float scale, float minMass, float maxMass) {
  body.SetMass(engine::Clamp(body.Mass() * scale, minMass, maxMass));
}

void Fragments::Throw(engine::RigidBody& body, engine::Vec3 tirePosition, float impulse,
                      float randomExtra) {
  const float strength = impulse + engine::Random().Range(0.0f, randomExtra);
  const engine::Vec3 towardTire = engine::Normalized(tirePosition - body.node->Position());
  body.AddForce(strength * towardTire + strength * engine::kForward, engine::ForceMode::Impulse);
}
