#pragma once

#include "app/pilot.h"
#include "support/logged_fixture.h"

/// The whole game, played by pointer.
class GameTest : public LoggedFixture, protected app::Pilot {
 protected:
  GameTest() : Pilot({.dataFolder = dataFolder.Path(), .log = Sink()}) {}

 private:
  void OnLaunched() override { ListenToSounds(); }
};
