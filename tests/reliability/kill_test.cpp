#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <thread>

#include "engine/core/json.h"
#include "engine/storage/prefs.h"
#include "reliability/child_process.h"
#include "reliability/monkey.h"
#include "reliability/trials.h"

namespace {

using engine::Json;
using engine::Prefs;

constexpr int kFramesPerSecond = 60;
constexpr std::string_view kBalances = "Quorvane.Currency.";
constexpr std::string_view kGrantedPayments = "iap.granted.";

/// Random play seldom stays where the most is at stake, so some games are led there.
enum class Game { New, Rich, BuyingPacks, SpendingATicket };

Game GameOf(uint64_t seed) { return static_cast<Game>(seed % 4); }

void Prepare(const TempFolder& folder, uint64_t seed) {
  if (GameOf(seed) != Game::New) Monkey::StoreRichSave(folder.Path(), seed);
}

[[noreturn]] void Play(const TempFolder& folder, uint64_t seed, std::function<void()> afterFrame) {
  Monkey monkey({.dataFolder = folder.Path(),
                 .seed = seed,
                 .scripted = true,
                 .afterFrame = std::move(afterFrame)});
  while (GameOf(seed) == Game::BuyingPacks) {
    monkey.FindWayTo("Hud.Shop.Coin");
    monkey.Visit({"Hud.Shop.Coin", "Offer.Buy", "Sandbox.Accept"});
  }
  if (GameOf(seed) == Game::SpendingATicket) {
    monkey.FindWayTo("End.NoThanks");
    monkey.Visit({"End.Ticket"});
  }
  while (true) monkey.Act();
}

Json ReadObject(const TempFolder& folder, const std::string& name) {
  const std::string text = folder.Read(name);
  return text.empty() ? Json::object() : Json::parse(text);
}

/// Unlike the game, it has no backup to fall back on.
Prefs::Values ReadSave(const TempFolder& folder) {
  Prefs::Values values;
  for (const Json& section : ReadObject(folder, "prefs.json")) {
    if (!section.is_object()) continue;
    for (const auto& [key, value] : section.items()) {
      values[key] = value.is_string()         ? Prefs::Value(value.get<std::string>())
                    : value.is_number_float() ? Prefs::Value(value.get<float>())
                                              : Prefs::Value(value.get<int>());
    }
  }
  return values;
}

void CheckPaidOnDelivery(const Prefs::Values& before, const Prefs::Values& after) {
  constexpr std::string_view kGoods[] = {kBalances, "Quorvane.Upgrade.", "Quorvane.ShopSkin.",
                                         "Quorvane.EndGame.", "Spot_"};
  std::string paid;
  bool delivered = false;
  for (const auto& [key, value] : after) {
    const auto old = before.find(key);
    if (old != before.end() && value < old->second && key.starts_with(kBalances)) paid = key;
    if (old != before.end() && value <= old->second) continue;
    for (const std::string_view goods : kGoods) delivered |= key.starts_with(goods);
  }
  if (!paid.empty() && !delivered) throw std::runtime_error(paid + " was taken for nothing");
}

/// The preferences as the frames of the last second left them. Any of these may be the last save,
/// so each must hold the goods of every price.
class LastSecond {
 public:
  explicit LastSecond(Prefs::Values start) : _states{{std::move(start)}} {}

  void NoteFrame() {
    if (_states.back().values != Prefs::All()) {
      CheckPaidOnDelivery(_states.back().values, Prefs::All());
      _states.push_back({Prefs::All()});
    }
    _states.back().lastFrame = ++_frames;
    std::erase_if(_states,
                  [&](auto& state) { return _frames - state.lastFrame > kFramesPerSecond; });
  }

  bool Holds(const Prefs::Values& values) const {
    return std::ranges::count(_states, values, &State::values) > 0;
  }

 private:
  struct State {
    Prefs::Values values;
    int lastFrame = 0;
  };

  std::vector<State> _states;
  int _frames = 0;
};

/// Prints a dot for each frame.
void PlayUntilKilled(const TempFolder& folder, uint64_t seed) {
  Prefs::Values onDisk = ReadSave(folder);
  LastSecond recent(onDisk);
  Play(folder, seed, [&] {
    recent.NoteFrame();
    // The virtual clock outruns any disk. No frame runs meanwhile, so this waits only for a save
    // that the game has already asked for.
    if (!recent.Holds(onDisk) &&
        !Eventually([&] { return recent.Holds(onDisk = ReadSave(folder)); }))
      throw std::runtime_error("a change was not saved");
    std::putchar('.');
    std::fflush(stdout);
  });
}

struct Past {
  bool savedRecently = false;
  std::set<std::string> payments;
};

/// Plays the killed game again, to see what it had been through. It died in or just after the frame
/// that follows its last dot.
Past Relive(uint64_t seed, size_t dots, const Prefs::Values& saved) {
  const TempFolder folder;
  Prepare(folder, seed);
  LastSecond recent(ReadSave(folder));
  Past past{.savedRecently = recent.Holds(saved)};
  size_t frames = 0;
  struct Over {};
  try {
    Play(folder, seed, [&] {
      past.savedRecently = recent.Holds(saved);
      recent.NoteFrame();
      past.savedRecently |= recent.Holds(saved);
      if (++frames > dots) throw Over();
      for (const auto& [key, value] : Prefs::All()) {
        if (key.starts_with(kGrantedPayments))
          past.payments.insert(key.substr(kGrantedPayments.size()));
      }
    });
  } catch (const Over&) {
    return past;
  }
}

size_t PacksGranted() {
  size_t packs = 0;
  for (const auto& [key, value] : Prefs::All()) {
    if (key.starts_with("iap.bought_count.")) packs += std::get<int>(value);
  }
  return packs;
}

TEST(SuddenDeath, LosesNoMoreThanASecondAndNothingThatWasPaidFor) {
  ForEachSeed(8, [](uint64_t seed) {
    const TempFolder folder;
    Prepare(folder, seed);
    ChildProcess game([&] { PlayUntilKilled(folder, seed); });

    // Counted in frames, so that slow and fast machines get equally far.
    engine::RandomStream random(seed);
    const size_t frames = random.Range(0, 60 * kFramesPerSecond);
    ASSERT_TRUE(Eventually([&] { return game.OutputSize() >= frames || !game.IsRunning(); }));
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.Errors();

    const Prefs::Values saved = ReadSave(folder);
    Past past = Relive(seed, game.OutputSize(), saved);
    EXPECT_TRUE(past.savedRecently) << "after " << game.OutputSize() << " frames";
    const Json unfinished = ReadObject(folder, "sandbox_store.json");
    for (const auto& [payment, product] : unfinished.items()) past.payments.insert(payment);

    Monkey next({.dataFolder = folder.Path(), .seed = seed});
    EXPECT_TRUE(std::ranges::includes(Prefs::All(), saved));
    next.FindWayTo("Lobby.Play");
    next.Wait(2);
    EXPECT_EQ(PacksGranted(), past.payments.size());
    next.Finish();
  });
}

}  // namespace
