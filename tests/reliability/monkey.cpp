/*
 * Drives the game with random input drawn from a seed, and turns the first logged fault into an
 * exception. Act picks a habit by weight, and the habits end in a few basic steps such as Down,
 * Move, Up and Wait, which record a command and then pass it to the game. Steps without a command
 * are noted in the log alone, and a scripted monkey leaves them out so that its script can repeat
 * the run. The hook that OnLaunched sets runs after each frame: it reports faults, counts frames
 * and calls the hook of the caller.
 */
#include "reliability/monkey.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "services/sandbox/sandbox_options.h"

using engine::InputFeed;
using engine::Prefs;
using engine::Vec2;
using Target = app::Driver::Target;

namespace {

constexpr int kSpots = 16;
constexpr std::string_view kSpotPrefix = "Spot_";

/// In the order in which they are tried.
constexpr std::string_view kWaysOut[] = {
    "Sandbox.Close",   "Sandbox.Accept", "Offer.Close", "Reward.Claim", "Rate.Close",
    "LevelUp.Confirm", "Settings.Close", "Shop.Close",  "Maps.Close",   "Workshop.Home",
    "End.NoThanks",    "Force.Pad",      "Lobby.Play"};

bool IsLogShown() { return std::getenv("QUORVANE_TEST_LOG") != nullptr; }

const Target* Find(const std::vector<Target>& targets, std::string_view name) {
  const auto found = std::ranges::find(targets, name, &Target::name);
  return found == targets.end() ? nullptr : &*found;
}

}  // namespace

// The base must read setup before it is moved from, and _random reads _setup, so _setup has to
// stay declared before it. The inverted seed keeps these draws apart from a stream that starts
// with the seed itself.
Monkey::Monkey(Options setup)
    : Pilot({.dataFolder = setup.dataFolder, .seed = setup.seed, .assetFolder = setup.assetFolder}),
      _setup(std::move(setup)),
      _random(~_setup.seed) {
  options.log = [this](engine::LogLevel level, std::string_view line) {
    // Only kept here. It is thrown by the hook after the next frame, or by Finish.
    if (_fault.empty() && line.starts_with("[Fault]")) _fault = line;
    if (IsLogShown()) engine::WriteToConsole(level, line);
  };
  Launch();
}

void Monkey::StoreRichSave(const std::filesystem::path& dataFolder, uint64_t seed) {
  engine::RandomStream random(seed);
  const int level = random.Range(0, 24);
  const int highest = random.Range(2, 16);
  Prefs::Values values{{"FirstTimePlay", 1},
                       {"FIRST_TIME_BOARD_INITIALIZED", 1},
                       {"COMPLETE_MERGE_TUTORIAL", 1},
                       {"CURRENT_HIGHEST_TIRE_TIER", highest},
                       {"Quorvane.Level.MaxLevelReach", level},
                       {"Quorvane.Level.CurrentPlayLevel", level},
                       {"Quorvane.Currency.Coin", random.Range(0, 500'000)},
                       {"Quorvane.Currency.Gear", random.Range(0, 5000)},
                       {"Quorvane.Currency.AdsTicket", random.Range(0, 20)}};
  for (int passed = 0; passed < level; ++passed) {
    values[fmt::format("Quorvane.Level.LevelPass.{}", passed)] = 1;
  }
  for (const char* attribute : {"Speed", "Size", "Bounciness", "Income"}) {
    values[fmt::format("Quorvane.Upgrade.Level.{}", attribute)] = random.Range(0, 60);
  }
  const float filled = random.Range(0.2f, 1.2f);
  for (int spot = 0; spot < kSpots; ++spot) {
    // Tier 0 is an empty spot. With a highest tier of 2, a draw of 3 would give -1, which is
    // raised to 1.
    const int tier = random.Chance(filled) ? std::max(highest - random.Range(0, 4), 1) : 0;
    values[fmt::format("{}{}", kSpotPrefix, spot)] = fmt::format(R"({{"tireTier":{}}})", tier);
  }
  Pilot({.dataFolder = dataFolder}).Store(values);
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (*act)(Monkey&);
    bool hasCommand = true;
  };
  static constexpr Habit kHabits[] = {
      {400, [](Monkey& m) { m.Tap(m.AnyTarget()); }},
      {80, [](Monkey& m) { m.Tap(m.AnyPoint()); }},
      {80, [](Monkey& m) { m.DoubleTap(m.AnyTarget()); }},
      {80,
       [](Monkey& m) {
         m.Drag({m.AnyTarget(), m.AnyTarget()});
       }},
      {30,
       [](Monkey& m) {
         m.Drag({m.AnyTarget(), m.AnyPoint()});
       }},
      {20,
       [](Monkey& m) {
         m.Drag({m.AnyPoint(), m.AnyPoint()});
       }},
      {40, [](Monkey& m) { m.MergePair(); }},
      {30, [](Monkey& m) { m._fingerDown ? m.Move(m.AnyTarget()) : m.Down(m.AnyTarget()); }},
      {120, [](Monkey& m) { m.Wait(m._random.Range(0.0f, 0.6f)); }},
      {20, [](Monkey& m) { m.Wait(m._random.Range(1.0f, 5.0f)); }},
      {15, [](Monkey& m) { m.Pause(); }},
      {10, [](Monkey& m) { m.JumpClock(); }},
      {40, [](Monkey& m) { m.UseSecondFinger(); }, false},
      {5, [](Monkey& m) { m.Resize(); }, false},
      {10, [](Monkey& m) { m.UpsetServices(); }, false},
      {1, [](Monkey& m) { m.RelaunchInTrouble(); }, false}};

  // Little can be done to an ad until its countdown ends.
  if (Seen().size() == 1 && Seen()[0].name == "Sandbox.Ad" && _random.Chance(0.5f)) Wait(1.5);

  int total = 0;
  const Habit* chosen = kHabits;
  for (const Habit& habit : kHabits) {
    if (_setup.scripted && !habit.hasCommand) continue;
    total += habit.weight;
    // A later habit replaces the choice with a chance of its weight in the total so far. After the
    // 400, the first 80 takes over in 80 of 480 cases, which leaves the other 400, so one pass
    // gives each habit its share.
    if (_random.Range(0, total) < habit.weight) chosen = &habit;
  }
  chosen->act(*this);
}

void Monkey::Visit(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // Looks up to four times, half a second apart, and then goes on to the next name without an
    // error.
    for (int tries = 0; tries < 4; ++tries) {
      Wait(0.5);
      if (const auto target = game->FindTarget(name)) {
        Tap(target->point);
        break;
      }
    }
  }
}

void Monkey::MergePair() {
  std::map<std::string, Vec2> firstWithRecord;
  for (const Target& target : Seen()) {
    const std::string record = Prefs::GetText(target.name);
    if (!target.name.starts_with(kSpotPrefix) || record.ends_with(":0}")) continue;
    // Equal records mean equal tiers, so the first record that is already in the map completes a
    // pair.
    const auto [first, isFirst] = firstWithRecord.emplace(record, target.point);
    if (!isFirst) return Drag({first->second, target.point});
  }
  Wait(0);
}

void Monkey::Wait(double seconds) {
  Record(fmt::format("wait {}", seconds));
  game->Wait(seconds);
}

void Monkey::FindWayTo(std::string_view goal) {
  constexpr int kMostSeconds = 600;
  if (_fingerDown) Up();
  for (int seconds = 0; seconds < kMostSeconds; ++seconds) {
    Wait(1);
    const auto targets = game->Targets();
    // Comes before the ways out, since a goal such as Lobby.Play is also one of them and must be
    // left untapped.
    if (Find(targets, goal)) return;
    for (const std::string_view way : kWaysOut) {
      if (const Target* target = Find(targets, way)) {
        Tap(target->point);
        break;
      }
    }
  }
  Fail(fmt::format("there is no way to {}", goal));
}

void Monkey::Relaunch() {
  Note("relaunch");
  Finish();
  ++options.seed;
  Launch();
}

void Monkey::Finish() {
  Quit();
  // No frame follows whose hook could report a fault logged by now.
  if (!_fault.empty()) throw std::runtime_error(_fault + " while quitting");
}

void Monkey::OnLaunched() {
  using Drawing = engine::Runtime::Drawing;
  _fingerDown = false;
  game->afterFrame = [this] {
    if (!_fault.empty()) Fail(_fault);
    ++_frames;
    // With 31, drawing goes on after frame 31 and off again after frame 32. The first condition
    // also keeps 0 from being a divisor.
    const bool drawn = _setup.drawEvery > 0 && _frames % _setup.drawEvery == 0;
    game->drawing = drawn ? Drawing::On : Drawing::Off;
    engine::CallIfSet(_setup.afterFrame);
  };
}

void Monkey::Record(const std::string& command) {
  if (_setup.scripted) _script += command + '\n';
  Note(command);
}

void Monkey::Note(const std::string& step) const {
  if (IsLogShown()) engine::Log::Info("[Monkey] {} {}: {}", _frames, game->State(), step);
}

void Monkey::Fail(std::string_view what) const {
  std::string reachable;
  for (const Target& target : game->Targets()) reachable += ' ' + target.name;
  throw std::runtime_error(
      fmt::format("{} (frame {}, in {} with:{})", what, _frames, game->State(), reachable));
}

void Monkey::Down(Vec2 point) {
  if (_fingerDown) Up();
  _fingerDown = true;
  // Rounded before both uses, so that the script holds the very point that is played.
  point = glm::round(point);
  Record(fmt::format("down {} {}", point.x, point.y));
  game->Down(point);
}

void Monkey::Move(Vec2 point) {
  point = glm::round(point);
  Record(fmt::format("move {} {}", point.x, point.y));
  game->Move(point);
}

void Monkey::Up() {
  _fingerDown = false;
  Record("up");
  game->Up();
}

void Monkey::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Monkey::DoubleTap(Vec2 point) {
  Tap(point);
  Tap(point);
}

void Monkey::Drag(const Stroke& stroke) {
  Down(stroke.from);
  const int steps = _random.Range(1, 6);
  for (int step = 1; step <= steps; ++step) {
    // With 4 steps it goes to 0.25, 0.5, 0.75 and 1 of the way, so the last move is at the end of
    // the stroke.
    Move(engine::Lerp(stroke.from, stroke.to, float(step) / float(steps)));
  }
  Up();
}

const std::vector<Target>& Monkey::Seen() {
  constexpr int kReactionFrames = 10;
  // A look at frame 30 serves up to frame 39. A new look replaces the contents, so pointers into
  // them last only until then.
  if (_frames >= _nextLook) {
    _seen = game->Targets();
    _nextLook = _frames + kReactionFrames;
  }
  return _seen;
}

Vec2 Monkey::AnyPoint() {
  // A mouse that is held can leave the window.
  return engine::Screen::Size() * Vec2{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
}

/// Prefers what it has tried least.
Vec2 Monkey::AnyTarget() {
  const Target* chosen = nullptr;
  float total = 0;
  for (const Target& target : Seen()) {
    // The counters are on every screen, and it would spend its life in their offers.
    if (target.name.starts_with("Hud.Shop.") && _random.Chance(0.98f)) continue;
    // A target aimed at 3 times weighs 0.25 against 1 for a new one. The choice is made in one
    // pass as in Act: coming second, it replaces the new one with a chance of 0.25 / 1.25 = 0.2.
    const float weight = 1 / static_cast<float>(1 + _timesAimedAt[target.name]);
    total += weight;
    if (_random.Range(0.0f, total) <= weight) chosen = &target;
  }
  // Nothing is on screen, or the draws above skipped all of it.
  if (!chosen) return AnyPoint();
  ++_timesAimedAt[chosen->name];
  Note("aims at " + chosen->name);
  return chosen->point;
}

void Monkey::Pause() {
  Record("pause");
  game->SetPaused(true);
  Wait(_random.Value());
  if (_random.Chance(0.5f)) JumpClock();
  Record("resume");
  game->SetPaused(false);
}

void Monkey::JumpClock() {
  constexpr int kDay = 86'400;
  constexpr int kJumps[] = {5, 200, 200, 3600, kDay, kDay, 400 * kDay, -60, -kDay, -400 * kDay};
  // Values listed twice are likelier. Even 400 days, 34,560,000 seconds, fit an int.
  const int seconds = _random.Pick(kJumps);
  Record(fmt::format("clock {}", seconds));
  game->MoveClock(seconds);
}

/// Lands in the same frame as the first finger, or while that one holds something.
void Monkey::UseSecondFinger() {
  const Vec2 point = AnyTarget();
  Note(fmt::format("second finger {} {}", point.x, point.y));
  // Finger 1 goes straight to the feed, since Down, Up and the script know of one finger only.
  InputFeed::Down(1, point);
  _fingerDown ? Wait(0) : Down(AnyTarget());
  InputFeed::Up(1);
  // Half the time the first finger stays down, for a later act to move or lift.
  _random.Chance(0.5f) ? Wait(0) : Up();
}

void Monkey::Resize() {
  constexpr engine::IVec2 kSizes[] = {
      {540, 960}, {540, 1200}, {768, 1024}, {180, 320}, {1920, 1080}};
  const engine::IVec2 size = _random.Pick(kSizes);
  Note(fmt::format("resize {} {}", size.x, size.y));
  engine::Screen::Resize(size);
}

void Monkey::RelaunchInTrouble() {
  Relaunch();
  if (_random.Chance(0.5f)) UpsetServices();
}

void Monkey::UpsetServices() {
  using Sandbox = services::sandbox::SandboxOptions;
  Note("upset the services");
  Sandbox& sandbox = Sandbox::Current();
  // Each is drawn anew, so a later upset can also mend a service. All seven work in about 21% of
  // the draws, which is 0.8 to the seventh power.
  for (bool* works : {&sandbox.online, &sandbox.adFill, &sandbox.rewardedFill, &sandbox.adDisplay,
                      &sandbox.nativeAds, &sandbox.billing, &sandbox.analytics}) {
    *works = _random.Chance(0.8f);
  }
  sandbox.purchase = _random.Chance(0.7f) ? Sandbox::Purchase::ask
                                          : _random.Pick(engine::EnumValues<Sandbox::Purchase>());
  sandbox.consent = _random.Pick(engine::EnumValues<Sandbox::Consent>());
}
