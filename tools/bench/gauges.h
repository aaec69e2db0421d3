#pragma once

#include <ctime>
#include <vector>

namespace bench {

double ClockSeconds(clockid_t clock);

class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : _clock(clock) { Restart(); }

  void Restart() { _start = ClockSeconds(_clock); }
  double Milliseconds() const { return (ClockSeconds(_clock) - _start) * 1000; }

 private:
  clockid_t _clock;
  double _start = 0;
};

class Samples {
 public:
  void Add(double value) { _values.push_back(value); }

  /// These throw when there are no samples.
  double Percentile(double percent) const;
  double Median() const { return Percentile(50); }
  double Worst() const { return Percentile(100); }

 private:
  std::vector<double> _values;
};

/// Of this process, in units of 2^20 bytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace bench
