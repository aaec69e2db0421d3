#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/date_time.h"
#include "game/analytics/events/extra_param.h"

namespace Halvex::Analytics::Runtime {

enum class FlowType { Unknown, Earn, Spend };
enum class StatusType { Start, Win, Lose, Quit };
enum class IAPActionType { Unknown, FirstPurchase, Fail, Attempt };
enum class TutorialActionType { Unknown, Start, Complete };
enum class ShopActionType { Unknown, Open, View, Close, Purchase };
enum class AdsActionType {
  Unknown,
  ButtonClicked,
  Completed,
  ShowStart,
  RewardReceived,
  AdImpression
};
enum class ObtainType { Unknown, IAP, VideoRewarded, GameRewarded };

enum class AdsType {
  Unknown = 0,
  Rewarded = 2,
  Playable,
  Interstitial,
  OfferWall,
  Banner,
  AppOpen,
  MREC,
  Native
};

/// Whether an ad was to be had when its button was pressed.
enum class AdsStatus { Unknown, NoNetwork, NoAds, Loading, LoadFailed, LoadSucceeded };

struct ProgressParam {
  int Level = 0;
  std::string GameMode;
  StatusType Status = StatusType::Start;
  std::string StatusNote;  ///< Why the level was lost or left.
  double Duration = 0;     ///< Seconds.
  int MoveUsed = 0;
  int LivesUsed = 0;
  int HintUsed = 0;
  double CheckPoints = 0;
  std::array<std::optional<ExtraParam>, 3> Options;

  ExtraParams FilledOptions() const;
  std::string ToString() const;
};

struct ResourceParam {
  Runtime::FlowType FlowType = {};
  std::string Currency;
  std::string Position;  ///< Where in the game.
  double Amount = 0;
  double Total = 0;  ///< Of this flow and currency, this change included.

  std::string ToString() const;
};

struct ItemParam {
  Runtime::FlowType FlowType = {};
  std::string Name;
  std::string Position;
  double Amount = 0;
  double Total = 0;

  std::string ToString() const;
};

struct IAPParam {
  std::string ProductId;
  IAPActionType ActionType = {};
  std::string FailedReason;

  std::string ToString() const;
};

struct TutorialParam {
  std::string Id;
  TutorialActionType ActionType = {};
  engine::TimeSpan Duration{};

  std::string ToString() const;
};

struct AdsParam {
  AdsActionType ActionType = {};
  Runtime::AdsType AdsType = {};
  std::string AdsSDK;    ///< The network that served the ad.
  std::string Platform;  ///< The mediation above that network.
  double ValueInUSD = 0;
  std::string Placement;
  double Duration = 0;  ///< Seconds on screen.
  AdsStatus Status = {};

  std::string ToString() const;
};

struct CustomParam {
  std::string EventName;
  ExtraParams Body;

  std::string ToString() const;
};

struct ShopParam {
  std::string ShopId;
  std::string ItemId;
  double ItemPrice = 0;       ///< In the currency of `CurrencyCode`.
  double ItemPriceInUSD = 0;  ///< Filled in by the service.
  std::string EntryPoint;
  std::string CloseReason;
  std::string CurrencyCode;
  engine::TimeSpan ShowTime{};
  ShopActionType ActionType = {};

  std::string ToString() const;
};

/// The record of any event.
using IParam = std::variant<AdsParam, CustomParam, IAPParam, ItemParam, ProgressParam,
                            ResourceParam, ShopParam, TutorialParam>;

}  // namespace Halvex::Analytics::Runtime
