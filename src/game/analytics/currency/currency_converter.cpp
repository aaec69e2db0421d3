/*
 * Converts amounts to US dollars with a table of rates that is downloaded and kept in the
 * preferences. The constructor loads the table cached by an earlier launch, so conversion can work
 * before any download. LoadCurrencyDataAsync then has CurrencyFetcher go through the configured
 * addresses until TakeDownload accepts a file, which replaces the table and the cache. Without a
 * table or a matching rate, a conversion logs an error and gives 0.
 */
#include "game/analytics/currency/currency_converter.h"

#include <limits>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "services/settings.h"

namespace Halvex::Analytics::Runtime::Currencies {

using engine::Json;
using engine::Log;
using engine::Prefs;

namespace {

constexpr const char* kCacheKey = "currency_cache";
// Compared for equality, so another negative count does not mean endless retries; it stops after
// one pass.
constexpr int kNoLimit = -1;
constexpr int kRetryDelayMs = 10000;
/// The file has about 10 kB, and is written again with every save of the preferences.
constexpr size_t kMaxFileBytes = size_t{256} << 10;

// The range is checked as a double, before narrowing to float. Zero, negative numbers and values
// such as 1e40 fail, so ConvertToUSD never divides by zero.
bool IsRate(const Json& value) {
  using Limits = std::numeric_limits<float>;
  return value.is_number() && value.get<double>() >= Limits::min() &&
         value.get<double>() <= Limits::max();
}

// The address is taken by value so that it lives in the coroutine across the wait.
engine::Task<std::optional<std::string>> Download(std::string url) {
  const engine::HttpRequest request{.url = url, .maxBodyBytes = kMaxFileBytes};
  engine::HttpResponse response = co_await engine::SendHttp(request);
  if (response.IsSuccess()) {
    Log::Info("Success from: {}", url);
    co_return std::move(response.body);
  }
  if (response.error.empty()) {
    Log::Info("HTTP {} from {}", response.status, url);
  } else {
    Log::Info("Error from {}: {}", url, response.error);
  }
  co_return std::nullopt;
}

}  // namespace

// An unusable rate is skipped without losing the others. If "usd" is missing or no object, the
// table stays empty, and TakeDownload refuses it.
CurrencyData CurrencyData::FromJson(const Json& json) {
  CurrencyData data{.date = json.value("date", "")};
  const auto rates = json.find("usd");
  if (rates == json.end() || !rates->is_object()) return data;
  for (const auto& [code, rate] : rates->items()) {
    if (IsRate(rate)) data.usd[code] = rate.get<float>();
  }
  return data;
}

void CurrencyData::ToJson(Json& json) const { json = {{"date", date}, {"usd", usd}}; }

std::vector<std::string> CurrencyFetcher::Urls() {
  std::vector<std::string> urls = services::Settings::Current().exchangeRateUrls;
  std::erase_if(urls, engine::IsBlank);
  return urls;
}

// The first body that passes the check wins, so the order of the addresses is their priority. A
// refused body leads to the next address, just like a failed download. Without a check, any
// downloaded body is accepted.
engine::Task<std::optional<std::string>> CurrencyFetcher::FetchCurrencyDataAsync(int retryCount,
                                                                                 int delayMs,
                                                                                 Check isUsable) {
  const std::vector<std::string> urls = Urls();
  for (int attempt = 1;; ++attempt) {
    Log::Info("[Attempt #{}] Trying all URLs...", attempt);
    for (const std::string& url : urls) {
      std::optional<std::string> body = co_await Download(url);
      if (body && (!isUsable || isUsable(*body))) co_return body;
    }
    Log::Info("All URLs failed on attempt #{}.", attempt);
    // Checked after a full pass, so even a count of 0 tries every address once, and no wait
    // follows the last pass.
    if (retryCount != kNoLimit && attempt >= retryCount) break;
    // The cast comes before the division to keep fractions: 1500 ms waits 1.5 seconds.
    co_await engine::RealSeconds(static_cast<float>(delayMs) / 1000);
  }
  Log::Info("Retry limit reached. Giving up.");
  co_return std::nullopt;
}

// A cache that cannot be parsed is only logged, and the table stays unset until a download
// succeeds.
CurrencyConverter::CurrencyConverter(std::shared_ptr<const ISerializer> serializer)
    : _serializer(std::move(serializer)) {
  if (!Prefs::HasKey(kCacheKey)) return;
  try {
    _currencyData = _serializer->DeserializeObject<CurrencyData>(Prefs::GetText(kCacheKey));
    Log::Info("Loaded currency data from the preference cache.");
  } catch (const std::exception& error) {
    Log::Warning("Failed to parse cached currency data: {}", error.what());
  }
}

engine::Task<bool> CurrencyConverter::LoadCurrencyDataAsync() {
  // With no addresses and no retry limit, the fetch would loop forever.
  if (CurrencyFetcher::Urls().empty()) co_return false;
  // The check captures this, so the converter must outlive the task.
  const CurrencyFetcher::Check take = [this](const auto& text) { return TakeDownload(text); };
  const auto text = co_await CurrencyFetcher::FetchCurrencyDataAsync(kNoLimit, kRetryDelayMs, take);
  co_return text.has_value();
}

// The table is replaced only after the new one has proved to hold rates, so a bad file leaves the
// old rates in use. The cache gets the text as downloaded, which the constructor parses the same
// way.
bool CurrencyConverter::TakeDownload(const std::string& text) {
  try {
    auto data = _serializer->DeserializeObject<CurrencyData>(text);
    if (!data || data->usd.empty()) throw std::invalid_argument("the file holds no rates");
    _currencyData = std::move(data);
  } catch (const std::exception& error) {
    Log::Warning("Error fetching currency data: {}", error.what());
    return false;
  }
  Prefs::SetText(kCacheKey, text);
  Prefs::Save();
  Log::Info("Fetched and cached currency data.");
  return true;
}

// A rate is the amount of that currency per dollar: at a rate of 0.5, an amount of 4 gives 8
// dollars.
float CurrencyConverter::ConvertToUSD(const std::string& currencyCode, float amount) const {
  const auto rate = FindRate(currencyCode);
  return rate ? amount / *rate : 0;
}

// An empty code gives 0 without the error that FindRate would log.
double CurrencyConverter::ConvertToUSD(const std::string& currencyCode, double amount) const {
  if (currencyCode.empty()) return 0;
  const auto rate = FindRate(currencyCode);
  return rate ? amount / *rate : 0;
}

std::optional<float> CurrencyConverter::FindRate(const std::string& currencyCode) const {
  if (!_currencyData || _currencyData->usd.empty()) {
    Log::Error("Currency data not loaded.");
    return std::nullopt;
  }
  // "EUR" is looked up as "eur". The table keeps the codes as the file spells them, so the file
  // must have them in lower case.
  const auto rate = _currencyData->usd.find(engine::ToLower(currencyCode));
  if (rate != _currencyData->usd.end()) return rate->second;
  Log::Error("Currency '{}' not found.", currencyCode);
  return std::nullopt;
}

}  // namespace Halvex::Analytics::Runtime::Currencies
