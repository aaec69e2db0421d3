#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Kelvro {

/// An effect that plays and stops its particle systems and can remove itself after a while.
class FxController : public engine::Component {
 public:
  bool isParticle = false;  ///< `Play` and `Stop` drive `particles`.
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  bool isAutoDespawn = false;  ///< Removes itself each time it is enabled.
  float despawnDelayTime = 2;  ///< Seconds.
  bool isPooled = false;       ///< Removal hands it back to the pool rather than destroying it.
  engine::Event<> onFxPlay;
  engine::Event<> onFxStop;

  /// Leaves systems that are playing alone.
  void Play();
  void Stop();
  void Despawn();

 private:
  void OnEnable() override;
  engine::Routine DelayDespawn(float delayTime);
  std::vector<engine::Ref<engine::ParticleSystem>> DrivenSystems() const;
};

}  // namespace Kelvro
