/*
 * Runs a review in two steps: a request issues a numbered ticket, and a launch spends it and shows
 * a test sheet. Both report through callbacks after a delay.
 */
#include "services/sandbox/sandbox_review.h"

#include "engine/core/environment.h"
#include "services/sandbox/sandbox_options.h"
#include "services/sandbox/test_sheets.h"

namespace services::sandbox {

using Mode = SandboxOptions::Review;

void SandboxReview::RequestReviewFlow(std::function<void(Error, Info)> done) {
  _latency.Later([this, done] {
    if (!engine::IsOnline() || SandboxOptions::Current().review == Mode::failRequest) {
      return done(Error::ErrorRequestingFlow, {});
    }
    // Incremented first, so the first ticket is 1 and 0 is never valid.
    done(Error::NoError, {++_ticketsIssued});
  });
}

void SandboxReview::LaunchReviewFlow(Info info, std::function<void(Error)> done) {
  _latency.Later([this, info, done] {
    // Once ticket 3 is used, 2 and 3 are refused and 4 passes. A launch that fails by option does
    // not spend its ticket.
    if (info.ticket <= _ticketsUsed || SandboxOptions::Current().review == Mode::failLaunch) {
      return done(Error::ErrorLaunchingFlow);
    }
    _ticketsUsed = info.ticket;
    ShowTestSheet({.picture = "review",
                   .title = "Rate this game",
                   .body = "This is a test review.\nNothing is sent to any store.",
                   .acceptCaption = "Submit",
                   .closeCaption = "Not now",
                   .onClosed = [done](bool) { done(Error::NoError); }});
  });
}

}  // namespace services::sandbox
