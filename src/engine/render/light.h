#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Shines along its node's forward axis. A camera uses the first sun that reaches its layers and
/// the nearest few other lights.
class Light : public Component {
 public:
  enum class Kind { Directional, Spot, Point };

  Kind kind = Kind::Directional;
  Color color = kWhite;
  float intensity = 1;       ///< A sun is at full strength at 1, a spot or point light at 5.
  float shadowStrength = 0;  ///< Suns only; 0 to 1.
  float range = 20;          ///< Spot and point lights.
  float spotAngle = 50;      ///< The whole cone, in degrees.
  LayerMask layers = LayerMask::All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The scene's sky, fog and ambient light.
struct Atmosphere {
  /// Its texture is a panorama: u goes once around, v from the horizon (0) to the zenith (1). It
  /// is tinted by the material's colour and melts into the fog at the horizon.
  MaterialPtr sky;
  /// Far scenery around the origin, drawn around the camera in front of the sky and behind all
  /// else: unlit, unfogged, alpha-blended and in the order of its triangles.
  MeshPtr backdrop;
  Color fogColor = Rgb(0xcfe8ff);
  float fogStart = 60;
  float fogEnd = 180;                   ///< Nothing beyond it is drawn.
  Color ambientSky = Rgb(0x9aa8c0);     ///< On faces that look up.
  Color ambientGround = Rgb(0x6e6a66);  ///< On faces that look down.

  static Atmosphere& Current();
};

}  // namespace engine
