#pragma once

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/run/characters/stickman_skin_changer.h"

// What a stickman looks like and how he moves.

namespace content::stickman {

using Kelvro::Tire::StickmanSkinType;

inline constexpr float kHipHeight = 0.78f;
inline constexpr float kHeight = 2.25f;

enum class Part { Torso, Head, Arm, Leg };

/// The hip is the first bone, and the others hang on it.
struct Bone {
  const char* name = "";
  Part part = Part::Torso;
  engine::Vec3 at;
  float roll = 0;  ///< Degrees about z; every part is modelled upright from its joint.
};

inline constexpr Bone kBones[] = {
    {"Hip", Part::Torso, {0, kHipHeight, 0}},     {"Head", Part::Head, {0, 0.66f, 0}},
    {"ArmL", Part::Arm, {-0.22f, 0.54f, 0}, 90},  {"ArmR", Part::Arm, {0.22f, 0.54f, 0}, -90},
    {"LegL", Part::Leg, {-0.16f, 0.04f, 0}, 165}, {"LegR", Part::Leg, {0.16f, 0.04f, 0}, -165},
};

/// White, for a colour or a suit's texture to dress.
engine::MeshPtr PartMesh(Part part);
engine::TexturePtr SuitTexture(StickmanSkinType skin);
/// The face, visor or pack on a part, in colours of its own; null where there is none.
engine::MeshPtr GearMesh(Part part, StickmanSkinType skin);

/// Sets the states, and the transitions that a `StickmanController` steers. `temper` picks his way
/// of cheering and his pace.
void Choreograph(engine::Animator& animator, engine::RandomStream temper);

}  // namespace content::stickman
