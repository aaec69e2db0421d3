/*
 * Recipes for the sound effects: a call builds a Track, still to be mastered, and returns it by
 * value. SoundLibrary takes these functions by pointer, so a recipe here can have no parameters.
 */
#pragma once

#include "content/sounds/synth.h"

namespace content::sounds {

using synth::Track;

// Screens
Track ButtonClick();
Track Coin();
Track Fanfare();

// Workshop
Track Grab();
Track PutDown();
Track Merged();
Track LevelUp();
Track BinOpen();
Track BinClose();
Track ShredderLoop();

// Launcher
Track ClubSwing();
Track ClubHit();
Track Launch();
Track BigEngineLoop();
Track ElectricEngineLoop();
Track JetEngineLoop();
Track RadialEngineLoop();
Track V8EngineLoop();

// Track
Track RubberBounce();
Track WoodBounce();
Track StoneBounce();
Track MetalBounce();
Track PlasticHit();
Track MetalHit();
Track CarHorn();
Track CarCrash();
Track CratesCrash();

}  // namespace content::sounds
