#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/foundation/camera/camera_type.h"

namespace Quorvane {

struct CameraVirtualEntry {
  CameraType type = CameraType::Tire;
  engine::Ref<engine::VirtualCamera> virtualCamera;
};

/// Picks the virtual camera of a role by priority; the brain blends to it.
class CameraController : public engine::Component {
 public:
  static constexpr int InactivePriority = 1;
  static constexpr int ActivePriority = 100;

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::CameraBrain> cameraBrain;
  CameraType initialCameraType = CameraType::Lobby;
  std::vector<CameraVirtualEntry> virtualCameraEntries;  ///< The first entry of a type counts.

  engine::Ref<engine::Camera> MainCamera() const { return mainCamera; }
  engine::Ref<engine::CameraBrain> CameraBrain() const { return cameraBrain; }
  std::optional<CameraType> ActiveType() const { return _activeType; }

  void SetActiveVirtualCamera(CameraType type);
  /// False, changing nothing, when the type has no camera.
  bool TrySetActiveVirtualCamera(CameraType type);
  void DeactivateAllVirtualCameras() { Activate(std::nullopt); }
  bool HasVirtualCamera(CameraType type) const { return bool(TryGetVirtualCamera(type)); }
  /// Null when the type has no camera.
  engine::Ref<engine::VirtualCamera> TryGetVirtualCamera(CameraType type) const;

  /// What the type's camera follows.
  void SetTranFlowCamTire(CameraType type, engine::Ref<engine::Node> transform);
  /// What the type's camera looks at.
  void SetComFlowCamTire(CameraType type, engine::Ref<engine::Node> transform);

 private:
  void Awake() override;
  void Start() override;
  void Activate(std::optional<CameraType> active);

  std::map<CameraType, engine::Ref<engine::VirtualCamera>> _virtualCameras;
  std::optional<CameraType> _activeType;
};

}  // namespace Quorvane
