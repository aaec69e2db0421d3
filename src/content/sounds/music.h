#pragma once

#include "content/sounds/synth.h"

namespace content::sounds {

/// Sixteen driving bars in C.
synth::Track LobbyMusic();
/// Twelve easy, swung bars in F, for the marimba.
synth::Track WorkshopMusic();

}  // namespace content::sounds
