#pragma once

#include <string>
#include <vector>

#include "game/analytics/service/service_logger.h"

namespace Halvex::Analytics::Runtime {

namespace Logs {

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert, Message };

/// Prints a header and its keys and values as one coloured block.
class DefaultLog {
 public:
  /// Colours the header and the keys, and picks the channel; `Assert` and `Message` have none.
  Logs::LogLevel LogLevel;

  explicit DefaultLog(Logs::LogLevel level = Logs::LogLevel::Verbose) : LogLevel(level) {}

  void Log(const std::string& header, const std::vector<TextPair>& pairs);
  static std::string GetColoredMessage(Logs::LogLevel level, const std::string& message);

 private:
  std::string _stringBuilder;
};

}  // namespace Logs

/// The back end that writes everything to the console, as it is given.
class DefaultService : public IServiceLogger {
 public:
  bool IsEnableLog = true;

  explicit DefaultService(Logs::DefaultLog log = Logs::DefaultLog())
      : _defaultLog(std::move(log)) {}

  Logs::DefaultLog& Logger() { return _defaultLog; }

  bool Initialized() const override { return true; }
  engine::Task<> Initialize() override { co_return; }
  engine::Task<ExtraParam> GetInstallId() override;
  void SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) override;
  void SubscribeResource(const ResourceParam& param, const ExtraParams& extras) override;
  void SubscribeAds(const AdsParam& param, const ExtraParams& extras) override;
  void SubscribeCustom(const CustomParam& param, bool isLower) override;
  void SubscribeUserProperties(const TextPair& property) override;
  void SubscribeIAP(const IAPParam& param, const ExtraParams& extras) override;
  void SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) override;
  void SubscribeItem(const ItemParam& param, const ExtraParams& extras) override;
  void SetUserId(const std::string& userId) override;
  void SubscribeShop(const ShopParam& param, const ExtraParams& extras) override;

  static void MapExtraParamsToTuples(const ExtraParams& extras, std::vector<TextPair>& pairs);

 private:
  void Print(const std::string& header, const ExtraParams& fields, const ExtraParams& extras = {});

  Logs::DefaultLog _defaultLog;
  std::vector<TextPair> _keyValuePairs;
};

}  // namespace Halvex::Analytics::Runtime
