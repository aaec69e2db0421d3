/*
 * Gives tests a wallet, upgrades with small round numbers and widgets on a shared canvas. Levels
 * and balances come from the stored preferences, so a test that wants a certain level writes it
 * before it calls MakeUpgrades. SmallRegistry fixes the values that expected results are worked
 * out from, so a change there reaches the tests built on it.
 */
#pragma once

#include <memory>

#include "game/progression/currency/currencies_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/progression/upgrades/upgrade_attribute_registry_so.h"
#include "support/canvas_test.h"

/// Makes a wallet and upgrades from whatever the test has stored.
class EconomyTest : public CanvasTest {
 protected:
  using Wallet = Quorvane::Currency::CurrenciesController;
  using Upgrades = Quorvane::UpgradeAttribute::UpgradeAttributeController;
  using Config = Quorvane::UpgradeAttribute::UpgradeAttributeConfigSO;
  using Registry = Quorvane::UpgradeAttribute::UpgradeAttributeRegistrySO;
  using enum Quorvane::Currency::CurrencyType;
  using enum Quorvane::UpgradeAttribute::BoostUpgradeType;

  /// Every upgrade but Bounciness: each level adds 0.25, and they cost 101, 200, 300 and so on.
  static std::shared_ptr<Registry> SmallRegistry() {
    // The listed prices cover levels 0 and 1. From maxLevel on, the endless steps take over: level
    // 2 costs 200 + 100 = 300. Both value steps are 0.25, so the gain stays even across that
    // border, and two levels give a multiplier of 1 + 2 * 0.25 = 1.5.
    const auto config = std::make_shared<Config>(Config{.displayName = "Boost",
                                                        .increasePerLevel = 0.25f,
                                                        .maxLevel = 2,
                                                        .endlessValueIncreasePerLevel = 0.25f,
                                                        .endlessPriceIncreasePerLevel = 100,
                                                        .resolvedPrices = {{0, 101}, {1, 200}}});
    auto registry = std::make_shared<Registry>();
    // The three entries share one config object, so changing it through one of them changes all
    // three.
    registry->entries = {{Speed, config}, {Size, config}, {Income, config}};
    return registry;
  }

  engine::Ref<Upgrades> MakeUpgrades() {
    return Make<Upgrades>([](Upgrades& upgrades) { upgrades.registry = SmallRegistry(); });
  }

  /// A child of the canvas that carries a `T`.
  template <class T>
  engine::Ref<T> Widget(engine::Vec2 position = {}) {
    // The nodes all carry the same name, so keep the returned Ref; a search by name could not tell
    // them apart.
    return engine::AddRect(canvas, "Widget", {.position = position})->node->Add<T>();
  }
};
