/*
 * Prints each measure as one table row and remembers in _allMet whether every figure so far stayed
 * within its target.
 */
#include "report.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/text.h"

namespace bench {

namespace {

void Append(std::string& cell, const Figure& figure, const std::string& number) {
  if (!cell.empty()) cell += ", ";
  // Trim drops the outer space that an empty name or unit leaves.
  cell += engine::Trim(fmt::format("{} {} {}", figure.name, number, figure.unit));
}

/// About three significant digits.
std::string Rounded(double value) {
  const double size = std::abs(value);
  // 250.4 gives 250, 16.68 gives 16.7 and 2.5 gives 2.50.
  return fmt::format("{:.{}f}", value, size >= 100 ? 0 : size >= 3 ? 1 : 2);
}

}  // namespace

void Report::PrintHead() {
  fmt::print("| Measure | Measured | At most | Met |\n|---|---|---|---|\n");
  std::fflush(stdout);
}

void Report::Add(std::string_view measure, std::initializer_list<Figure> figures) {
  std::string values;
  std::string targets;
  bool met = true;
  for (const Figure& figure : figures) {
    Append(values, figure, Rounded(figure.value));
    Append(targets, figure, fmt::format("{}", figure.target));
    // Compares the unrounded value, so 16.71 against 16.7 fails though both print as 16.7.
    met &= figure.value <= figure.target;
  }
  _allMet &= met;
  fmt::print("| {} | {} | {} | {} |\n", measure, values, targets, met ? "yes" : "**no**");
  std::fflush(stdout);
}

}  // namespace bench
