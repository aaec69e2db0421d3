#pragma once

#include "support/game_test.h"
#include "support/recorded_events.h"

class MonetisationJourney : public GameTest {
 protected:
  static constexpr const char* kBanner = "Your banner here";

  /// To the lobby, as a player who is past the first run and the workshop's tutorial.
  void StartWith(engine::Prefs::Values save) {
    save.insert({{"FirstTimePlay", 1},
                 {"FIRST_TIME_BOARD_INITIALIZED", 1},
                 {"COMPLETE_MERGE_TUTORIAL", 1},
                 {"CURRENT_HIGHEST_TIRE_TIER", 1},
                 {"Quorvane.RateGame.Shown", 1}});
    Quit();
    Store(save);
    LaunchToLobby();
  }

  /// Opens a pack's popup and taps its price.
  void Buy(std::string_view opener) {
    Press(opener);
    Press("Offer.Buy");
    game->Wait(0.2);
  }

  std::vector<std::string> Events(const std::string& prefix) const {
    return RecordedEvents(dataFolder.Path(), "analytics", prefix);
  }
};
