/*
 * Starts a particle effect, then polls it each frame and reports its end once per play.
 */
#include "game/run/obstacles/fx_obj.h"

#include "game/foundation/common/simple_pool.h"

void FxObj::PlayFx() {
  thisPlay = true;
  if (ParticleObj) ParticleObj->Play();
}

void FxObj::Update() {
  if (!ParticleObj || !thisPlay || !ParticleObj->IsStopped()) return;
  OnEndFx.Raise();
  if (thisAutoDespawn) {
    SimplePool::Despawn(node);
    node->SetActive(false);
  }
  thisPlay = false;
}
