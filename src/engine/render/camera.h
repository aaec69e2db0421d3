#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Looks along its node's forward axis.
class Camera : public Component {
 public:
  /// Vertical, in degrees, on a 9:16 screen. A narrower screen sees more above and below, so that
  /// nothing is lost at the sides.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 400;
  LayerMask layers = LayerMask::All();
  /// A `Texture::RenderTarget` to draw into, over `background` and without sky or fog.
  TexturePtr target;
  Color background = kClear;

  /// The first enabled camera without a target.
  static Ref<Camera> Main();

  Vec2 PixelSize() const;
  /// Pixels from the bottom left; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Ray ScreenToRay(Vec2 screenPoint) const;

  /// Half the width and height of what it sees one unit ahead.
  Vec2 HalfExtents() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
