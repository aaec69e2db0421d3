/*
 * Taps through the settings screen and checks the audio and haptics state behind it, both at once
 * and after the game is launched again.
 */
#include "engine/audio/audio.h"
#include "engine/input/haptics.h"
#include "game/foundation/levels/level_helper.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using SettingsJourney = GameTest;

TEST_F(SettingsJourney, EachSwitchTurnsOffItsOwnThingAndIsRemembered) {
  const auto switches = [] {
    // The muted flags are negated so that true means on for all three, in the order music, sound,
    // vibration.
    return std::vector{!Audio::MusicMuted(), !Audio::SoundMuted(), Haptics::Enabled()};
  };
  LaunchToLobby();
  Press("Lobby.Settings");
  EXPECT_TRUE(Shows("V. "));
  EXPECT_FALSE(Shows("OFF"));
  EXPECT_FALSE(HasTarget("Lobby.Play"));

  game->Tap("Settings.Music");
  EXPECT_EQ(switches(), std::vector({false, true, true}));
  game->Tap("Settings.Vibration");
  EXPECT_EQ(switches(), std::vector({false, true, false}));
  game->Tap("Settings.Sound");
  game->Tap("Settings.Close");
  WaitFor("Lobby.Play");

  LaunchToLobby();
  EXPECT_EQ(switches(), std::vector({false, false, false}));
  Press("Lobby.Settings");
  // Each of the three switches must show its stored state, not just apply it.
  EXPECT_EQ(std::ranges::count(game->Texts(), "OFF"), 3);
}

TEST_F(SettingsJourney, TenTapsOnTheVersionInOneOpeningUnlockAllMaps) {
  const auto openAndTap = [&](int taps) {
    Press("Lobby.Settings");
    for (int tap = 0; tap < taps; ++tap) game->Tap("Settings.Version");
    game->Tap("Settings.Close");
    WaitFor("Lobby.Play");
    return Quorvane::LevelHelper::GetMaxLevelReach();
  };
  LaunchToLobby();
  EXPECT_EQ(openAndTap(9), 0);
  // Two openings of nine taps make eighteen and still unlock nothing, so the count has to start
  // again with each opening.
  EXPECT_EQ(openAndTap(9), 0);
  EXPECT_GT(openAndTap(10), 0);
}

}  // namespace
