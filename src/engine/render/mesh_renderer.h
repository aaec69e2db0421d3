#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a mesh at its node.
class MeshRenderer : public Component {
 public:
  MaterialPtr material;  ///< None: lit vertex colours.
  PropertyBlock properties;
  bool castsShadow = true;
  float drawDistance = 0;  ///< Beyond it the mesh is left out; 0 means as far as the fog reaches.

  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr surface = {});

  const MeshPtr& Mesh() const;
  void SetMesh(MeshPtr mesh);
};

}  // namespace engine
