/*
 * Builds the two road obstacles that start as one mesh and fall apart when hit, the barrier and
 * the concrete block. Each is described by a constant RoadBlock, which holds its size, its sound
 * and the functions that model it whole, as a shadow and in pieces. One shared template turns such
 * a design into a node with a trigger and the whole mesh, and leaves a callback that makes the
 * pieces later. Meshes are cached by name, so the modelling functions must give the same result
 * each time they run.
 */
#include "content/layers.h"
#include "content/obstacles/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "game/foundation/audio/sound_type.h"

namespace content {

using namespace engine;

namespace {

using kit::Axis;
using kit::Model;

constexpr Color kStripeRed = Rgb(0xf5403a);
constexpr Color kStripeWhite = Rgb(0xfffaf0);
constexpr Color kPost = Rgb(0xff9224);
constexpr Color kLamp = Rgb(0xffd23a);
constexpr Color kDark = Rgb(0x333a52);
constexpr Color kConcrete = Rgb(0xc3c8d4);
constexpr Color kHazard = Rgb(0xffc61f);

constexpr float kBarrierHeight = 1.9f;
constexpr float kPlankHeights[] = {0.65f, 1.3f};
constexpr float kFragmentSpin = 16;

// One piece, modelled around its own middle, with the place of that middle relative to the
// obstacle's origin on the ground.
struct Fragment {
  Model model;
  Vec3 at;
};

/// An obstacle that is a single mesh until it breaks.
struct RoadBlock {
  const char* name;
  TypeObstacle kind;
  Vec3 size;
  // Plain function pointers, which a constexpr design can hold; a lambda without captures converts
  // to one as well.
  Model (*intact)();
  Model (*shadow)();
  std::vector<Fragment> (*fragments)();
  std::array<Color, 3> chipColors;
  Quorvane::SoundType sound;
};

/// Slanted stripes on both sides of a slab `depth` thick.
Model Stripes(Vec2 size, float depth, int count, Color color) {
  Model side;
  // Each stripe has a cell two widths long. A plank of 2.6 with 4 stripes gives a width of 0.325
  // and cells of 0.65.
  const float width = size.x / static_cast<float>(2 * count);
  const float y = size.y / 2;
  for (int i = 0; i < count; ++i) {
    // The slant leans over by 0.7 of a width, so a stripe covers 1.7 of the 2 widths in its cell.
    // Starting 0.15 in leaves equal margins: on the 2.6 plank the stripes run from -1.25 to 1.25.
    const float x = width * static_cast<float>(2 * i) - size.x / 2 + width * 0.15f;
    // Lifted 0.02 off the slab, since faces in the same plane would flicker.
    side.Flat({{x, -y}, {x + width, -y}, {x + width * 1.7f, y}, {x + width * 0.7f, y}}, color,
              {.at = {0, 0, depth / 2 + 0.02f}, .axis = Axis::Z, .glow = 0.35f});
  }
  return Model().AddAround(side, 2);
}

Model Plank(float length, int stripes) {
  constexpr float kHeight = 0.44f;
  constexpr float kDepth = 0.22f;
  return Model()
      .Box({length, kHeight, kDepth}, kStripeWhite, {.glow = 0.35f})
      .Add(Stripes({length, kHeight}, kDepth, stripes, kStripeRed));
}

// Modelled around the middle of its 1.6 tall box, so placing it at a height of 0.8 puts its foot
// on the ground.
Model Post() {
  return Model()
      .Box({0.2f, 1.6f, 0.16f}, kPost, {.bottom = false})
      .TaperedBox({0.36f, 0.2f, 1}, {.size = {0.3f, 0.6f}}, kDark, {.at = {0, -0.7f, 0}})
      .Lathe({{0, -0.24f}, {0.24f, 0}, {0, 0.24f}}, kLamp,
             {.at = {0, 0.95f, 0}, .sides = 4, .glow = 0.9f});
}

/// A barrier whose planks come in `pieces` lengths.
std::vector<Fragment> BarrierPieces(int pieces) {
  std::vector<Fragment> all = {{Post(), {-1, 0.8f, 0}}, {Post(), {1, 0.8f, 0}}};
  // With 2 pieces each length is 1.3, centred at -0.65 and 0.65; with 1 piece it is the full 2.6,
  // centred at 0.
  const float length = kBarrierWidth / static_cast<float>(pieces);
  for (const float y : kPlankHeights) {
    for (int i = 0; i < pieces; ++i) {
      const float x = (static_cast<float>(i) + 0.5f) * length - kBarrierWidth / 2;
      // The stripes are shared out among the pieces: one plank has 4, two halves have 2 each. The
      // division drops remainders, so the number of pieces should divide 4.
      all.push_back({Plank(length, 4 / pieces), {x, y, 0}});
    }
  }
  return all;
}

Model Barrier() {
  Model barrier;
  // The whole barrier is put together from the same parts as the broken one, with unbroken planks,
  // so the pieces appear where the barrier stood.
  for (const Fragment& piece : BarrierPieces(1)) barrier.Add(piece.model, {.at = piece.at});
  return barrier;
}

// Flat rectangles stand in for the planks and posts, which keeps the shadow mesh much simpler than
// the visible one.
Model BarrierShadow() {
  Model side;
  for (const float y : kPlankHeights) {
    side.Quad({kBarrierWidth, 0.44f}, kDark, {.at = {0, y, 0}, .axis = Axis::Z});
  }
  side.AddPair(Model().Quad({0.24f, kBarrierHeight}, kDark,
                            {.at = {1, kBarrierHeight / 2, 0}, .axis = Axis::Z}));
  return Model().AddAround(side, 2);
}

Model BlockShadow() { return Model().Box(kBlockSize, kDark, {.at = {0, kBlockSize.y / 2, 0}}); }

Model Block() {
  // The band is narrower than the block but 0.04 deeper, so it shows 0.02 proud of the front and
  // back and stays hidden at the ends. Its stripes sit 0.02 further out.
  const Vec2 band(kBlockSize.x - 0.3f, 0.42f);
  return Model()
      .BevelledBox(kBlockSize, 0.12f, kConcrete, {.at = {0, kBlockSize.y / 2, 0}, .glow = 0.15f})
      .Box({band, kBlockSize.z + 0.04f}, kHazard, {.at = {0, 0.72f, 0}, .glow = 0.5f})
      .Add(Stripes(band, kBlockSize.z + 0.04f, 3, kDark), {.at = {0, 0.72f, 0}});
}

std::vector<Fragment> BlockChunks() {
  // A fixed seed gives the same chunks on every call, as the cached meshes need: a cached shape
  // would otherwise be paired with the position of another.
  RandomStream random(7);
  std::vector<Fragment> chunks;
  // Three columns and two rows of cells, each 0.6 by 0.65 by 1.3, which makes six chunks.
  const Vec3 size = kBlockSize / Vec3(3, 2, 1);
  for (const float y : {0.5f, 1.5f}) {
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
      const kit::Taper top{{size.x * random.Range(0.5f, 0.9f), size.z * random.Range(0.3f, 0.6f)},
                           random.InsideUnitCircle() * 0.1f};
      const Color color = kConcrete.Shaded(random.Range(0.8f, 1.0f));
      // Each chunk is a little smaller than its cell, so neighbours start with a gap between them.
      chunks.push_back({Model().TaperedBox(size * Vec3(0.95f, 0.95f, 0.7f), top, color),
                        {x * size.x, y * size.y, random.Range(-0.2f, 0.2f)}});
    }
  }
  return chunks;
}

constexpr RoadBlock kBarrier{"Barrier",
                             TypeObstacle::Barrier,
                             {kBarrierWidth, kBarrierHeight, 0.2f},
                             Barrier,
                             BarrierShadow,
                             [] { return BarrierPieces(2); },
                             {kStripeRed, kStripeWhite, kPost},
                             Quorvane::SoundType::Shoot_Hit_Metals};

constexpr RoadBlock kConcreteBlock{"ConcreteBlock",
                                   TypeObstacle::BlockConcrete,
                                   kBlockSize,
                                   Block,
                                   BlockShadow,
                                   BlockChunks,
                                   {kConcrete, kConcrete.Shaded(0.75f), kHazard},
                                   Quorvane::SoundType::Shoot_Wheel_Stone_Bounce};

void BuildFragments(ObstacleBase& obstacle, const RoadBlock& design) {
  Build(obstacle.node, "Fragments", [&](Ref<Node> parent) {
    for (const Fragment& fragment : design.fragments()) {
      // The number of bodies added so far tells the pieces' meshes apart, as in Barrier0 and
      // Barrier1, so each body must be pushed before the next piece is named.
      const MeshPtr mesh = kit::CachedMesh(design.name + std::to_string(obstacle.rbBreak.size()),
                                           [&] { return fragment.model; });
      const Ref<RigidBody> body = AddDebris(parent, "Fragment", mesh, fragment.at);
      // They are all thrown toward the tire, and fan out only if they can pass each other there.
      body->node->layer = layer::kSplinter;
      // Mass and spin are drawn anew for each break, unlike the shapes, so no two breaks tumble
      // alike.
      body->SetMass(Random().Range(0.25f, 0.6f));
      body->SetAngularVelocity(Random().InsideUnitSphere() * kFragmentSpin);
      // The body and its collider are pushed together, so the two lists grow in step.
      obstacle.rbBreak.push_back(body);
      obstacle.MeshColliders.push_back(body->node->Add<MeshCollider>(mesh));
    }
  });
  AddImpactBurst(obstacle, {design.chipColors.begin(), design.chipColors.end()}, 14);
}

template <class Obstacle>
TemplateOf<Obstacle> RoadBlockTemplate(const RoadBlock& design) {
  // The callbacks keep a reference to the design, so it must outlive every obstacle built from it.
  // The constants above do; a local RoadBlock would not.
  return {design.name, [&design](Ref<Node> node) {
            const Ref<Obstacle> obstacle = node->Add<Obstacle>();
            // Centred at half its height, the trigger box reaches from the ground to the top: 0 to
            // 1.9 for the barrier.
            AddTrigger(obstacle, design.kind, design.size, {0, design.size.y / 2, 0});
            obstacle->TransformIconObs = kit::AddMesh(
                node, "Intact", kit::CachedMesh(design.name, design.intact),
                {.shadow = kit::CachedMesh(design.name + std::string("Shadow"), design.shadow),
                 .drawDistance = kObstacleDrawDistance});
            // The pieces and their bodies are made only when this is called, so an obstacle nobody
            // hits never pays for them.
            obstacle->buildFragments = [obstacle, &design] { BuildFragments(*obstacle, design); };
            obstacle->onBroken.Add(obstacle, [&design] { Audio::PlaySound(design.sound); });
          }};
}

}  // namespace

TemplateOf<BarierObstacle> BarrierTemplate() { return RoadBlockTemplate<BarierObstacle>(kBarrier); }

TemplateOf<ObstacleBase> ConcreteBlockTemplate() {
  return RoadBlockTemplate<ObstacleBase>(kConcreteBlock);
}

}  // namespace content
