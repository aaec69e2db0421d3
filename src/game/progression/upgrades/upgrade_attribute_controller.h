#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/progression/upgrades/boost_upgrade_type.h"

namespace Quorvane::UpgradeAttribute {

struct UpgradeAttributeRegistrySO;

/// The four upgrade levels in memory. They count from 0 and are never negative.
class UpgradeAttributeInfo {
 public:
  engine::Event<BoostUpgradeType, int> OnLevelChanged;

  void SetRegistry(std::shared_ptr<const UpgradeAttributeRegistrySO> registry);

  int GetLevel(BoostUpgradeType type) const { return _levels.at(static_cast<size_t>(type)); }
  void SetLevel(BoostUpgradeType type, int level, bool notify);
  /// 1 without a config.
  float GetMultiplier(BoostUpgradeType type) const;

  int SpeedLevel() const { return GetLevel(BoostUpgradeType::Speed); }
  int SizeLevel() const { return GetLevel(BoostUpgradeType::Size); }
  int BouncinessLevel() const { return GetLevel(BoostUpgradeType::Bounciness); }
  int IncomeLevel() const { return GetLevel(BoostUpgradeType::Income); }
  void SetSpeedLevel(int level) { SetLevel(BoostUpgradeType::Speed, level, true); }
  void SetSizeLevel(int level) { SetLevel(BoostUpgradeType::Size, level, true); }
  void SetBouncinessLevel(int level) { SetLevel(BoostUpgradeType::Bounciness, level, true); }
  void SetIncomeLevel(int level) { SetLevel(BoostUpgradeType::Income, level, true); }

  float SpeedBoost() const { return GetMultiplier(BoostUpgradeType::Speed); }
  float SizeBoost() const { return GetMultiplier(BoostUpgradeType::Size); }
  float BouncinessBoost() const { return GetMultiplier(BoostUpgradeType::Bounciness); }
  float IncomeBoost() const { return GetMultiplier(BoostUpgradeType::Income); }

 private:
  std::array<int, kBoostUpgradeTypes.size()> _levels{};
  std::shared_ptr<const UpgradeAttributeRegistrySO> _registry;
};

/// The stored upgrade levels. Only the operations named `Save…` ask for a save.
class UpgradeAttributeHelper {
 public:
  static constexpr std::string_view KeyPrefix = "Quorvane.Upgrade.Level.";

  static std::string KeyFor(BoostUpgradeType type);
  static int GetLevel(BoostUpgradeType type);
  static void SetLevel(BoostUpgradeType type, int level);
  static void SaveLevel(BoostUpgradeType type, int level);
  /// Tells no listener.
  static void LoadAllInto(UpgradeAttributeInfo& info);
  static void SaveAllFrom(const UpgradeAttributeInfo& info);
};

/// Owns the upgrade levels and sells the next one for coins, a ticket or a rewarded ad.
class UpgradeAttributeController : public engine::Component,
                                   public SceneSingleton<UpgradeAttributeController> {
 public:
  std::shared_ptr<const UpgradeAttributeRegistrySO> registry;
  bool keepAcrossScenes = false;
  engine::Event<> onUpgradeAttributeSpeed;
  engine::Event<> onUpgradeAttributeSize;

  /// The multiplier of the scene's controller; 1 without one.
  static float CurrentMultiplier(BoostUpgradeType type);

  UpgradeAttributeInfo& Info() { return _info; }
  const std::shared_ptr<const UpgradeAttributeRegistrySO>& Registry() const { return registry; }
  float GetMultiplier(BoostUpgradeType type) const { return _info.GetMultiplier(type); }
  /// In coins; -1 for an upgrade that cannot be bought.
  int GetNextUpgradePrice(BoostUpgradeType type) const;

  bool TryUpgradeViaCoin(BoostUpgradeType type);
  bool TryUpgradeViaTicket(BoostUpgradeType type);
  /// Calls back only when the ad has paid and the level was added.
  void TryUpgradeViaAds(BoostUpgradeType type, engine::Action onUpgradeApplied);
  /// Free of charge.
  bool TryUpgrade(BoostUpgradeType type) { return ApplyUpgrade(type); }

  void ReloadFromSave() { UpgradeAttributeHelper::LoadAllInto(_info); }

 private:
  void Awake() override;
  bool ApplyUpgrade(BoostUpgradeType type);

  UpgradeAttributeInfo _info;
};

}  // namespace Quorvane::UpgradeAttribute
