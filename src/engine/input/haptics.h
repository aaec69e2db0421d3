#pragma once

#include "engine/core/event.h"

namespace engine {

enum class HapticKind { Warning, LightImpact, RigidImpact, HeavyImpact };

class Haptics {
 public:
  static void Play(HapticKind kind);
  static bool Enabled();
  static void SetEnabled(bool enabled);
  /// Raised for every pulse while enabled; the host turns it into rumble.
  static Event<HapticKind>& Played();
};

}  // namespace engine
