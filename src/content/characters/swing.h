#pragma once

#include <initializer_list>
#include <memory>

#include "engine/anim/animator.h"

namespace content {

using ClipPtr = std::shared_ptr<const engine::AnimationClip>;

/// The two ends of one node's motion.
struct Sway {
  const char* nodeName = "";
  engine::Vec3 fromDegrees;
  engine::Vec3 toDegrees;
  engine::Vec3 toOffset = {};
};

/// A loop that eases from one pose to the other and back.
inline ClipPtr Swing(float seconds, std::initializer_list<Sway> sways) {
  constexpr int kSteps = 12;
  const auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = seconds;
  for (const Sway& sway : sways) {
    engine::AnimationClip::Track track{sway.nodeName};
    for (int step = 0; step <= kSteps; ++step) {
      const float phase = static_cast<float>(step) / kSteps;
      const float share = (1 - std::cos(2 * engine::kPi * phase)) / 2;
      track.offset.push_back({phase * seconds, sway.toOffset * share});
      track.degrees.push_back(
          {phase * seconds, engine::Lerp(sway.fromDegrees, sway.toDegrees, share)});
    }
    clip->tracks.push_back(std::move(track));
  }
  return clip;
}

}  // namespace content
