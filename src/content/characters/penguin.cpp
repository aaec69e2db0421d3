/*
 * Builds the penguin from code: meshes for body and flippers, two swinging clips and a walker that
 * wanders about its place. `AddPenguin` only enlists a place; the crowd calls the builder when the
 * tire comes near, and that is when the world is known. The clips find their nodes by name, so the
 * names in `Clips` and in `BuildPenguin` have to agree.
 */
#include "content/characters/characters.h"
#include "content/characters/crowd.h"
#include "content/characters/swing.h"
#include "content/kit/shapes.h"
#include "engine/core/app_local.h"
#include "game/run/characters/penguin_random_walker.h"

namespace content {

using namespace engine;
using kit::Axis;
using kit::Model;

namespace {

constexpr Color kCoat = Rgb(0x2a3358);
constexpr Color kBeak = Rgb(0xff9a1f);
constexpr Color kScarf = Rgb(0xf0403c);

Model Body() {
  // The pupil lies 0.01 in front of the white, since two discs in one plane would flicker.
  const Model eye = Model()
                        .Disc(0.11f, kWhite, {.axis = Axis::Z, .sides = 6, .glow = 1})
                        .Disc(0.06f, kCoat, {.at = {0, 0, 0.01f}, .axis = Axis::Z, .sides = 5});
  const Model foot =
      Model().TaperedBox({0.3f, 0.1f, 0.5f}, {.size = {0.16f, 0.25f}}, kBeak, {.bottom = false});
  // The profile runs from the feet up as radius and height, closing at radius 0. The scarf is no
  // shape of its own: the point at height 0.95 brings its colour and the one at 1.08 goes back to
  // the coat.
  return Model()
      .Lathe({{0.36f, 0.06f},
              {0.58f, 0.45f},
              {0.44f, 0.95f, kScarf},
              {0.45f, 1.08f, kCoat},
              {0.38f, 1.45f},
              {0, 1.64f}},
             kCoat, {.glow = 0.2f})
      .Dome(0.37f, kWhite,
            {.at = {0, 0.52f, 0.44f},
             .turn = {-6, 0, 0},
             .scale = {0.95f, 1.1f, 0.6f},
             .axis = Axis::Z,
             .glow = 0.6f,
             .bottom = false})
      .Cone(0.13f, 0.3f, kBeak,
            {.at = {0, 1.18f, 0.52f}, .axis = Axis::Z, .sides = 4, .glow = 0.5f, .bottom = false})
      .AddPair(eye, {.at = {0.16f, 1.33f, 0.39f}, .turn = {-10, 12, 0}})
      .AddPair(foot, {.at = {0.22f, 0.05f, 0.3f}, .turn = {0, 18, 0}, .glow = 0.4f});
}

Model Flipper() {
  // The box is 0.62 long and centred 0.31 below the origin, which puts the shoulder at the origin,
  // so turning the node swings the flipper from there.
  return Model().TaperedBox({0.12f, 0.62f, 0.34f}, {.size = {0.05f, 0.12f}}, kCoat,
                            {.at = {0, -0.31f, 0}, .axis = Axis::MinusY, .glow = 0.2f});
}

struct Clips {
  ClipPtr idle = Swing(0.45f, {{"Body", {}, {-5, 0, 0}, {0, 0.08f, 0}},
                               {"FlipperL", {0, 0, -25}, {0, 0, -80}},
                               {"FlipperR", {0, 0, 25}, {0, 0, 80}}});
  // The flippers do not mirror each other here as they do in `idle`: the left goes from 60 to 30
  // degrees out while the right goes from 30 to 60, in time with the body's sway.
  ClipPtr walk = Swing(0.5f, {{"Body", {5, -12, -14}, {5, 12, 14}},
                              {"FlipperL", {0, 0, -60}, {0, 0, -30}},
                              {"FlipperR", {0, 0, 30}, {0, 0, 60}}});
};

void BuildPenguin(Ref<Node> node) {
  const Ref<Node> body = kit::AddMesh(node, "Body", kit::CachedMesh("Penguin", Body),
                                      {.drawDistance = kCharacterDrawDistance});
  // The flippers are children of the body, so they follow its sway and add their own turn to it.
  for (const auto& [name, x] : {std::pair("FlipperL", -0.42f), std::pair("FlipperR", 0.42f)}) {
    kit::AddMesh(body, name, kit::CachedMesh("PenguinFlipper", Flipper),
                 {.at = {x, 0.93f, 0}, .drawDistance = kCharacterDrawDistance});
  }

  const auto walker = node->Add<PenguinRandomWalker>();
  walker->areaSize = {2, 6};
  walker->idleDurationRange = {0.3f, 1.6f};
  walker->animator = node->Add<Animator>();
  const Clips& clips = AppLocal<Clips>();
  // The states are keyed by the walker's own names, so the two cannot drift apart. The clips are
  // shared through `AppLocal`, not made for each penguin.
  walker->animator->states = {{walker->idleStateName, clips.idle},
                              {walker->walkStateName, clips.walk}};
}

}  // namespace

Ref<Node> AddPenguin(Ref<Node> parent) {
  const Ref<Node> place = parent->AddChild("Penguin");
  Crowd::Enlist(place, [](Ref<Node> node, World world) {
    // In other worlds the node stays empty. It is returned all the same, as the crowd measures the
    // distance by it.
    if (world == World::Snow) BuildPenguin(node);
    return node;
  });
  return place;
}

}  // namespace content
