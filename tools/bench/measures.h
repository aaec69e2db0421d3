/*
 * Pairs a measure's name with a callable that takes settings and a report.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report.h"
#include "session.h"

namespace bench {

struct Measure {
  std::string name;
  std::function<void(const Settings&, Report&)> take;
};

std::vector<Measure> AllMeasures();

}  // namespace bench
