#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace content {

/// Every sound and piece of music, those that are heard first at the front.
std::vector<engine::AudioEntry> SoundLibrary();

}  // namespace content
