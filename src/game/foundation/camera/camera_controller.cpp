/*
 * Maps camera types to virtual cameras and switches between them by priority. `Awake` builds the
 * map that the other methods read, so a switch requested before it finds no cameras.
 */
#include "game/foundation/camera/camera_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace Quorvane {

using engine::Log;

void CameraController::Awake() {
  _virtualCameras.clear();
  for (const auto& [type, camera] : virtualCameraEntries) {
    // An empty entry is skipped silently. For a repeated type `emplace` keeps the first camera and
    // returns false, which leads to the warning.
    if (!camera || _virtualCameras.emplace(type, camera).second) continue;
    Log::Warning("[CameraController] Duplicate CameraType '{}' — skipping extra entry.",
                 engine::EnumName(type));
  }
}

void CameraController::Start() {
  // With no cameras set up there is nothing to select, and the check avoids a needless warning.
  if (!_virtualCameras.empty()) SetActiveVirtualCamera(initialCameraType);
}

void CameraController::SetActiveVirtualCamera(CameraType type) {
  if (TrySetActiveVirtualCamera(type)) return;
  Log::Warning("[CameraController] No virtual camera mapped for '{}'.", engine::EnumName(type));
}

bool CameraController::TrySetActiveVirtualCamera(CameraType type) {
  if (!HasVirtualCamera(type)) return false;
  Activate(type);
  return true;
}

engine::Ref<engine::VirtualCamera> CameraController::TryGetVirtualCamera(CameraType type) const {
  const auto found = _virtualCameras.find(type);
  return found == _virtualCameras.end() ? nullptr : found->second;
}

void CameraController::SetTranFlowCamTire(CameraType type, engine::Ref<engine::Node> transform) {
  // A type without a camera is ignored here, with no warning.
  if (const auto camera = TryGetVirtualCamera(type)) camera->follow = transform;
}

void CameraController::SetComFlowCamTire(CameraType type, engine::Ref<engine::Node> transform) {
  if (const auto camera = TryGetVirtualCamera(type)) camera->lookAt = transform;
}

void CameraController::Activate(std::optional<CameraType> active) {
  for (const auto& [type, camera] : _virtualCameras) {
    // An empty `active` equals no type, so it lowers every camera that still exists.
    if (camera) camera->priority = type == active ? ActivePriority : InactivePriority;
  }
  _activeType = active;
}

}  // namespace Quorvane
