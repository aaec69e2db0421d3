#pragma once

#include <array>
#include <unordered_map>

#include "engine/scene/layers.h"
#include "game/merge/board/board.h"

namespace Kelvro::Merge {

class RecycleBin;

enum class MergeMechanic { NONE, SPOT, RECYCLE };

struct RecycleInfo {
  engine::Ref<Tire> tireToRecycle;
};

/// Decides what a dropped tire does: merge, move, go into the bin or return to its spot.
class MechanicDetector : public engine::Component {
 public:
  struct Scan {
    MergeMechanic mechanic = MergeMechanic::NONE;
    engine::Ref<Spot> overlapSpot = {};  ///< Set for `SPOT` only.
  };

  engine::LayerMask whatIsMechanic;  ///< The layers of the spots and the bin.
  float scanRadius = 1;
  engine::Ref<RecycleBin> recycleBin;
  int tireMaxTier = 0;
  std::unordered_map<engine::Ref<engine::Collider>, engine::Ref<Spot>> dictSpot;

  engine::Event<const MergeInfo&> OnMerge;
  engine::Event<const RecycleInfo&> OnRecycle;
  /// After a drop on a free spot or on nothing.
  engine::Event<> OnNoActionWhenDeselected;

  void Initialize(int maxTier) { tireMaxTier = maxTier; }
  void HandleOnTireSelected(engine::Ref<InputReceiver> receiver, const InputEventData& data);
  void HandleOnTireDrag(engine::Ref<InputReceiver> receiver, const InputEventData& data);
  void HandleOnTireDeselected(engine::Ref<InputReceiver> receiver, const InputEventData& data);

  /// The bin when it is within reach, else the nearest spot that is.
  Scan TryGetMechanic(engine::Vec3 position);
  engine::Ref<Spot> TryGetSpot(engine::Ref<engine::Collider> collider) const;
  void ToggleRecycleBin(bool on);
  void SetLastScanned(engine::Ref<Spot> spot) { lastScannedSpot = spot; }

 private:
  void TryMerge(engine::Ref<Tire> dragged, engine::Ref<Spot> spot);
  void PutDown(engine::Ref<Tire> tire, engine::Ref<Spot> freeSpot);

  engine::Ref<Spot> lastScannedSpot;
  engine::Vec3 cursorWorldPos;
  std::array<engine::Ref<engine::Collider>, 10> arrHits;
};

}  // namespace Kelvro::Merge
