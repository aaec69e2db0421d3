#pragma once

#include "engine/core/event.h"
#include "engine/render/particle_system.h"

/// A pooled one-shot effect, such as a puff of smoke.
class FxObj : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ParticleObj;
  engine::Event<> OnEndFx;
  bool thisPlay = false;         ///< Started and not yet finished.
  bool thisAutoDespawn = false;  ///< Goes back to the pool when it has finished.

  void PlayFx();

 private:
  void Update() override;
};
