/*
 * Passes a tire's entry into the trigger on to the obstacle first and then to the tire's own gears
 * and speed.
 */
#include "game/run/obstacles/obs_collider_check.h"

#include "game/run/obstacles/obstacle_base.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace Kelvro::Merge {

void ObsColliderCheck::OnTriggerEnter(engine::Ref<engine::Collider> other) {
  const auto tire = other->BodyNode()->Get<WheelMoverController>();
  if (!tire) return;
  // Breaks first, because the throw of the fragments depends on the tire's speed before the loss
  // below.
  obstacleOwner->OnBraeak(tire);
  if (obstacleOwner->TypeObstacle == TypeObstacle::Car) tire->HightLightTime();
  tire->AddGear(obstacleOwner);
  tire->SubObstacle(obstacleOwner->TypeObstacle);
}

}  // namespace Kelvro::Merge
