#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zephlin {

/// One paid impression of a native ad.
struct AdPaidEvent {
  std::string AdFormat;
  std::string AdUnitIdentifier;
  std::string CountryCode;
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;  ///< US dollars.

  /// Reads the library's paid message, salvaging the fields of one that is not quite JSON. Nothing
  /// when it names no ad unit.
  static std::optional<AdPaidEvent> TryParse(std::string_view logLine);
  /// The first capture group of the regular expression's first match.
  static std::optional<std::string> ExtractString(const std::string& src,
                                                  const std::string& pattern);
  /// The same as a number, or 0.
  static double ExtractDouble(const std::string& src, const std::string& pattern);

  /// Ties go to the even neighbour; saturates.
  int64_t RevenueMicros() const;
};

}  // namespace Zephlin
