#pragma once

#include "engine/scene/node.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace Quorvane {
class GameManager;
class LightMapController;
class UIManager;
enum class CameraType;
}  // namespace Quorvane

namespace content {

/// The gameplay scene while it is being built. Each feature's builder adds its nodes and hands its
/// components to the two managers.
struct GameplayScene {
  engine::Ref<engine::Node> root;
  engine::Ref<Quorvane::GameManager> game;
  engine::Ref<Quorvane::UIManager> ui;
  engine::Ref<Quorvane::LightMapController> lights;
  engine::Ref<engine::Camera> camera;

  // The shared canvases; see `order` for what goes where.
  engine::Ref<engine::Node> screens;
  engine::Ref<engine::Node> fullScreens;
  engine::Ref<engine::Node> popups;
  engine::Ref<engine::Node> rewards;

  /// Adds the virtual camera of a role to the camera rig.
  engine::Ref<engine::VirtualCamera> AddCamera(Quorvane::CameraType type) const;
};

void BuildGameplayScene(engine::Ref<engine::Node> root);

}  // namespace content
