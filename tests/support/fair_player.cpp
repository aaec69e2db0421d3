/*
 * Plays whole rounds as a sensible player would and records how far each gets. PlayRound keeps a
 * fixed order, as each part starts on the screen where the last one ended: a run, merges and
 * purchases in the workshop, then upgrades for coins. Decisions read the game's controllers, while
 * actions go through _pilot. CarelessPlayer makes its own choices of release, aim and upgrade.
 */
#include "support/fair_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/merge/board/board.h"
#include "game/merge/system/merge_system.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/ui_select_force.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/track/map_quorvane_controller.h"
#include "support/lanes.h"

using namespace Quorvane::UpgradeAttribute;
using Kelvro::Merge::MergeSystem;
using Quorvane::Currency::CurrencyType;

namespace {

constexpr float kGreen = 0.5f;
constexpr float kYellow = 0.3f;
constexpr float kRed = 0.1f;
constexpr float kAimError = 0.4f;  ///< World units to either side.

int Balance(CurrencyType type) {
  return Quorvane::Currency::CurrenciesController::Instance()->GetBalance(type);
}

float PixelsFor(float x) {
  const auto pad = Quorvane::GameManager::Instance()->UIManager()->uiSelectForce;
  // The inverse of the pad's scale, where pixels times dragSensitivity give world units: 2 units
  // at 0.01 take 200 pixels.
  return x / pad->Get<UISelectForce>()->dragSensitivity;
}

bool WantsATire() {
  const auto workshop = MergeSystem::Instance();
  const int tier = workshop->CurrentTier();
  return tier < workshop->TireMaxTier() &&
         Balance(CurrencyType::Gear) >=
             workshop->DataGeneral()->GetMergeLevelInfo(tier).pricePerTire;
}

}  // namespace

FairPlayer::Round FairPlayer::PlayRound() {
  Round round{.level = Quorvane::LevelHelper::GetCurrentPlayLevel()};
  Run(round);
  _pilot.Press("End.NoThanks");
  VisitWorkshop(round);
  BuyUpgrades(round);
  return round;
}

std::vector<float> FairPlayer::TenReleases() const {
  std::vector<float> releases(7, kGreen);
  releases.insert(releases.end(), {kYellow, kYellow, kRed});
  return releases;
}

float FairPlayer::NextRelease() {
  if (_releases.empty()) _releases = TenReleases();
  // Draws from a bag of ten: the pick is swapped to the back and removed. Ten shots from a fresh
  // bag hold each release as often as TenReleases lists it, and luck sets just the order.
  std::swap(_releases[_luck.Range(0, static_cast<int>(_releases.size()))], _releases.back());
  const float release = _releases.back();
  _releases.pop_back();
  return release;
}

float FairPlayer::ChooseLane(int level) {
  // Levels count from 0, so with 20 layouts level 19 is the last of the campaign and level 20 a
  // loop map.
  const auto& campaign = content::CampaignLayouts();
  // A loop map is different every time, so there is nothing to learn about its lanes.
  if (level >= std::ssize(campaign)) return _luck.Pick(SurveyLanes({})).x;
  const std::vector<Lane> lanes = SurveyLanes(campaign[level].props);
  return _goesForTheWall ? std::ranges::min(lanes, {}, &Lane::speedLoss).x
                         : std::ranges::max(lanes, {}, &Lane::gears).x;
}

float FairPlayer::ChooseAim(int level) {
  const float lane = ChooseLane(level);
  return lane + _luck.Range(-kAimError, kAimError);
}

BoostUpgradeType FairPlayer::NextUpgrade() const {
  const auto upgrades = UpgradeAttributeController::Instance();
  return std::ranges::min(kBoostUpgradeTypes, {}, [&](BoostUpgradeType type) {
    return upgrades->GetNextUpgradePrice(type);
  });
}

void FairPlayer::Run(Round& round) {
  const float release = NextRelease();
  _pilot.LaunchTire(release, PixelsFor(ChooseAim(round.level)));
  int frames = 0;
  _pilot.WaitUntil([&] { return ++frames, _pilot.game->State() == "EndGame"; }, 180);

  const auto result = GameQuorvaneController::Instance()->wheelController->EndgameRunInput();
  round.seconds = frames * app::Driver::kFrameSeconds;
  round.meters = result.RunDistanceMeters;
  round.gearsSmashed = result.GearsCollectedInRun;
  round.passed = result.IsLevelUp;
  // A good shot that ends well short of the wall is followed by one for gears.
  if (release == kGreen) {
    // With a maximum of 1000 m, a green shot at the wall that makes 960 m is followed by another,
    // and one of 900 m by a shot for gears; a green shot for gears is followed by one at the wall.
    // Yellow and red shots leave the plan alone.
    _goesForTheWall = !_goesForTheWall || round.meters > 0.95f * result.MaxDistanceMeters;
  }
}

void FairPlayer::VisitWorkshop(Round& round) {
  _pilot.Reach("Spot_0");
  while (true) {
    // Merges come before purchases, and each pass does one of them, so the loop ends when there is
    // no pair left and no tire to buy.
    if (MergeAPair()) {
      ++round.drags;
    } else if (WantsATire()) {
      _pilot.Press("Workshop.Buy.Gear");
      _pilot.game->Wait(0.5);
      ++round.tiresBought;
    } else {
      break;
    }
    if (round.drags + round.tiresBought > 200) throw std::runtime_error("stuck in the workshop");
  }
  round.tier = MergeSystem::Instance()->CurrentTier();
  _pilot.Press("Workshop.Home");
}

bool FairPlayer::MergeAPair() {
  std::map<int, std::string> spotOfTier;
  for (const auto& spot : MergeSystem::Instance()->Board()->spots) {
    const auto tire = spot->CurrentTire();
    if (!tire) continue;
    // emplace keeps the first spot seen for a tier and gives it back for the second: with tiers 1,
    // 2, 1 on the board, the third tire goes to the first spot. The search ends there, as the drag
    // changes the board.
    const auto [twin, isFirst] = spotOfTier.emplace(tire->Tier(), spot->SpotId());
    if (isFirst) continue;
    _pilot.Reach(spot->SpotId());
    _pilot.game->Drag(spot->SpotId(), twin->second);
    _pilot.game->Wait(1);
    return true;
  }
  return false;
}

void FairPlayer::BuyUpgrades(Round& round) {
  const auto upgrades = UpgradeAttributeController::Instance();
  const auto price = [&](BoostUpgradeType type) { return upgrades->GetNextUpgradePrice(type); };
  _pilot.Reach("Lobby.Play");
  while (true) {
    const BoostUpgradeType next = NextUpgrade();
    // FairPlayer picks the cheapest upgrade, so when that is out of reach all are; CarelessPlayer
    // stops at its own pick even if another is affordable.
    if (Balance(CurrencyType::Coin) < price(next)) break;
    _pilot.Press("Upgrade." + engine::EnumName(next) + ".Coin");
    if (++round.upgradesBought > 200) throw std::runtime_error("stuck at the upgrades");
  }
  for (const BoostUpgradeType type : kBoostUpgradeTypes) {
    round.upgradeLevels[static_cast<size_t>(type)] = upgrades->Info().GetLevel(type);
  }
}

std::string FairPlayer::Table(const std::vector<Round>& rounds) {
  std::string table = "level  runs  longest  drags  tier  upgrades     meters of each run\n";
  // Each line covers rounds in a row on one level: levels 0, 0, 1 give lines for levels 1 and 2,
  // with 2 runs and 1. A group holds at least `first`, so `end[-1]` exists and is its last round.
  for (auto first = rounds.begin(); first != rounds.end();) {
    const auto end = std::find_if(first, rounds.end(),
                                  [&](const Round& round) { return round.level != first->level; });
    std::vector<int> meters;
    for (auto round = first; round != end; ++round) {
      meters.push_back(engine::RoundToInt(round->meters));
    }
    table +=
        fmt::format("{:5}  {:4}  {:5.1f} s  {:5}  {:4}  {:2}  {}\n", first->level + 1, end - first,
                    std::ranges::max_element(first, end, {}, &Round::seconds)->seconds,
                    std::ranges::max_element(first, end, {}, &Round::drags)->drags, end[-1].tier,
                    fmt::join(end[-1].upgradeLevels, " "), fmt::join(meters, " "));
    first = end;
  }
  return table;
}

std::vector<float> CarelessPlayer::TenReleases() const {
  std::vector<float> releases(7, kGreen);
  releases.insert(releases.end(), 3, kYellow);
  return releases;
}

float CarelessPlayer::ChooseAim(int /*level*/) {
  const auto track = GameQuorvaneController::Instance()->MapQuorvaneController();
  return _luck.Range(track->minClampX, track->maxClampX);
}

BoostUpgradeType CarelessPlayer::NextUpgrade() const {
  const auto& levels = UpgradeAttributeController::Instance()->Info();
  // Takes the lowest level, whatever the price, which keeps the levels close together; on a tie
  // the first type wins.
  return std::ranges::min(kBoostUpgradeTypes, {},
                          [&](BoostUpgradeType type) { return levels.GetLevel(type); });
}
