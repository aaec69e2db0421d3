/*
 * Implements number and time texts, angle and circle maths, delayed callbacks and checks of stored
 * times. The delayed calls run as routines on the component given, and the time checks compare a
 * parsed text with the local clock.
 */
#include "game/foundation/common/kelvro_helper.h"

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "game/foundation/common/yielders.h"
#include "game/foundation/text/number_extensions.h"

namespace Kelvro {

using engine::Action;
using engine::DateTime;

std::string KelvroHelper::FormatNumber(float number) {
  // The sign is taken off first and put back in front, so only a rounded magnitude is abbreviated.
  // With default rounding 1234.5 becomes 1234.
  const auto [scaled, suffix] = NumberExtensions::Abbreviate(std::nearbyint(std::abs(number)));
  return (number < 0 ? "-" : "") + engine::FormatNumber(scaled, "0.##") + suffix;
}

float KelvroHelper::Clamp180(float target) {
  // `fmod` keeps the sign and leaves less than a full turn, so one correction is enough: 270 gives
  // -90, -190 gives 170, and 540 gives 180.
  const float angle = std::fmod(target, 360.0f);
  return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

engine::Vec3 KelvroHelper::GetPointAroundCircle(engine::Vec3 center, float range, float angle) {
  const float radians = 2 * engine::kPi * angle;
  return center + engine::Vec3(std::cos(radians), 0, std::sin(radians)) * range;
}

engine::RoutineHandle KelvroHelper::StartDelayedCall(engine::Ref<engine::Component> entity,
                                                     float delayTime, Action callBack) {
  return entity->StartRoutine(DelayedCall(delayTime, std::move(callBack)));
}

engine::Routine KelvroHelper::DelayedCall(float delayTime, Action callBack) {
  co_await Yielders::Get(delayTime);
  engine::CallIfSet(callBack);
}

engine::RoutineHandle KelvroHelper::StartDelayedCallByFrame(engine::Ref<engine::Component> entity,
                                                            int frameCount, Action callBack) {
  return entity->StartRoutine(DelayedCallByFrame(frameCount, std::move(callBack)));
}

engine::Routine KelvroHelper::DelayedCallByFrame(int frameCount, Action callBack) {
  co_await engine::Frames(frameCount);
  engine::CallIfSet(callBack);
}

bool KelvroHelper::CheckConditionSeconds(std::string_view stringTimeCheck, double maxSeconds) {
  const auto stored = DateTime::Parse(stringTimeCheck);
  if (!stored) return true;
  // Drops the stored fraction of a second, so a time of 10:00:00.9 checked at 10:00:05 counts as 5
  // seconds, not 4.1.
  const DateTime toTheSecond = stored->ToLocal() - stored->TimeOfDay() % std::chrono::seconds(1);
  return engine::TotalSeconds(engine::Clock::LocalNow() - toTheSecond) >= maxSeconds;
}

bool KelvroHelper::CheckNewDay(std::string_view stringTimeCheck) {
  const auto stored = DateTime::Parse(stringTimeCheck);
  // Counts from midnight of the stored day, not from the stored moment: 23:59 checked two minutes
  // later is already a new day.
  return !stored || engine::Clock::LocalNow() - stored->ToLocal().Date() >= std::chrono::days(1);
}

std::string KelvroHelper::ConvertSecondsToMmSs(double seconds) {
  // Cuts off the leading "hh:", so 3725 seconds go from "01:02:05" to "02:05". This relies on the
  // hours taking exactly two digits.
  return ConvertSecondsToHhMmSs(seconds).substr(std::string_view("hh:").size());
}

std::string KelvroHelper::ConvertSecondsToHhMmSs(double seconds) {
  return NumberExtensions::ConvertDurationToString(seconds);
}

}  // namespace Kelvro
