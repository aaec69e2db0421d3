#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {

namespace {

float OutBounce(float t) {
  const auto arc = [t](float center, float top) {
    return 7.5625f * (t - center / 2.75f) * (t - center / 2.75f) + top;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// The in-curve of a family, named by that curve. `halved` is for the two halves of an in-out.
float EaseIn(Ease family, float t, bool halved) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InBack: {
      const float overshoot = 1.70158f * (halved ? 1.525f : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (halved ? 0.45f : 0.3f));
    default:
      return 1 - OutBounce(1 - t);
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // The enumeration lists each family as in, out, in-out.
  const int variant = (static_cast<int>(ease) - 1) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EaseIn(family, t, false);
  if (variant == 1) return 1 - EaseIn(family, 1 - t, false);
  return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
