/*
 * Removes one required row at a time from a copy of the shipped data and expects the launch to
 * throw a DataError that names both the file and the row's key. The game reads its assets from the
 * folder set in the options, so each case only has to rewrite one file there.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/json.h"
#include "engine/storage/data_value.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;

using BadDataJourney = GameTest;

TEST_F(BadDataJourney, AMissingRowStopsTheStartAndIsNamed) {
  const TempFolder assets;
  std::filesystem::copy(app::BaseEnvironment({}).assetFolder, assets.Path(),
                        std::filesystem::copy_options::recursive);
  options.assetFolder = assets.Path();

  const struct {
    const char* file;
    const char* row;
    const char* key;
  } cases[] = {
      {"obstacles.json", "/kinds/Ground", "kinds.Ground"},
      {"obstacles.json", "/carParts/Door", "carParts.Door"},
      {"flight.json", "/tire/mass", "tire.mass"},
      {"levels/level_02.json", "/meters", "meters"},
      {"looks.json", "/levels/3/sky", "levels[3].sky"},
      {"maps.json", "/maps/0", "maps"},
      {"skins.json", "/Engine/0", "Engine"},
  };
  for (const auto& c : cases) {
    const std::string shipped = assets.Read(c.file);
    const Json removal = {{"op", "remove"}, {"path", c.row}};
    assets.Write(c.file, WriteJson(ParseJson(shipped)->patch(Json::array({removal}))));
    EXPECT_THAT([&] { Launch(); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr(c.file), HasSubstr(c.key))));
    // Put the row back, so that the next case lacks one row only and the launch after the loop
    // finds complete data.
    assets.Write(c.file, shipped);
  }
  LaunchToLobby();
}

}  // namespace
