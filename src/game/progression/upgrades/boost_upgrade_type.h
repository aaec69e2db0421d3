/*
 * Defines the attributes that can be upgraded and an array for iterating over them; a new
 * attribute has to be added to both.
 */
#pragma once

#include <array>

namespace Quorvane::UpgradeAttribute {

/// The names form the stored keys.
enum class BoostUpgradeType { Speed, Size, Bounciness, Income };

inline constexpr std::array kBoostUpgradeTypes{BoostUpgradeType::Speed, BoostUpgradeType::Size,
                                               BoostUpgradeType::Bounciness,
                                               BoostUpgradeType::Income};

}  // namespace Quorvane::UpgradeAttribute
