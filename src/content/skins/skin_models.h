#pragma once

#include <string_view>
#include <vector>

#include "content/kit/shapes.h"
#include "engine/scene/node.h"

namespace content {

/// What a skin of the catalogue can look like.
struct SkinModel {
  std::string_view name;
  kit::Model (*shape)();
  /// Adds what moves and sounds; `body` is the child of `root` that holds the mesh. Null for a
  /// model that keeps still.
  void (*bringToLife)(engine::Ref<engine::Node> root, engine::Ref<engine::Node> body) = nullptr;

  engine::MeshPtr Mesh() const { return kit::CachedMesh("Skin." + std::string(name), shape); }
};

/// How far an engine's foot lies below its crankshaft.
inline constexpr float kEngineFootDepth = 0.75f;

/// Each is centred on its crankshaft, which points along +x and ends at x = 1.
const std::vector<SkinModel>& EngineModels();

/// Each is held at the origin and reaches about 3.1 up; it strikes with its +z side, 2.3 from the
/// grip.
const std::vector<SkinModel>& StickModels();

}  // namespace content
