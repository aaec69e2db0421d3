/*
 * Builds the particle effects that engine skins play: smoke, sparks and flame. The three public
 * functions describe their look as particle settings and hand them to AddEffect, which puts one
 * particle system per layer on a new child node. The node starts inactive, and the caller keeps
 * the returned reference to switch it on. Timing is settled in AddEffect alone, so the settings
 * passed in leave out loop and duration.
 */
#include "content/skins/engine_effects.h"

#include "content/kit/puffs.h"

namespace content {

using namespace engine;

namespace {

using Look = ParticleSettings::Look;

// The layers share one node, so activating it starts them together. Settings are taken by value in
// the loop because the elements of an initializer list are const.
Ref<Node> AddEffect(Ref<Node> parent, std::string name, Vec3 at, float seconds,
                    std::initializer_list<ParticleSettings> layers) {
  const auto node = parent->AddChild(std::move(name), at);
  node->SetActive(false);
  for (ParticleSettings settings : layers) {
    settings.loop = seconds == kEndless;
    // Emission stops early enough for the last particle to die on time: smoke of size 0.8 lives up
    // to 0.86 s, so with 2.5 seconds it is emitted for 1.64. A finite `seconds` must therefore
    // exceed the longest lifetime.
    if (!settings.loop) settings.duration = seconds - settings.lifetime.max;
    node->Add<ParticleSystem>(std::move(settings));
  }
  return node;
}

}  // namespace

// `size` must be above zero, as the rate divides by it. Size 0.42 gives about 10.7 puffs a second.
Ref<Node> AddSmoke(Ref<Node> parent, Vec3 at, float size, float seconds) {
  // Larger puffs come more slowly and last longer.
  const float life = 0.3f + size * 0.7f;
  return AddEffect(parent, "Smoke", at, seconds,
                   {{.burst = 1,
                     .rate = 4.5f / size,
                     .spread = 16,
                     .lifetime = {life * 0.7f, life},
                     .speed = {1.4f, 2},
                     .size = {size * 0.7f, size},
                     .spin = {30, 120},
                     .drag = 0.8f,
                     .colors = {kWhite, Rgb(0xdfe3ee)},
                     .sizeOverLife = kit::PuffSize(),
                     .look = Look::Solid,
                     .mesh = kit::SmokeMesh()}});
}

// Both layers have the same longest lifetime, 0.28 s, so they stop emitting together.
Ref<Node> AddSparks(Ref<Node> parent, Vec3 at, Color color, float seconds) {
  const ParticleSettings streaks{.burst = 6,
                                 .rate = 42,
                                 .spread = 120,
                                 .radius = 0.25f,
                                 .lifetime = {0.15f, 0.28f},
                                 .speed = {3, 5},
                                 .size = {0.08f, 0.13f},
                                 .colors = {kWhite, color, color},
                                 .look = Look::Streak,
                                 .stretch = 0.1f};
  const ParticleSettings twinkles{.burst = 2,
                                  .rate = 16,
                                  .spread = 120,
                                  .radius = 0.55f,
                                  .lifetime = {0.18f, 0.28f},
                                  .speed = {1, 2.5f},
                                  .size = {0.45f, 0.8f},
                                  .colors = {kWhite, color},
                                  .sizeOverLife = kit::PuffSize(),
                                  .look = Look::Star};
  return AddEffect(parent, "Sparks", at, seconds, {streaks, twinkles});
}

// The particles live in the node's own space, so the flame stays attached when the engine moves.
Ref<Node> AddFlame(Ref<Node> parent, Vec3 at, float seconds) {
  return AddEffect(parent, "Flame", at, seconds,
                   {{.rate = 60,
                     .direction = -kRight,
                     .spread = 9,
                     .radius = 0.12f,
                     .worldSpace = false,
                     .lifetime = {0.2f, 0.3f},
                     .speed = {4, 5.5f},
                     .size = {0.55f, 0.85f},
                     .spin = {90, 300},
                     .colors = {Rgb(0xfff7b8), Rgb(0xffe14d), Rgb(0xffb020)},
                     .endTint = Rgb(0xff4a30),
                     .sizeOverLife = kit::PuffSize(),
                     .look = Look::Solid,
                     .mesh = kit::FireMesh()}});
}

}  // namespace content
