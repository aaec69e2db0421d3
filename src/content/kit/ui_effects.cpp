/*
 * Scales nodes through tweens and builds a particle burst of stars. `Animate` hands a component a
 * function that makes a tween; the component calls it at each enable and kills the result at each
 * disable. `Pulse` and `PopIn` go through it, and their functions set the starting scale first, so
 * a new showing doesn't carry on from where the last one was cut off. `Punch` acts at once and
 * leaves nothing behind to replay.
 */
#include "content/kit/ui_effects.h"

#include "content/kit/palette.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace content::kit {

using namespace engine;

namespace {

/// Plays a tween from the start each time its node is shown.
class PlayWhileShown : public Component {
 public:
  explicit PlayWhileShown(std::function<Tween()> start) : _start(std::move(start)) {}

 private:
  void OnEnable() override { _tween = _start().SetUnscaled(); }
  void OnDisable() override { _tween.Kill(); }

  std::function<Tween()> _start;
  Tween _tween;
};

}  // namespace

void Animate(Ref<Node> node, std::function<Tween()> start) {
  node->Add<PlayWhileShown>(std::move(start));
}

void Pulse(Ref<Node> node, float amount, float period) {
  // One way takes half the period: by default the scale goes from 1 to 1.06 in 0.6 s and back in
  // another 0.6 s.
  Animate(node, [=] {
    node->SetLocalScale(1);
    return tween::Scale(node, 1 + amount, period / 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
  });
}

void PopIn(Ref<Node> node, float delay) {
  Animate(node, [=] {
    node->SetLocalScale(0.01f);
    return tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
  });
}

void Punch(Ref<Node> node, float amount) {
  // Clears the node's tweens and resets its scale, so quick repeats don't build on a half-finished
  // jolt. A running `Pulse` ends here too, and starts again only when the node is next shown.
  tween::KillAll(node);
  node->SetLocalScale(1);
  tween::PunchScale(node, Vec3(amount), 0.35f, 8, 0.4f).SetUnscaled();
}

Ref<Node> StarBurst(Ref<Node> parent, const BurstOptions& options) {
  using namespace palette;
  const auto node =
      AddRect(parent, "StarBurst", Placement::Around(anchor::kCenter, options.position, {}))->node;
  node->SetActive(false);
  node->Add<ParticleSystem>(ParticleSettings{
      .duration = 0.1f,
      .timeBase = TimeBase::Unscaled,
      .burst = options.count,
      .spread = 180,
      .flat = true,
      .worldSpace = false,
      .lifetime = {options.seconds * 0.6f, options.seconds},
      .speed = {options.speed * 0.3f, options.speed},
      .size = {options.size * 0.5f, options.size},
      .spin = {-360, 360},
      .gravity = {0, -options.speed * 0.7f, 0},
      .drag = 1.6f,
      .colors = {kYellow, kYellow, kOrange, kPink, kTeal, kGreen, kWhite},
      .sizeOverLife = Curve::Polyline({{0, 1}, {0.7f, 1}, {1, 0}}),
      .look = ParticleSettings::Look::Star,
  });
  node->Add<CanvasParticles>();
  return node;
}

}  // namespace content::kit
