#pragma once

#include <string>

namespace Orvandt::Extentions {

/// How amounts and distances look to the player. Negative values show as 0.
class NumberDisplayExtensions {
 public:
  /// "9,999" up to 10,000, then "12,3k".
  static std::string ToGameplayNumberString(int value, int kFractionDigits = 1);
  static std::string ToCoinDisplayString(int value, int kFractionDigits = 1);
  /// With a decimal comma and no separator between thousands.
  static std::string ToThousandsKString(int value, int fractionDigits);
  /// "1,250m"
  static std::string ToMetersDisplayString(int meters);
  static std::string ToMetersDisplayString(float meters);

  /// 1 for a negative request, and at most 3.
  static int NormalizeKFractionDigits(int requested);
  static std::string TrimTrailingFractionZeros(std::string commaDecimal);
};

}  // namespace Orvandt::Extentions
