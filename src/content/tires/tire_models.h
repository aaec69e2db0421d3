#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/foundation/audio/sound_type.h"

namespace content {

inline constexpr int kTireTierCount = 15;

// A level is a tier less 1, and one outside the range is taken as the nearest. Each result is made
// once per launch.

/// Centred, with a radius of 1 and its axle along x; 0.7 to 1 wide.
engine::MeshPtr TireMesh(int level);
engine::MaterialPtr TireMaterial(int level);
/// A square three-quarter view on a clear background.
engine::TexturePtr TireIcon(int level);
/// The colour that the tier is known by, for its badge and effects.
engine::Color TireColor(int level);
/// The sound of its material on the road; none for rubber.
std::optional<Quorvane::SoundType> TireBounceSound(int level);

}  // namespace content
