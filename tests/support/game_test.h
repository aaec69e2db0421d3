#pragma once

#include "app/pilot.h"
#include "support/logged_fixture.h"

/// The whole game, played by pointer.
class GameTest : public LoggedFixture, protected app::Pilot {
 public:
  // The keys of the stored balances.
  static constexpr const char* kCoins = "Quorvane.Currency.Coin";
  static constexpr const char* kGears = "Quorvane.Currency.Gear";
  static constexpr const char* kTickets = "Quorvane.Currency.AdsTicket";

 protected:
  GameTest() : Pilot({.dataFolder = dataFolder.Path(), .log = Sink()}) {}

  engine::Vec2 PointOf(std::string_view target) const {
    return game->FindTarget(target).value().point;
  }

  /// As fast as a finger can, whatever is there by then.
  void TapAt(std::initializer_list<engine::Vec2> points) {
    for (const engine::Vec2& point : points) {
      game->Down(point);
      game->Up();
    }
  }
  void DoubleTap(std::string_view target) { TapAt({PointOf(target), PointOf(target)}); }

  /// Sits through the ad on screen and closes it, which must not bring up another.
  void WatchAd() {
    WaitFor("Sandbox.Accept", 3.5);
    game->Tap("Sandbox.Accept");
    game->Wait(0.5);
    EXPECT_FALSE(HasTarget("Sandbox.Ad"));
  }

  /// As when the window is minimised and restored, which may bring up an ad.
  void PauseAndResume() {
    game->SetPaused(true);
    game->SetPaused(false);
    game->Wait(1);
  }

 private:
  void OnLaunched() override { ListenToSounds(); }
};
