#pragma once

#include "game/progression/upgrades/ui_attribute_upgrade.h"

namespace content {

inline constexpr engine::Vec2 kUpgradePanelSize{1044, 420};

/// One card for each upgrade, side by side in `panel`.
engine::Ref<Quorvane::UpgradeAttribute::UIAttributeUpgrade> BuildUpgradePanel(
    engine::Ref<engine::Node> panel);

}  // namespace content
