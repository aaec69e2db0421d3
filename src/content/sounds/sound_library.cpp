/*
 * Ties the recipes to an id, a volume and a loop flag for the engine. An entry carries a function
 * and no samples, so building the list synthesizes nothing; a recipe runs and is mastered when the
 * entry's `make` is called. Once wraps the recipe, and Looped takes that same entry and marks it
 * as repeating.
 */
#include "content/sounds/sound_library.h"

#include "content/sounds/music.h"
#include "content/sounds/sound_effects.h"

namespace content {

using namespace sounds;

namespace {

// The lambda copies the function pointer, so `make` stays usable after this call returns. Calling
// `make` again runs the whole recipe again.
engine::AudioEntry Once(const char* id, Track (*recipe)(), float volume) {
  return {.id = id, .make = [recipe] { return recipe().Master(); }, .volume = volume};
}

// The flag is set on the entry and does not reach the recipe, whose track must itself come from
// Track::Loop if its tails are to wrap round to the start.
engine::AudioEntry Looped(const char* id, Track (*recipe)(), float volume) {
  engine::AudioEntry entry = Once(id, recipe, volume);
  entry.loop = true;
  return entry;
}

}  // namespace

std::vector<engine::AudioEntry> SoundLibrary() {
  // All are mastered equally loud, so the volumes are the mix: what comes often or stays on lies
  // under what is rare.
  return {
      Once("ClickButton", ButtonClick, 0.6f),
      Looped("bgm_lobby", LobbyMusic, 0.7f),
      Looped("Shoot_Engine_Big", BigEngineLoop, 0.5f),
      Looped("Shoot_Engine_Electric", ElectricEngineLoop, 0.35f),
      Looped("Shoot_Engine_Jet", JetEngineLoop, 0.4f),
      Looped("Shoot_Engine_Radial", RadialEngineLoop, 0.45f),
      Looped("Shoot_Engine_V8", V8EngineLoop, 0.5f),
      Once("Shoot_Clubs_Swing", ClubSwing, 0.65f),
      Once("Shoot_Clubs_Hits", ClubHit, 0.95f),
      Once("Shoot_Wheel_Release", Launch, 1),
      Once("Shoot_Wheel_Rubble_Bounce", RubberBounce, 0.7f),
      Once("Shoot_Wheel_Wood_Bounce", WoodBounce, 0.7f),
      Once("Shoot_Wheel_Stone_Bounce", StoneBounce, 0.85f),
      Once("Shoot_Wheel_Metal_Bounce", MetalBounce, 0.7f),
      Once("Shoot_Hit_Plastic", PlasticHit, 0.75f),
      Once("Shoot_Hit_Metals", MetalHit, 0.75f),
      Once("Shoot_Car_Horn", CarHorn, 0.55f),
      Once("Shoot_Car_Impacts", CarCrash, 1),
      Once("Shoot_Wheel_Hit_Creates", CratesCrash, 1),
      Once("SFXWin", Fanfare, 0.85f),
      Once("SoundCoin", Coin, 0.55f),
      Looped("bgm_merge", WorkshopMusic, 0.65f),
      Once("S_Merge_Grab", Grab, 0.6f),
      Once("S_Merge_Release", PutDown, 0.65f),
      Once("S_Merge_Merged", Merged, 0.8f),
      Once("S_Merge_Level_Up", LevelUp, 0.9f),
      Once("S_Merge_Bin_Open", BinOpen, 0.6f),
      Once("S_Merge_Bin_Close", BinClose, 0.7f),
      Looped("S_Merge_Bin_Shredding", ShredderLoop, 0.6f),
  };
}

}  // namespace content
