/*
 * Turns the native ad library's paid message into an AdPaidEvent and its revenue into whole
 * micros. TryParse reads the message as JSON first and falls back to regular expressions when that
 * yields no ad unit. Both readers fill the text fields from one table, so a new text field needs
 * one entry there.
 */
#include "game/monetisation/native/ad_paid_event.h"

#include <cmath>
#include <limits>
#include <regex>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Zephlin {

namespace {

/// The standard regular expressions recurse once per character. A real message is far shorter.
constexpr size_t kLongestSearchedText = 2048;

constexpr std::pair<const char*, std::string AdPaidEvent::*> kTextFields[] = {
    {"AdFormat", &AdPaidEvent::AdFormat},
    {"AdUnitIdentifier", &AdPaidEvent::AdUnitIdentifier},
    {"CountryCode", &AdPaidEvent::CountryCode},
    {"NetworkName", &AdPaidEvent::NetworkName},
    {"Placement", &AdPaidEvent::Placement},
};

AdPaidEvent ReadJson(const std::string& message) {
  AdPaidEvent event;
  auto json = engine::ParseJson(message);
  // Anything but a JSON object gives a default event, whose empty ad unit sends TryParse on to
  // Salvage.
  if (!json || !json->is_object()) return event;
  for (const auto& [key, field] : kTextFields) {
    if (const auto& value = (*json)[key]; value.is_string()) {
      event.*field = value.get<std::string>();
    }
  }
  if (const auto& value = (*json)["Revenue"]; value.is_number()) {
    event.Revenue = value.get<double>();
  }
  return event;
}

// Searches for each field by itself, so damage elsewhere does not matter. A message cut off as
// {"AdUnitIdentifier":"abc","Revenue":0.5 is not valid JSON, yet gives abc and 0.5.
AdPaidEvent Salvage(const std::string& message) {
  const auto after = [](const std::string& key) { return '"' + key + R"("\s*:\s*)"; };
  AdPaidEvent event;
  for (const auto& [key, field] : kTextFields) {
    event.*field = AdPaidEvent::ExtractString(message, after(key) + "\"([^\"]+)\"").value_or("");
  }
  event.Revenue = AdPaidEvent::ExtractDouble(
      message, after("Revenue") + R"(([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?))");
  return event;
}

}  // namespace

std::optional<AdPaidEvent> AdPaidEvent::TryParse(std::string_view logLine) {
  const std::string message(engine::Trim(logLine));
  AdPaidEvent event = ReadJson(message);
  // The salvaged event replaces the first one whole; fields from the two are not mixed.
  if (event.AdUnitIdentifier.empty()) event = Salvage(message);
  if (event.AdUnitIdentifier.empty()) return std::nullopt;
  return event;
}

std::optional<std::string> AdPaidEvent::ExtractString(const std::string& src,
                                                      const std::string& pattern) {
  std::smatch match;
  // The length is tested first, so a text over the limit never reaches the search and counts as no
  // match.
  if (src.size() > kLongestSearchedText || !std::regex_search(src, match, std::regex(pattern))) {
    return std::nullopt;
  }
  return match.str(1);
}

double AdPaidEvent::ExtractDouble(const std::string& src, const std::string& pattern) {
  return engine::ParseDouble(ExtractString(src, pattern).value_or("")).value_or(0);
}

int64_t AdPaidEvent::RevenueMicros() const {
  const double micros = std::nearbyint(Revenue * 1e6);
  // Converting a double outside the range of int64_t is undefined, hence the strict bound. NaN
  // fails this and both later comparisons and gives 0; exactly -2^63 ends up as the minimum, which
  // is its true value.
  if (std::abs(micros) < 0x1p63) return static_cast<int64_t>(micros);
  using Limits = std::numeric_limits<int64_t>;
  return micros > 0 ? Limits::max() : micros < 0 ? Limits::min() : 0;
}

}  // namespace Zephlin
