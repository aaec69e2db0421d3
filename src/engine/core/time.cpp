/*
 * Advances the three game clocks once a frame and answers queries from that shared state.
 * BeginFrame computes the deltas, so a new scale or hold shows in them only from the next frame.
 * Holds end by themselves when their owner dies.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/core/time_state.h"

namespace engine {

namespace {
detail::TimeState& State() { return AppLocal<detail::TimeState>(); }
}  // namespace

void detail::TimeState::BeginFrame(double seconds) {
  ++frameCount;
  realtime += seconds;
  // Compares equal to null once the owner is destroyed, so this drops ended holds.
  std::erase(holders, nullptr);

  const auto host = static_cast<float>(std::clamp(seconds, 0.0, kLongestFrame));
  const float unscaled = holders.empty() ? host : 0;
  // In the order of TimeBase. A frame of 0.25 s at scale 0.5 adds 0.25 to `realtime`, but gives
  // 0.05, 0.1 and 0.1 here.
  delta = {unscaled * scale, unscaled, host};
  for (size_t base = 0; base < now.size(); ++base) now[base] += delta[base];
}

float Time::Delta(TimeBase base) {
  if (base == TimeBase::Scaled && State().inFixedStep) return FixedStep();
  return State().delta[static_cast<size_t>(base)];
}

double Time::Now(TimeBase base) { return State().now[static_cast<size_t>(base)]; }
double Time::Realtime() { return State().realtime; }
int64_t Time::FrameCount() { return State().frameCount; }

float Time::Scale() { return State().scale; }
// With 0 as the first argument, NaN also becomes 0.
void Time::SetScale(float scale) { State().scale = std::max(0.0f, scale); }

float Time::FixedStep() { return State().fixedStep; }

void Time::SetFixedStep(float seconds) {
  if (seconds > 0) {
    State().fixedStep = seconds;
  } else {
    Log::Error("[Time] Refused a fixed step of {} s.", seconds);
  }
}

int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = std::max(1, framesPerSecond);
}

void Time::HoldGame(Owner holder) { State().holders.push_back(holder); }

bool Time::IsGameHeld() {
  // Checks each owner itself, as dead ones stay listed until the next BeginFrame.
  return std::ranges::any_of(State().holders, [](Owner holder) { return bool(holder); });
}

}  // namespace engine
