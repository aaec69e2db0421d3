#pragma once

#include <string>

#include "content/kit/shapes.h"

/// What the workshop's builders agree on. Points are in the workshop's own space, whose origin is
/// on the floor under the middle of the board.
namespace content::workshop {

inline constexpr engine::Vec3 kOrigin{0, 0.2f, -45};  ///< In the world.
inline constexpr float kCameraPitch = 54;             ///< Degrees.

inline constexpr int kColumns = 4;
inline constexpr int kRows = 4;
inline constexpr engine::Vec2 kCell{2.42f, 2.62f};  ///< Along x and z.
inline constexpr float kBoardTop = 0.4f;
/// Of a resting tire's middle. Drags follow the pointer at this height.
inline constexpr float kTireHeight = kBoardTop + 0.48f;
inline constexpr engine::Vec3 kBinPosition{3.8f, 0, -7.25f};

/// Spots count like text, from the far left.
constexpr engine::Vec3 SpotPosition(int index, float height) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  return {(float(column) - (kColumns - 1) / 2.0f) * kCell.x, height,
          ((kRows - 1) / 2.0f - float(row)) * kCell.y};
}

/// Adds a mesh that the run's cameras are too far away to draw, and that no fog dims. It casts no
/// shadow of its own accord.
engine::Ref<engine::Node> AddIndoorMesh(engine::Ref<engine::Node> parent, std::string name,
                                        engine::MeshPtr mesh, kit::MeshOptions options = {});

/// Lets a node from `AddIndoorMesh` cast the shadow of `shape` on the surface at `height`.
void CastShadow(engine::Ref<engine::Node> node, engine::MeshPtr shape, float height = 0);

}  // namespace content::workshop
