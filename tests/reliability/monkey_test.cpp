/*
 * Plays random trials of 2500 acts, from a new save and from a rich one, and after every act
 * compares the live game with its stored preferences. Play drives the monkey, while CheckBalances
 * and CheckBoard throw at the first mismatch, so a trial ends right after the act that brought it
 * about.
 */
#include "reliability/monkey.h"

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/storage/prefs.h"
#include "game/merge/board/board.h"
#include "game/merge/system/merge_system.h"
#include "game/progression/currency/currencies_controller.h"
#include "reliability/trials.h"
#include "support/temp_folder.h"

namespace {

using namespace Kelvro::Merge;
using namespace Quorvane::Currency;

constexpr int kActionsPerTrial = 2500;
constexpr int kActionsPerReturn = 500;

// Without a wallet the stored amount is compared with itself, so only its sign is checked.
void CheckBalances() {
  const auto wallet = CurrenciesController::Instance();
  for (const CurrencyType type : engine::EnumValues<CurrencyType>()) {
    const int stored = engine::Prefs::GetInt(CurrencyHelper::KeyFor(type));
    const int held = wallet ? wallet->GetBalance(type) : stored;
    if (stored >= 0 && held == stored) continue;
    throw std::runtime_error(
        fmt::format("{}: {} held, {} stored", engine::EnumName(type), held, stored));
  }
}

void CheckBoard() {
  const auto workshop = MergeSystem::Instance();
  if (!workshop || workshop->CurrentTier() == 0) return;
  int placed = 0;
  for (const auto& spot : workshop->board->spots) {
    const auto tire = spot->CurrentTire();
    const std::string record = engine::Prefs::GetText(spot->SpotId());
    const int tier = tire ? tire->Tier() : 0;
    // A spot of type Reward_Tire counts as occupied even without a tire, and its record must then
    // show tier 0.
    const bool taken = tire || spot->ContainType() == SpotContainType::Reward_Tire;
    if (record != fmt::format(R"({{"tireTier":{}}})", tier) || spot->IsOccupied() != taken ||
        (tire && tire->CurrentSpot() != spot)) {
      throw std::runtime_error(fmt::format("{}: tier {}, record {}, occupied {}", spot->SpotId(),
                                           tier, record, spot->IsOccupied()));
    }
    placed += tire ? 1 : 0;
  }
  // The loop above sees only tires that a spot knows of. Comparing the counts finds one that is
  // shown without a spot, or has a spot and is not shown.
  const auto shown =
      std::ranges::count_if(workshop->board->tiresHolder->Children(), &engine::Node::ActiveSelf);
  if (shown != placed) {
    throw std::runtime_error(fmt::format("{} tires are shown and {} have a spot", shown, placed));
  }
}

void Play(const TempFolder& folder, uint64_t seed) {
  Monkey monkey({.dataFolder = folder.Path(), .seed = seed});
  for (int action = 1; action <= kActionsPerTrial; ++action) {
    monkey.Act();
    CheckBalances();
    CheckBoard();
    // Happens five times a trial, the last after act 2500, so each trial also shows that the lobby
    // can still be reached.
    if (action % kActionsPerReturn == 0) monkey.FindWayTo("Lobby.Play");
  }
  monkey.Finish();
}

TEST(Monkey, CannotBreakANewGame) {
  ForEachSeed(2, [](uint64_t seed) {
    const TempFolder folder;
    ExpectToSurvive([&] { Play(folder, seed); });
  });
}

TEST(Monkey, CannotBreakARichGame) {
  ForEachSeed(2, [](uint64_t seed) {
    const TempFolder folder;
    Monkey::StoreRichSave(folder.Path(), seed);
    ExpectToSurvive([&] { Play(folder, seed); });
  });
}

}  // namespace
