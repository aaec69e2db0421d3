#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace Kelvro::Merge {

class Tire;

enum class SpotContainType { None, Tire, Reward_Tire };

/// One place on the board.
class Spot : public engine::Component {
 public:
  std::string spotId;  ///< The key of its stored record, so it must never change between releases.
  engine::Ref<engine::Node> tirePosition;
  engine::Ref<engine::Collider> baseCollider;
  engine::Event<engine::Ref<Spot>, engine::Ref<Tire>> OnSpotOccupied;
  engine::Event<engine::Ref<Spot>> OnSpotEmptied;

  const std::string& SpotId() const { return spotId; }
  void SetSpotId(std::string id) { spotId = std::move(id); }
  engine::Ref<engine::Node> GetTirePosition() const { return tirePosition; }
  engine::Ref<engine::Collider> Collider() const { return baseCollider; }
  /// Null under a reward tire.
  engine::Ref<Tire> CurrentTire() const { return currentTire; }
  SpotContainType ContainType() const { return containType; }
  void SetContainType(SpotContainType type) { containType = type; }
  bool IsOccupied() const { return isOccupied; }
  void ToggleOccupied(bool value) { isOccupied = value; }

  virtual void OnEnterSpot(engine::Ref<Tire> tire);
  /// Only for a spot that holds a tire.
  virtual void OnExitSpot();

 private:
  engine::Ref<Tire> currentTire;
  SpotContainType containType = SpotContainType::None;
  bool isOccupied = false;
};

}  // namespace Kelvro::Merge
