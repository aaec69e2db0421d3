/*
 * Lists the sounds and music tracks that code can ask the audio library for.
 */
#pragma once

namespace Quorvane {

/// The names are the audio library's identifiers.
enum class SoundType {
  ClickButton,
  S_Merge_Bin_Close,
  S_Merge_Bin_Open,
  S_Merge_Bin_Shredding,
  S_Merge_Grab,
  S_Merge_Level_Up,
  S_Merge_Merged,
  S_Merge_Release,
  Shoot_Car_Horn,
  Shoot_Car_Impacts,
  Shoot_Clubs_Hits,
  Shoot_Clubs_Swing,
  Shoot_Engine_Big,
  Shoot_Engine_Electric,
  Shoot_Engine_Jet,
  Shoot_Engine_Radial,
  Shoot_Engine_V8,
  Shoot_Hit_Metals,
  Shoot_Hit_Plastic,
  Shoot_Wheel_Metal_Bounce,
  Shoot_Wheel_Release,
  Shoot_Wheel_Rubble_Bounce,
  Shoot_Wheel_Stone_Bounce,
  Shoot_Wheel_Wood_Bounce,
  Shoot_Wheel_Hit_Creates,
  SFXWin,
  SoundCoin,
};

// `AudioInitializationCoordinator` probes with `bgm_lobby`; if the library lacks that key, its
// lookup wait runs to the timeout.
enum class MusicType { bgm_lobby, bgm_merge };

}  // namespace Quorvane
