#include "game/merge/board/spot.h"

#include "engine/scene/node.h"
#include "game/merge/board/tire.h"

namespace Kelvro::Merge {

void Spot::OnEnterSpot(engine::Ref<Tire> tire) {
  _currentTire = tire;
  tire->SetSpot(this);
  tire->MoveTo(tirePosition->Position());
  _isOccupied = true;
  OnSpotOccupied.Raise(this, tire);
  _containType = SpotContainType::Tire;
}

void Spot::OnExitSpot() {
  _currentTire->SetSpot(nullptr);
  _currentTire = nullptr;
  _isOccupied = false;
  OnSpotEmptied.Raise(this);
  _containType = SpotContainType::None;
}

}  // namespace Kelvro::Merge
