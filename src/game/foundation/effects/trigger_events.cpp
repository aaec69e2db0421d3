/*
 * Keeps the sources muted from the start, and lets a counted collider's entry unmute them and its
 * exit mute them again, each followed by an event.
 */
#include "game/foundation/effects/trigger_events.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Cobblemarsh {

void SoundTrigger::Start() { MuteSources(true); }

void SoundTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
  if (!Counts(other)) return;
  for (const auto source : sources) {
    // One already playing is not started again; exits only mute, so it may have run on silently.
    if (source && !source->IsPlaying()) source->Play();
  }
  MuteSources(false);
  onSoundTriggerEnter.Raise();
}

void SoundTrigger::OnTriggerExit(engine::Ref<engine::Collider> other) {
  if (!Counts(other)) return;
  MuteSources(true);
  onSoundTriggerExit.Raise();
}

bool SoundTrigger::Counts(engine::Ref<engine::Collider> other) const {
  // An empty collider is ruled out before its node is read.
  return other && compareLayer.Contains(other->node->layer);
}

void SoundTrigger::MuteSources(bool muted) {
  for (const auto source : sources) {
    if (source) {
      source->SetMuted(muted);
    } else {
      engine::Log::Error("[SoundTrigger] '{}' lists a missing source.", node->name);
    }
  }
}

}  // namespace Cobblemarsh
