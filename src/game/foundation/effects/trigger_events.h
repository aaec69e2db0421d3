/*
 * Turns physics contacts into events that other code can subscribe to. The engine's contact
 * callbacks arrive at private overrides: one component passes on enter, exit and stay with their
 * collider or collision, one raises a bare event on entry, and one switches sound sources. Only
 * the last filters by layer; the others react to whatever contact is reported.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Kelvro {

/// Relays its node's contacts to code.
class ColligerEvent : public engine::Component, public engine::ContactListener {
 public:
  using Other = engine::Ref<engine::Collider>;

  engine::Event<Other> onEnterTrigger;
  engine::Event<Other> onExitTrigger;
  engine::Event<Other> onStayTrigger;
  // The collision goes out by reference, so a listener that needs it later should copy what it
  // needs.
  engine::Event<const engine::Collision&> onEnterCollision;
  engine::Event<const engine::Collision&> onExitCollision;
  engine::Event<const engine::Collision&> onStayCollision;

 private:
  void OnTriggerEnter(Other other) override { onEnterTrigger.Raise(other); }
  void OnTriggerExit(Other other) override { onExitTrigger.Raise(other); }
  void OnTriggerStay(Other other) override { onStayTrigger.Raise(other); }
  void OnCollisionEnter(const engine::Collision& hit) override { onEnterCollision.Raise(hit); }
  void OnCollisionExit(const engine::Collision& hit) override { onExitCollision.Raise(hit); }
  void OnCollisionStay(const engine::Collision& hit) override { onStayCollision.Raise(hit); }
};

}  // namespace Kelvro

namespace Cobblemarsh {

/// Raises an event when anything enters its trigger.
class EnterTriggerEvent : public engine::Component, public engine::ContactListener {
 public:
  // Raised on each entry callback, without saying which collider came in.
  engine::Event<> enterTriggerEvent;

 private:
  void OnTriggerEnter(engine::Ref<engine::Collider>) override { enterTriggerEvent.Raise(); }
};

/// Lets its sources be heard while something is inside its trigger.
class SoundTrigger : public engine::Component, public engine::ContactListener {
 public:
  engine::Ref<engine::Collider> collider;
  engine::LayerMask compareLayer;  ///< The objects that count.
  // Empty entries are skipped, with an error logged whenever the muting is applied.
  std::vector<engine::Ref<engine::AudioSource>> sources;
  engine::Event<> onSoundTriggerEnter;
  engine::Event<> onSoundTriggerExit;

 private:
  void Start() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;
  // Applied to entries and exits alike, so a collider that cannot unmute cannot mute either.
  bool Counts(engine::Ref<engine::Collider> other) const;
  void MuteSources(bool muted);
};

}  // namespace Cobblemarsh
