#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/pilot.h"
#include "engine/core/random.h"
#include "game/progression/upgrades/boost_upgrade_type.h"

/// Plays by pointer as someone who pays nothing and watches nothing: seven releases in ten are
/// green, coins go on the cheapest upgrade, and gears on tires that are merged at once.
class FairPlayer {
 public:
  /// A run, and the shopping after it.
  struct Round {
    int level = 0;
    float meters = 0;
    double seconds = 0;  ///< From the release to the tire's rest.
    int gearsSmashed = 0;
    bool passed = false;
    int upgradesBought = 0;
    int tiresBought = 0;
    int drags = 0;
    int tier = 0;                        ///< The highest, after the shopping.
    std::array<int, 4> upgradeLevels{};  ///< By `BoostUpgradeType`, after the shopping.
  };

  /// His luck is his own, so a change to the game's random draws leaves his releases as they were.
  FairPlayer(app::Pilot& pilot, uint64_t seed) : _luck(seed), _pilot(pilot) {}
  virtual ~FairPlayer() = default;

  /// From the lobby back to the lobby.
  Round PlayRound();

  /// A line for each level that `rounds` were played on.
  static std::string Table(const std::vector<Round>& rounds);

 protected:
  /// Values of the force slider, in any order.
  virtual std::vector<float> TenReleases() const;
  /// The launcher's x.
  virtual float ChooseAim(int level);
  /// Where the next coins go.
  virtual Quorvane::UpgradeAttribute::BoostUpgradeType NextUpgrade() const;

  engine::RandomStream _luck;

 private:
  float NextRelease();
  float ChooseLane(int level);
  void Run(Round& round);
  void VisitWorkshop(Round& round);
  bool MergeAPair();
  void BuyUpgrades(Round& round);

  app::Pilot& _pilot;
  std::vector<float> _releases;  ///< What is left of the current ten.
  bool _goesForTheWall = true;   ///< Or else for gears.
};

/// Shops like a fair player, but aims nowhere in particular: each run drags the launcher to a
/// random place across its reach. Lets go on green seven times in ten and on yellow otherwise, and
/// keeps the four upgrades level with one another.
class CarelessPlayer : public FairPlayer {
 public:
  using FairPlayer::FairPlayer;

 protected:
  std::vector<float> TenReleases() const override;
  float ChooseAim(int level) override;
  Quorvane::UpgradeAttribute::BoostUpgradeType NextUpgrade() const override;
};
