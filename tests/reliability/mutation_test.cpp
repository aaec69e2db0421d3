/*
 * Plays the game on spoilt JSON and checks that it survives. Each trial spoils one input in ways
 * that follow from its seed, be it the save, a shipped table, the remote values, the exchange
 * rates or an ad's revenue message, and a Monkey then plays in the child process of
 * ExpectToSurvive. An exception that leaves that body fails the trial. Only the tables may refuse
 * the start, and then with engine::DataError.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/game.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_value.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/monetisation/native/native_ad_object.h"
#include "reliability/monkey.h"
#include "reliability/mutator.h"
#include "reliability/trials.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

const fs::path& ShippedData() {
  static const fs::path folder = app::BaseEnvironment({}).assetFolder;
  return folder;
}

Json ReadJson(const fs::path& file) { return Json::parse(engine::ReadFile(file).value()); }

void BuyAPack(Monkey& monkey) {
  monkey.FindWayTo("Hud.Shop.Coin");
  monkey.Visit({"Hud.Shop.Coin", "Offer.Buy", "Sandbox.Accept", "Reward.Claim"});
}

/// Goes wherever a stored or tuned value is put to use.
void Tour(Monkey& monkey) {
  BuyAPack(monkey);
  monkey.FindWayTo("Lobby.Play");
  monkey.Visit({"Upgrade.Speed.Coin", "Upgrade.Income.Coin", "Lobby.Shop", "Shop.Close",
                "Lobby.Maps", "Maps.Close", "Lobby.DailyGift"});
  monkey.FindWayTo("Workshop.Home");
  monkey.Visit({"Workshop.Buy.Gear"});
  monkey.MergePair();
  monkey.FindWayTo("Lobby.Play");
  for (int action = 0; action < 40; ++action) monkey.Act();
  monkey.Finish();
}

/// Holds every kind of key that playing leaves behind.
Json PlayedSave(uint64_t seed) {
  const TempFolder folder;
  Monkey::StoreRichSave(folder.Path(), seed);
  Monkey monkey({.dataFolder = folder.Path(), .seed = seed});
  BuyAPack(monkey);
  for (int action = 0; action < 1000; ++action) monkey.Act();
  monkey.Finish();
  return ReadJson(folder.Path() / "prefs.json");
}

TEST(Mutated, PreferencesStillGiveAGame) {
  constexpr uint64_t kSeedsPerSave = 50;
  std::map<uint64_t, Json> saves;
  // Seeds 1 to 10 all divide to 0, so a default run plays one save, and a long run adds another at
  // seed 50, 100 and so on.
  ForEachSeed(10, [&](uint64_t seed) {
    Json& save = saves[seed / kSeedsPerSave];
    // A new map entry is null, which marks a save not played yet. It is made out here because a
    // child's memory ends with the child, and each seed would then repeat the thousand actions.
    if (save.is_null()) save = PlayedSave(seed / kSeedsPerSave);
    const TempFolder folder;
    folder.Write("prefs.json", Mutator(seed).Spoil(save, 40));
    ExpectToSurvive([&] {
      Monkey monkey({.dataFolder = folder.Path(), .seed = seed});
      Tour(monkey);
    });
  });
}

/// A copy of the shipped data with one table spoilt.
class SpoiltData {
 public:
  explicit SpoiltData(uint64_t seed) : _mutator(seed) {
    fs::copy(ShippedData(), _folder.Path(), fs::copy_options::recursive);
    // By kind, so that the many levels do not crowd out the other tables.
    std::map<std::string, std::vector<std::string>> kinds;
    // The kind is the name up to its first 0, 1 or 2: `a/b12.json` and `a/b20.json` both count as
    // `a/b`, and a name without these digits is a kind by itself.
    for (const fs::path& file : fs::recursive_directory_iterator(ShippedData())) {
      const std::string name = file.lexically_relative(ShippedData());
      if (file.extension() == ".json")
        kinds[name.substr(0, name.find_first_of("012"))].push_back(name);
    }
    auto& names = std::next(kinds.begin(), _mutator.Random().Range(0, int(kinds.size())))->second;
    // Directory order is unspecified, so without the sort one seed could pick different tables on
    // different machines.
    std::ranges::sort(names);
    _name = _mutator.Random().Pick(names);
    _table = ReadJson(ShippedData() / _name);
  }

  const fs::path& Folder() const { return _folder.Path(); }
  const std::string& Name() const { return _name; }

  void Mutate() { _folder.Write(_name, _mutator.Spoil(_table, 2)); }

  /// Sets a few numbers to the ends of the ranges that the game's own errors name.
  void PushToTheLimits() {
    const std::regex range(R"(number from (\S+) to (\S+)$)");
    for (int left = 4; left > 0; --left) {
      Json& value = _table[_mutator.AnyLeaf(_table)];
      if (!value.is_number()) continue;
      // The huge number is a probe: it must be in the table when Refusal writes it, so that the
      // error can name the range. After `number from 0 to 5` the value becomes 0 or 5, since
      // Range(1, 3) gives group 1 or 2; without such an error the old value returns.
      const Json tuned = std::exchange(value, 1e30);
      const std::string error = Refusal();
      std::smatch limits;
      value = std::regex_search(error, limits, range)
                  ? Json::parse(limits.str(_mutator.Random().Range(1, 3)))
                  : tuned;
    }
    // The last Refusal left its probe in the file, so the settled values are written over it.
    _folder.Write(_name, _table.dump());
  }

 private:
  // The try block covers the whole function: a start that throws DataError gives its text, one
  // that works gives an empty string, and other exceptions pass on to fail the trial.
  std::string Refusal() const try {
    _folder.Write(_name, _table.dump());
    const TempFolder saves;
    const Monkey start({.dataFolder = saves.Path(), .assetFolder = Folder()});
    return {};
  } catch (const engine::DataError& error) {
    return error.what();
  }

  Mutator _mutator;
  TempFolder _folder;
  std::string _name;
  Json _table;
};

TEST(Mutated, TablesStopTheStartWithAClearErrorOrGiveAGame) {
  ForEachSeed(30, [](uint64_t seed) {
    const TempFolder folder;
    SpoiltData data(seed);
    SCOPED_TRACE(data.Name());
    Monkey::StoreRichSave(folder.Path(), seed);
    ExpectToSurvive([&] {
      // Done in the child, as PushToTheLimits starts the game up to four times and a start may
      // crash. Seeds 3, 6, 9 and so on take that branch.
      seed % 3 == 0 ? data.PushToTheLimits() : data.Mutate();
      const Json shipped = ReadJson(ShippedData() / data.Name());
      const auto spoilt = engine::ParseJson(*engine::ReadFile(data.Folder() / data.Name()));
      fmt::print(stderr, "{:.600}\n", engine::WriteJson(Json::diff(shipped, spoilt.value_or(""))));

      // Built in place so that the catch covers the start alone; a DataError thrown during the
      // Tour still fails the trial.
      std::optional<Monkey> monkey;
      try {
        monkey.emplace(Monkey::Options{
            .dataFolder = folder.Path(), .seed = seed, .assetFolder = data.Folder()});
      } catch (const engine::DataError&) {
        return;
      }
      Tour(*monkey);
    });
  });
}

TEST(Mutated, RemoteValuesStillGiveAGame) {
  ForEachSeed(5, [](uint64_t seed) {
    const TempFolder folder;
    Monkey::StoreRichSave(folder.Path(), seed);
    folder.Write("remote_config.json",
                 Mutator(seed).Spoil(ReadJson(ShippedData() / "remote_config.json"), 8));
    ExpectToSurvive([&] {
      // No DataError is caught here, unlike for the tables, so remote values may not stop the
      // start.
      Monkey monkey({.dataFolder = folder.Path(), .seed = seed});
      Tour(monkey);
    });
  });
}

struct FixedReply : engine::HttpClient {
  explicit FixedReply(std::string body) : body(std::move(body)) {}
  void Send(engine::HttpRequest, std::function<void(engine::HttpResponse)> onDone) override {
    onDone({.status = 200, .body = body});
  }
  std::string body;
};

TEST(Mutated, ExchangeRatesStillLetAPurchaseThrough) {
  const Json rates{{"date", "2026-01-15"}, {"usd", {{"usd", 1.0}, {"eur", 0.92}}}};
  ForEachSeed(5, [&](uint64_t seed) {
    const TempFolder folder;
    folder.Write("settings.json", R"({"exchangeRateUrls": ["http://127.0.0.1/usd.json"]})");
    ExpectToSurvive([&] {
      Monkey monkey({.dataFolder = folder.Path(), .seed = seed});
      Mutator mutator(seed);
      // The second launch starts from the first one's cache.
      for (int launch = 1; launch <= 2; ++launch) {
        engine::Env().http = std::make_shared<FixedReply>(mutator.Spoil(rates, 3));
        BuyAPack(monkey);
        // An exact match, 1 after the first launch and 2 after the second, also catches a pack
        // granted twice.
        if (engine::Prefs::GetInt("iap.bought_count.CoinPack") != launch) {
          throw std::runtime_error("the pack was not granted");
        }
        monkey.Relaunch();
      }
    });
  });
}

TEST(Mutated, PaidMessagesLeaveASaveThatLoads) {
  const Json message{{"AdFormat", "NATIVE"},  {"AdUnitIdentifier", "test-native-banner"},
                     {"CountryCode", "US"},   {"NetworkName", "Sandbox"},
                     {"Placement", "banner"}, {"Revenue", 0.009}};
  ForEachSeed(5, [&](uint64_t seed) {
    const TempFolder folder;
    ExpectToSurvive([&] {
      Monkey monkey({.dataFolder = folder.Path(), .seed = seed});
      Mutator mutator(seed);
      monkey.FindWayTo("Lobby.Play");
      for (int sent = 0; sent < 20; ++sent) {
        const auto ad = mutator.Random().Pick(engine::Scenes::FindAll<NativeAdObject>());
        ad->OnAdPaid.Raise(mutator.Spoil(message, 4));
        monkey.Wait(0);
      }
      // Taken before the relaunch. The loop asks that each key is back, not that its value is the
      // same.
      const engine::Prefs::Values before = engine::Prefs::All();
      monkey.Relaunch();
      for (const auto& [key, value] : before) {
        if (!engine::Prefs::HasKey(key)) throw std::runtime_error(key + " was not saved");
      }
    });
  });
}

}  // namespace
