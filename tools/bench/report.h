#pragma once

#include <initializer_list>
#include <string_view>

namespace bench {

/// A measured value and the most that it may be.
struct Figure {
  std::string_view name;  ///< Such as "median"; may be empty.
  double value = 0;
  double target = 0;
  std::string_view unit;
};

/// Prints a Markdown table, row by row.
class Report {
 public:
  static void PrintHead();
  void Add(std::string_view measure, std::initializer_list<Figure> figures);
  bool AllMet() const { return _allMet; }

 private:
  bool _allMet = true;
};

}  // namespace bench
