#pragma once

namespace Quorvane {

/// Where an ad is asked for. The names are the placement texts that the ad services report.
enum class AdPlacement {
  None,
  inter_end_level,
  rw_shop_skin_unlock,
  rw_end_game_triple_coin,
  rw_upgrade_tire_speed,  ///< This and the next three are in the order of `BoostUpgradeType`.
  rw_upgrade_tire_size,
  rw_upgrade_bounciness,
  rw_upgrade_income,
  rw_merge_buy_tire_base,
  rw_merge_buy_tire_after_upgrade,
  rw_merge_buy_tire_enter_merge_mode,
  rw_popup_full_fill_merge_base,
  rw_popup_support_coin,
  rw_popup_support_gear,
};

}  // namespace Quorvane
