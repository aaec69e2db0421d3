#pragma once

#include "engine/scene/component.h"

/// Points its node at the main camera.
class LookAtCamera : public engine::Component {
 public:
  engine::Ref<engine::Node> cameraTransform;  ///< Taken at the start.

 private:
  void Start() override;
  void Update() override;
};

namespace Kelvro {

/// Turns its node smoothly to look the way the main camera sees it, staying upright.
class LookAtCameraHorizontal : public engine::Component {
 private:
  void Update() override;

  engine::Ref<engine::Node> _cameraTransform;
};

}  // namespace Kelvro
