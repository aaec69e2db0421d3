#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kelvro {

class KelvroHelper {
 public:
  static constexpr float STRENGTH_TO_BASE_DAMAGE_RATIO = 0.05f;
  static constexpr float STRENGTH_TO_HEALTH_RATIO = 1.5f;
  static constexpr float STRENGTH_TO_POWER_RATIO = 0.5f;
  static constexpr float HAND_DAMAGE_TO_EQUIPPED_DAMAGE_RATIO = 0.75f;
  static constexpr float STRENGTH_TO_BASE_GUN_DAMAGE = 0.02f;
  static constexpr float TALENT_TO_BASE_GUN_DAMAGE = 0.08f;

  /// 1234.5 gives "1.23K".
  static std::string FormatNumber(float number);
  /// Wraps degrees to -180..180.
  static float Clamp180(float target);
  /// `angle` is a fraction of a full turn in the ground plane.
  static engine::Vec3 GetPointAroundCircle(engine::Vec3 center, float range, float angle);

  static engine::RoutineHandle StartDelayedCall(engine::Ref<engine::Component> entity,
                                                float delayTime, engine::Action callBack);
  static engine::Routine DelayedCall(float delayTime, engine::Action callBack);
  /// With no frames to wait the callback runs inside this call.
  static engine::RoutineHandle StartDelayedCallByFrame(engine::Ref<engine::Component> entity,
                                                       int frameCount, engine::Action callBack);
  static engine::Routine DelayedCallByFrame(int frameCount, engine::Action callBack);

  // The text is a local time; an empty or unreadable one gives true.
  static bool CheckConditionSeconds(std::string_view stringTimeCheck, double maxSeconds);
  static bool CheckNewDay(std::string_view stringTimeCheck);

  static std::string ConvertSecondsToMmSs(double seconds);    ///< Minutes wrap at 60.
  static std::string ConvertSecondsToHhMmSs(double seconds);  ///< Hours wrap at 24.
};

}  // namespace Kelvro
