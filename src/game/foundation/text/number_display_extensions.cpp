/*
 * Formats amounts and distances for display, clamping negatives to 0. Small amounts are grouped in
 * full; larger ones are rounded to a step in whole numbers, written with three decimals, and
 * trimmed.
 */
#include "game/foundation/text/number_display_extensions.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Orvandt::Extentions {

std::string NumberDisplayExtensions::ToGameplayNumberString(int value, int kFractionDigits) {
  constexpr int kLargestInFull = 10'000;
  return value <= kLargestInFull ? engine::FormatGrouped(std::max(value, 0))
                                 : ToThousandsKString(value, kFractionDigits);
}

std::string NumberDisplayExtensions::ToCoinDisplayString(int value, int kFractionDigits) {
  return ToGameplayNumberString(value, kFractionDigits);
}

std::string NumberDisplayExtensions::ToThousandsKString(int value, int fractionDigits) {
  // Rounded as a whole number, so that a midpoint is one exactly.
  constexpr int64_t kStepByDigits[] = {1000, 100, 10, 1};
  const int64_t step = kStepByDigits[NormalizeKFractionDigits(fractionDigits)];
  // With one digit the step is 100, so 12,345 becomes 12,300 and 12,350 becomes 12,400. The 64-bit
  // sum cannot overflow near the largest int.
  const int64_t rounded = (std::max(value, 0) + step / 2) / step * step;
  // 12,300 is written as "12,300" and trimmed to "12,3k"; 10,001 rounds to "10,000" and ends as
  // "10k".
  return TrimTrailingFractionZeros(fmt::format("{},{:03}", rounded / 1000, rounded % 1000)) + "k";
}

std::string NumberDisplayExtensions::ToMetersDisplayString(int meters) {
  return engine::FormatGrouped(std::max(meters, 0)) + "m";
}

std::string NumberDisplayExtensions::ToMetersDisplayString(float meters) {
  return ToMetersDisplayString(engine::RoundAwayToInt(meters));
}

int NumberDisplayExtensions::NormalizeKFractionDigits(int requested) {
  // The result indexes the four-entry step table, so it must stay within 0 to 3.
  return requested < 0 ? 1 : std::min(requested, 3);
}

std::string NumberDisplayExtensions::TrimTrailingFractionZeros(std::string commaDecimal) {
  // Without a comma the zeros belong to the whole number, and "100" must not shrink to "1".
  if (commaDecimal.find(',') == std::string::npos) return commaDecimal;
  while (commaDecimal.ends_with('0')) commaDecimal.pop_back();
  if (commaDecimal.ends_with(',')) commaDecimal.pop_back();
  return commaDecimal;
}

}  // namespace Orvandt::Extentions
