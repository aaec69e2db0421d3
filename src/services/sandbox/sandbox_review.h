/*
 * Declares the local review service, whose two counters let a launch recognise tickets that are
 * already spent.
 */
#pragma once

#include "services/review.h"
#include "services/sandbox/latency.h"

namespace services::sandbox {

class SandboxReview : public Review {
 public:
  void RequestReviewFlow(std::function<void(Error, Info)> done) override;
  void LaunchReviewFlow(Info info, std::function<void(Error)> done) override;

 private:
  Latency _latency;
  int _ticketsIssued = 0;
  int _ticketsUsed = 0;
};

}  // namespace services::sandbox
