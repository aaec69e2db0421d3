/*
 * Turns nodes by the main camera's position on each update: one points straight at a camera taken
 * once, the other eases round while staying upright.
 */
#include "game/foundation/effects/look_at_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace {

engine::Ref<engine::Node> MainCameraNode() {
  const auto camera = engine::Camera::Main();
  return camera ? camera->node : nullptr;
}

}  // namespace

void LookAtCamera::Start() { cameraTransform = MainCameraNode(); }

void LookAtCamera::Update() {
  if (cameraTransform) node->LookAt(cameraTransform->Position());
}

void Kelvro::LookAtCameraHorizontal::Update() {
  constexpr float kTurnRate = 10;
  // Looked up until one is found, and again if the reference empties.
  if (!_cameraTransform) _cameraTransform = MainCameraNode();
  if (!_cameraTransform) return;
  // Forward points away from the camera; a 0.02 s frame covers 0.2 of the remaining turn.
  const engine::Vec3 away = node->Position() - _cameraTransform->Position();
  node->SetRotation(engine::Slerp(node->Rotation(), engine::LookRotation({away.x, 0, away.z}),
                                  engine::Time::Delta() * kTurnRate));
}
