#pragma once

namespace content {

/// Layers of the 3D scene.
namespace layer {
inline constexpr int kDefault = 0;
inline constexpr int kGround = 1;
inline constexpr int kTire = 2;
inline constexpr int kObstacle = 3;
inline constexpr int kDebris = 4;
inline constexpr int kCharacter = 5;
inline constexpr int kBoardTire = 6;
inline constexpr int kBoardMechanic = 7;  ///< Spots and the bin.
inline constexpr int kShopPreview = 8;
inline constexpr int kSplinter = 9;  ///< Debris that passes through other debris.
}  // namespace layer

/// Tells the physics which layers pass through each other. The tire meets only the ground,
/// obstacles, characters and the default layer; debris meets only the ground and other debris.
void SetUpLayerContacts();

/// Sorting orders of the canvases. The sandbox's test sheets lie above them all.
namespace order {
inline constexpr int kWorkshop = 10;
inline constexpr int kScreens = 20;       ///< Lobby, force slider, run HUD.
inline constexpr int kFullScreens = 100;  ///< End screen, shop, maps.
inline constexpr int kCurrencyHud = 200;
inline constexpr int kPopups = 250;   ///< Settings, level-up, rating, offers.
inline constexpr int kRewards = 300;  ///< The reward popup and flying icons.
inline constexpr int kToast = 400;
inline constexpr int kLoading = 500;
inline constexpr int kSplash = 600;
}  // namespace order

/// Canvas units at the bottom that stay free for the banner.
inline constexpr float kBannerStrip = 170;
/// Canvas units at the top that the currency HUD takes.
inline constexpr float kHudStrip = 160;

}  // namespace content
