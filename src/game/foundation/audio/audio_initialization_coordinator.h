#pragma once

#include "engine/scene/component.h"

namespace Quorvane {

/// Waits a bounded time for the audio to be ready, then applies the player's switches.
class AudioInitializationCoordinator : public engine::Component {
 public:
  float audioInstanceTimeout = 5;  ///< Real seconds.
  float audioLookupTimeout = 2;    ///< Real seconds.

  engine::Routine InitializeAsync();
};

}  // namespace Quorvane
