/*
 * Reads clocks and the process's memory figures, and picks percentiles from collected samples.
 */
#include "gauges.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The kernel gives these figures in kB. The conversion skips the blanks after the key and stops at
// the unit, so a line with 2048 kB gives 2.
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  throw std::runtime_error("the system does not tell " + key);
}

}  // namespace

double ClockSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Samples::Percentile(double percent) const {
  if (_values.empty()) throw std::runtime_error("nothing was measured");
  std::vector<double> sorted = _values;
  std::ranges::sort(sorted);
  // Takes the nearest sample and does not interpolate. Of five samples, 50 percent picks index 2;
  // of four, 1.5 rounds to index 2, the upper of the middle pair.
  return sorted[std::lround(double(sorted.size() - 1) * percent / 100)];
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace bench
