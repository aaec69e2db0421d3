/*
 * Describes two short particle effects, a burst of fire and a puff of smoke along the ground, and
 * hands out templates for them. A builder lists its layers as ParticleSettings, and AddEffect
 * turns them into particle systems on one node, governed by one FxObj. Both templates live in a
 * single app-local object, from which the public functions return copies.
 */
#include "content/kit/puffs.h"
#include "content/kit/shapes.h"
#include "content/obstacles/obstacles.h"
#include "engine/core/app_local.h"
#include "game/run/obstacles/fx_obj.h"

namespace content {

using namespace engine;

namespace {

using Look = ParticleSettings::Look;

void AddEffect(Ref<Node> node, std::initializer_list<ParticleSettings> layers) {
  for (ParticleSettings settings : layers) {
    // The systems must not start as soon as the node is enabled, so starting them is left to
    // whoever uses the effect. The loop variable is a copy, since the elements of an initializer
    // list are const.
    settings.playOnEnable = false;
    node->Add<ParticleSystem>(std::move(settings));
  }
  const Ref<FxObj> effect = node->Add<FxObj>();
  // The node may carry several systems, but FxObj is given just one of them, so a change to the
  // order of the layers may matter here.
  effect->ParticleObj = node->Get<ParticleSystem>();
  effect->thisAutoDespawn = true;
}

void BuildGasBurst(Ref<Node> node) {
  // The fire rides on the flying wreck; the smoke stays behind as its trail.
  const ParticleSettings fire{
      .duration = 0,
      .burst = 9,
      .spread = 110,
      .worldSpace = false,
      .lifetime = {0.35f, 0.7f},
      .speed = {5, 12},
      .size = {1.2f, 2.4f},
      .spin = {60, 200},
      .drag = 4,
      .colors = {Rgb(0xfff7b8), Rgb(0xffe14d), Rgb(0xffb020), Rgb(0xff7a1f)},
      .endTint = Rgb(0xffa880),
      .sizeOverLife = kit::PuffSize(),
      .look = Look::Solid,
      .mesh = kit::FireMesh()};
  // Sparks shrink steadily to nothing within half a second and move with the node like the fire.
  const ParticleSettings sparks{.duration = 0,
                                .burst = 10,
                                .spread = 120,
                                .worldSpace = false,
                                .lifetime = {0.25f, 0.5f},
                                .speed = {10, 20},
                                .size = {0.15f, 0.25f},
                                .drag = 2,
                                .colors = {Rgb(0xfff3b0), Rgb(0xffcd2b)},
                                .sizeOverLife = Curve::Linear(0, 1, 1, 0),
                                .look = Look::Streak,
                                .stretch = 0.08f};
  // Unlike the other layers, this one emits over time: 12 a second for 0.7 seconds makes about 8
  // puffs. The last of them can live until 1.5 seconds after the start, longer than anything else
  // in the burst.
  const ParticleSettings smoke{.duration = 0.7f,
                               .rate = 12,
                               .spread = 50,
                               .lifetime = {0.5f, 0.8f},
                               .speed = {1, 3},
                               .size = {0.55f, 1},
                               .spin = {30, 90},
                               .colors = {kWhite, Rgb(0xe0dce0)},
                               .sizeOverLife = kit::PuffSize(),
                               .look = Look::Solid,
                               .mesh = kit::SmokeMesh()};
  // A single large particle that stands still and fades from 0.9 to nothing in 0.35 seconds,
  // lighting up the moment of the burst.
  const ParticleSettings flash{.duration = 0,
                               .burst = 1,
                               .worldSpace = false,
                               .lifetime = {0.35f},
                               .speed = {0},
                               .size = {8},
                               .colors = {Rgb(0xffb84a)},
                               .alphaOverLife = Curve::Linear(0, 0.9f, 1, 0),
                               .look = Look::Glow,
                               .blend = Blend::Additive};
  AddEffect(node, {fire, flash, sparks, smoke});
}

void BuildGroundSmoke(Ref<Node> node) {
  // The puffs start in a ring between 0.6 and 1 from the centre, which leaves the middle open, and
  // the strong drag soon slows them down.
  AddEffect(node, {{.duration = 0,
                    .burst = 12,
                    .spread = 85,
                    .radius = 1,
                    .innerRadius = 0.6f,
                    .lifetime = {0.35f, 0.65f},
                    .speed = {3, 8},
                    .size = {0.6f, 1.2f},
                    .spin = {40, 160},
                    .drag = 5,
                    .colors = {kWhite, Rgb(0xe9e4da)},
                    .sizeOverLife = kit::PuffSize(),
                    .look = Look::Solid,
                    .mesh = kit::SmokeMesh()}});
}

/// One of each, because the object pool tells templates apart by identity.
struct Effects {
  TemplateOf<FxObj> gasBurst{"GasBurst", BuildGasBurst};
  TemplateOf<FxObj> groundSmoke{"GroundSmoke", BuildGroundSmoke};
};

}  // namespace

// Going through AppLocal gives repeated calls the same stored template; building a new one here
// would defeat the pool's comparison by identity.
TemplateOf<FxObj> GasBurstTemplate() { return AppLocal<Effects>().gasBurst; }

TemplateOf<FxObj> GroundSmokeTemplate() { return AppLocal<Effects>().groundSmoke; }

}  // namespace content
