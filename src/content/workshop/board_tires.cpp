/*
 * Makes the node templates and icons for tires on the merge board, along with the reward tire and
 * the puff shown at a merge. Tiers count from 1 here, while the meshes, colours and icons they are
 * drawn from are looked up with tier - 1. MakeTireTiers gathers one TireInfo per tier in a shared
 * container; its templates hold builder functions, and AddVisual serves both the board tire and
 * the bare visual. RewardTireTemplate takes that same container, so it has to be made first.
 */
#include "content/workshop/board_tires.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "content/kit/palette.h"
#include "content/layers.h"
#include "content/tires/tire_models.h"
#include "content/workshop/workshop_layout.h"
#include "engine/core/app_local.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/merge/board/tire.h"
#include "game/merge/rewards/reward_tire.h"

namespace content::workshop {

using namespace engine;
using namespace Kelvro::Merge;
using kit::Axis;
using kit::Model;
using Look = ParticleSettings::Look;

namespace {

// A lazily filled cache held through AppLocal. A null slot means that the tier's mesh has not been
// built yet.
struct LyingTires {
  std::array<MeshPtr, kTireTierCount> meshes;
};

/// A tire lies on its -x side, whose faces would be a fifth of its triangles.
MeshPtr WithoutUnderside(const Mesh& tire) {
  // A normal within about 37 degrees of -x has an x below -0.8, so its triangle is dropped. The
  // chamfers and treads that lean further away stay.
  std::vector<uint32_t> indices;
  // The corners of a flat-shaded triangle share their normal, so they stay or go together.
  std::ranges::copy_if(tire.Indices(), std::back_inserter(indices),
                       [&](uint32_t index) { return tire.Vertices()[index].normal.x > -0.8f; });
  // The vertices are copied whole, unused ones included, because the remaining indices still count
  // from the start of the old list.
  return std::make_shared<const Mesh>(tire.Vertices(), std::move(indices));
}

// Takes a tier from 1 to kTireTierCount; `at` throws for anything outside that range, 0 included.
MeshPtr LyingTireMesh(int tier) {
  // This must be a reference, since the assignment below fills the cache slot through it.
  MeshPtr& mesh = AppLocal<LyingTires>().meshes.at(tier - 1);
  if (!mesh) mesh = WithoutUnderside(*TireMesh(tier - 1));
  return mesh;
}

// The tier belongs in the cache key because its colour is baked into the mesh; with a shared key,
// the first badge built would serve all tiers. The profile stays at height 0, which makes the
// lathe a flat disc.
MeshPtr BadgeMesh(int tier) {
  return kit::CachedMesh(fmt::format("workshop/badge/{}", tier), [tier] {
    const kit::Shape flat{.axis = Axis::MinusZ, .sides = 12, .glow = 1};
    return Model().Lathe({{0.44f, 0}, {0.37f, 0, TireColor(tier - 1)}, {0, 0}}, kWhite, flat);
  });
}

// Builds the look directly under `node` and returns the component that holds the tier label. The
// label gets its style here but no text.
Ref<TireVisual> AddVisual(Ref<Node> node, int tier) {
  // A plain ten-sided cylinder stands in for the detailed tire when shadows are cast. It lies
  // along x, like the tire mesh before its turn, and its key has no tier because one shape does
  // for all of them.
  const MeshPtr drum = kit::CachedMesh("workshop/tire shadow", [] {
    return Model().Cylinder(0.97f, 0.7f, kWhite, {.axis = Axis::X, .sides = 10});
  });
  CastShadow(
      AddIndoorMesh(node, "Model", LyingTireMesh(tier), {.turn = {0, 0, 90}, .scale = Vec3(0.94f)}),
      drum, kBoardTop);
  // The badge is pitched by the camera's angle, so that it faces the viewer although the tire lies
  // flat.
  const Ref<Node> badge = AddIndoorMesh(node, "Badge", BadgeMesh(tier),
                                        {.at = {0.66f, 0.6f, -1.1f}, .turn = {kCameraPitch, 0, 0}});
  const auto visual = node->Add<TireVisual>();
  // The label sits 0.05 in front of the disc so that the two don't fight for the same depth. Two
  // digits need more width, so tier 9 gets a height of 0.58 and tier 10 gets 0.47.
  visual->textTier = badge->AddChild("Tier", {0, 0, -0.05f})
                         ->Add<WorldLabel>(WorldLabel::Style{.height = tier < 10 ? 0.58f : 0.47f,
                                                             .outlineColor = palette::kInk});
  return visual;
}

// The layer, collider and Tire go on the node itself and the look on a child, which can therefore
// be lifted or tilted without moving the collider.
void BuildTire(Ref<Node> node, int tier) {
  node->layer = layer::kBoardTire;
  // Slightly smaller than a cell, which leaves a gap of 0.1 in x and 0.3 in z between the
  // colliders of neighbouring spots.
  node->Add<BoxCollider>(Vec3(kCell.x - 0.1f, 0.5f, kCell.y - 0.3f))->SetTrigger(true);
  const auto tire = node->Add<Tire>();
  tire->visual = AddVisual(node->AddChild("Visual"), tier);
  // High enough to pass over its neighbours, and tilted toward the camera.
  tire->liftHeight = 1.35f;
  tire->liftTiltAxis = -kRight;
}

/// A rosette in the tier's colour.
SpritePtr Rosette(int tier) {
  // The outline is centred on the origin, so 64 moves it to the middle of the 128 pixel image. A
  // tip at radius 59 plus half the stroke of 7 ends 62.5 from the centre, just inside the edge.
  std::string points;
  for (const Vec2& point : kit::StarOutline(12, 50, 59)) {
    points += fmt::format("{:.1f},{:.1f} ", 64 + point.x, 64 + point.y);
  }
  // The SVG wants two hex digits per channel, hence bytes and the zero padding: a channel of 5
  // must be written as 05, or the colour would have too few digits.
  const Color32 color = ToColor32(TireColor(tier - 1));
  return Sprite::FromSvg(fmt::format(
      R"(<svg width="128" height="128" viewBox="0 0 128 128">)"
      R"(<polygon points="{}" fill="#{:02x}{:02x}{:02x}" stroke="#1d2353" stroke-width="7" )"
      R"(stroke-linejoin="round"/><circle cx="64" cy="64" r="38" fill="none" stroke="#fff" )"
      R"(stroke-width="5"/><path d="M64 38 87 64H74V88H54V64H41Z" fill="#fff"/></svg>)",
      points, color.r, color.g, color.b));
}

// The lambdas capture the tier by value because they outlive this call. The two icons, unlike the
// nodes, are made right here.
TireInfo MakeTireInfo(int tier) {
  return {.tireTemplate = {"BoardTire", [tier](Ref<Node> node) { BuildTire(node, tier); }},
          .visualTemplate = {"TireVisual", [tier](Ref<Node> node) { AddVisual(node, tier); }},
          .iconTire = Sprite::FromTexture(TireIcon(tier - 1)),
          .iconTireLevel = Rosette(tier)};
}

// Size over a particle's life: it swells from 0.4 to full in the first fifth, then shrinks to
// nothing, so that particles don't vanish abruptly.
Curve Pop() { return Curve::Polyline({{0, 0.4f}, {0.2f, 1}, {0.6f, 0.8f}, {1, 0}}); }

void BuildMergePuff(Ref<Node> node) {
  node->AddChild("Smoke")->Add<ParticleSystem>(
      ParticleSettings{.burst = 20,
                       .spread = 95,
                       .radius = 0.7f,
                       .lifetime = {0.35f, 0.6f},
                       .speed = {4, 8},
                       .size = {0.8f, 1.4f},
                       .drag = 6,
                       .colors = {kWhite, Rgb(0xe6f0ff), Rgb(0xfff3d6)},
                       .sizeOverLife = Pop()});
  // The stars are thrown faster than the smoke, fall under gravity and live up to 0.85 s against
  // its 0.6 s, so they are the last thing seen.
  node->AddChild("Stars", {0, 1, 0})
      ->Add<ParticleSystem>(
          ParticleSettings{.burst = 14,
                           .spread = 75,
                           .lifetime = {0.5f, 0.85f},
                           .speed = {7, 13},
                           .size = {0.45f, 0.85f},
                           .spin = {-360, 360},
                           .gravity = {0, -14, 0},
                           .drag = 2.5f,
                           .colors = {palette::kYellow, palette::kOrange, palette::kPink},
                           .sizeOverLife = Pop(),
                           .look = Look::Star});
  // A single ring that stays in place and grows: from 5.5 * 0.25 = 1.375 at birth to 4.4 after
  // 0.14 s and 5.5 at the end, fading as it goes.
  node->AddChild("Shockwave", {0, 1.6f, -1.1f})
      ->Add<ParticleSystem>(
          ParticleSettings{.burst = 1,
                           .lifetime = {0.35f},
                           .speed = {0},
                           .size = {5.5f},
                           .colors = {palette::kYellow},
                           .sizeOverLife = Curve::Polyline({{0, 0.25f}, {0.4f, 0.8f}, {1, 1}}),
                           .alphaOverLife = Curve::Linear(0.3f, 1, 1, 0),
                           .look = Look::Ring});
}

}  // namespace

// The keys run from 1 to maxTier inclusive. The container is filled while still mutable, then
// returned as a pointer to const, so its users share it read-only.
TireTiers MakeTireTiers() {
  const auto tiers = std::make_shared<D_TemplateContainer>();
  tiers->maxTier = kTireTierCount;
  for (int tier = 1; tier <= kTireTierCount; ++tier) {
    tiers->dictTemplateBasedOnLevel[tier] = MakeTireInfo(tier);
  }
  return tiers;
}

// The lambda copies the shared pointer, which keeps the container alive for as long as the
// template exists. "Holder" is left empty here.
TemplateOf<RewardTire> RewardTireTemplate(const TireTiers& tiers) {
  return {"RewardTire", [tiers](Ref<Node> node) {
            const auto offer = node->Add<RewardTire>();
            offer->templateContainer = tiers;
            offer->visualHolder = node->AddChild("Holder");
            const MeshPtr halo = kit::CachedMesh("workshop/halo", [] {
              return Model().Flat(kit::StarOutline(12, 1.05f, 1.28f), palette::kYellow,
                                  {.glow = 1});
            });
            // Subtracting kTireHeight assumes that the reward's node stands that far above the
            // ground; the halo then lies 0.05 above the board's top.
            AddIndoorMesh(node, "Halo", halo, {.at = {0, kBoardTop + 0.05f - kTireHeight, 0}});
            // At 9 a second, living 0.6 to 0.9 s, about seven sparkles are visible at once, in a
            // band around the tire rather than over it.
            node->AddChild("Sparkles")
                ->Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                       .rate = 9,
                                                       .radius = 1.15f,
                                                       .innerRadius = 0.8f,
                                                       .lifetime = {0.6f, 0.9f},
                                                       .speed = {1, 2.2f},
                                                       .size = {0.3f, 0.5f},
                                                       .spin = {-180, 180},
                                                       .colors = {kWhite, palette::kYellow},
                                                       .sizeOverLife = Pop(),
                                                       .look = Look::Star});
          }};
}

Template MergePuffTemplate() { return {"MergePuff", BuildMergePuff}; }

}  // namespace content::workshop
