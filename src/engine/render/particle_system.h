#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Each particle draws its own value between the two.
struct MinMax {
  float min = 0;
  float max = min;
};

struct ParticleSettings {
  enum class Look {
    Disc,    ///< Faces the camera, with a crisp edge.
    Glow,    ///< Faces the camera and fades toward its edge.
    Ring,    ///< Faces the camera.
    Star,    ///< Faces the camera.
    Streak,  ///< Stretched along its motion.
    Solid,   ///< `mesh`, lit and tumbling.
  };

  float duration = 1;  ///< Seconds of emission.
  bool loop = false;
  bool playOnEnable = true;
  TimeBase timeBase = TimeBase::Scaled;
  int burst = 0;   ///< Particles at the start of each `duration`.
  float rate = 0;  ///< Particles per second.
  int maxParticles = 128;

  Vec3 direction = kUp;  ///< In the node's space.
  float spread = 25;     ///< Degrees off `direction`; 180 is all around.
  float radius = 0;      ///< Of the disc across `direction` where particles start.
  float innerRadius = 0;
  bool flat = false;  ///< Keeps particles in the node's xy plane, for a canvas.
  /// Particles stay behind when the node moves. Either way its scale applies to them.
  bool worldSpace = true;

  MinMax lifetime = {1};
  MinMax speed = {2};
  MinMax size = {0.3f};
  MinMax spin = {};  ///< Degrees per second.
  Vec3 gravity = {};
  float drag = 0;  ///< Share of the speed lost per second.

  std::vector<Color> colors = {kWhite};  ///< Each particle takes one.
  Color endTint = kWhite;                ///< Multiplies the colour more and more over a life.
  Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
  Curve alphaOverLife = Curve::Linear(0, 1, 1, 1);

  Look look = Look::Disc;
  Blend blend = Blend::Alpha;
  float stretch = 0.1f;  ///< A streak is as long as this many seconds of its motion.
  MeshPtr mesh = {};
};

class ParticleSystem : public Component {
 public:
  /// A live particle as it is to be drawn, in world space.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 0;
    float degrees = 0;
    Color color;
    Vec3 axis;  ///< What a solid one turns about.
  };

  ParticleSettings settings;
  bool drawInWorld = true;  ///< Cleared by a `CanvasParticles`, which draws them itself.

  explicit ParticleSystem(ParticleSettings initial = {});

  /// Starts the emission anew, here and in the active systems below this node.
  void Play();
  /// Ends the emission, here and below; the particles live out their time.
  void Stop();
  void Clear();
  /// From `Play` until the emission ends or is stopped.
  bool IsPlaying() const { return _emitting; }
  /// No emission and no particle left, here or below.
  bool IsStopped() const;

  std::vector<Particle> Particles() const;
  /// The white picture of a look that faces the camera.
  static TexturePtr TextureOf(ParticleSettings::Look look);

 private:
  /// In world space, or in the node's when the particles follow it.
  struct Body {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;
    Color color;
    float size = 0;
    float degrees = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Restart();
  /// Runs only while there is something to move, so that a resting system costs nothing.
  Routine Simulate();
  void Move(float seconds);
  void Emit(float seconds);
  void AddBodies(int count, Vec3 wayBack);
  Body NewBody();
  float Scale() const;

  std::vector<Body> _bodies;
  RandomStream _random;
  RoutineHandle _simulation;
  Vec3 _lastPosition;
  float _elapsed = 0;  ///< Of this `duration`.
  float _owed = 0;     ///< The fraction of a particle that `rate` has not yet paid.
  bool _burstDue = false;
  bool _emitting = false;
};

}  // namespace engine
