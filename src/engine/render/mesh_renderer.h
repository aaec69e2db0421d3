#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class RendererIndex;
}

/// Draws a mesh at its node.
class MeshRenderer : public Component {
 public:
  MaterialPtr material;  ///< None: lit vertex colours.
  PropertyBlock properties;
  bool castsShadow = true;
  MeshPtr shadowMesh;      ///< A simpler mesh that casts the shadow in its place.
  float shadowFloor = 0;   ///< The world y of the level surface that its shadow falls on.
  float drawDistance = 0;  ///< Beyond it the mesh is left out; 0 means as far as the fog reaches.

  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr surface = {});

  const MeshPtr& Mesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh);

 private:
  friend class detail::RendererIndex;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  MeshPtr _mesh;
  Bounds _worldBounds;
  std::vector<MeshRenderer*>* _shelf = nullptr;  ///< The list of the index that holds it.
  size_t _slot = 0;
};

}  // namespace engine
