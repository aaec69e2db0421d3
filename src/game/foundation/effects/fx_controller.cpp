/*
 * Play and stop go through one filtered list of particle systems and then raise their event, while
 * enabling can start a timed removal that ends in the pool or in destruction.
 */
#include "game/foundation/effects/fx_controller.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/common/yielders.h"

namespace Kelvro {

void FxController::Play() {
  for (const auto system : DrivenSystems()) {
    if (!system->IsPlaying()) system->Play();
  }
  // Raised even when no particle system is driven.
  onFxPlay.Raise();
}

void FxController::Stop() {
  for (const auto system : DrivenSystems()) system->Stop();
  onFxStop.Raise();
}

void FxController::Despawn() {
  if (isPooled) {
    SimplePool::Despawn(node);
  } else {
    engine::Destroy(node);
  }
}

void FxController::OnEnable() {
  if (isAutoDespawn) StartRoutine(DelayDespawn(despawnDelayTime));
}

engine::Routine FxController::DelayDespawn(float delayTime) {
  // The shared wait is rounded to hundredths: 0.126 s waits as 0.13 s.
  co_await Yielders::Get(delayTime);
  Despawn();
}

std::vector<engine::Ref<engine::ParticleSystem>> FxController::DrivenSystems() const {
  if (!isParticle) return {};
  // A copy is filtered, so `particles` keeps its empty entries and the error is logged on each
  // call.
  auto systems = particles;
  if (std::erase(systems, nullptr) > 0) {
    engine::Log::Error("[FxController] '{}' lists a missing particle system.", node->name);
  }
  return systems;
}

}  // namespace Kelvro
