/*
 * Links a spot and its tire on both sides and sends the tire gliding to the anchor; listeners are
 * told once the link and occupied flag have changed.
 */
#include "game/merge/board/spot.h"

#include "engine/scene/node.h"
#include "game/merge/board/tire.h"

namespace Kelvro::Merge {

void Spot::OnEnterSpot(engine::Ref<Tire> tire) {
  currentTire = tire;
  tire->SetSpot(this);
  tire->MoveTo(tirePosition->Position());
  isOccupied = true;
  OnSpotOccupied.Raise(this, tire);
  containType = SpotContainType::Tire;
}

void Spot::OnExitSpot() {
  currentTire->SetSpot(nullptr);
  currentTire = nullptr;
  isOccupied = false;
  OnSpotEmptied.Raise(this);
  containType = SpotContainType::None;
}

}  // namespace Kelvro::Merge
