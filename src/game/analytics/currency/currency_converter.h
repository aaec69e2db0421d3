#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/analytics/service/serializer.h"

namespace Halvex::Analytics::Runtime::Currencies {

/// The file of exchange rates.
struct CurrencyData {
  std::string date;
  /// Units per US dollar, by code in lower case. Reading leaves out what is not a rate above 0.
  std::map<std::string, float> usd;

  static CurrencyData FromJson(const nlohmann::json& json);
  void ToJson(nlohmann::json& json) const;
};

/// Downloads the rate file from the first address that has it.
class CurrencyFetcher {
 public:
  /// Says whether a body that came with a success status is the file.
  using Check = std::function<bool(const std::string& body)>;

  /// The addresses of the settings, in their order.
  static std::vector<std::string> Urls();

  /// An attempt tries every address. Nothing after `retryCount` attempts; -1 sets no limit.
  static engine::Task<std::optional<std::string>> FetchCurrencyDataAsync(int retryCount,
                                                                         int delayMs,
                                                                         Check isUsable = {});
};

/// Converts prices to US dollars, with the rates of an earlier launch until new ones are here.
class CurrencyConverter {
 public:
  explicit CurrencyConverter(std::shared_ptr<const ISerializer> serializer);

  /// Keeps trying until it has a usable file, which it stores. False at once without an address.
  engine::Task<bool> LoadCurrencyDataAsync();

  /// 0, with a logged error, when there is no rate for the code.
  float ConvertToUSD(const std::string& currencyCode, float amount) const;
  /// The same, but an empty code gives 0 without a word.
  double ConvertToUSD(const std::string& currencyCode, double amount) const;

 private:
  bool TakeDownload(const std::string& text);
  std::optional<float> FindRate(const std::string& currencyCode) const;

  std::shared_ptr<const ISerializer> _serializer;
  std::optional<CurrencyData> _currencyData;
};

}  // namespace Halvex::Analytics::Runtime::Currencies
