/*
 * Models the launcher's tower, carriage and rotor and the two aiming aids from simple solids, with
 * a cached builder for each mesh. The tower is measured up from the ground, while the carriage and
 * rotor are measured from the middle of the tire, so kTowerTop is what makes the two fit together.
 * Small helpers build the parts that repeat, and the tower's sides are built on the right and
 * mirrored. Much of the tower is centred on z = -0.6, midway between the rails.
 */
#include "content/launcher/launcher_models.h"

#include "content/kit/paints.h"
#include "content/kit/shapes.h"
#include "game/run/launcher/enginess_wheel.h"

namespace content {

using namespace engine;
using namespace paint;
using kit::Axis;
using kit::Model;

namespace {

constexpr Color kPaint = Rgb(0x2f86f0);
constexpr Color kDeck = Rgb(0x55618c);

constexpr float kRailZ[] = {-1.9f, 0.7f};
constexpr float kTowerTop = EnginessWheel::kHome.y - kDeckDepth - 0.75f;
// Ends inside the deck, which is 0.35 thick, so the legs neither stop short of it nor poke
// through.
constexpr float kLegHeight = kTowerTop - 0.2f;

Model Chevron(Color color, float glow) {
  Model chevron;
  chevron.Flat(
      {{0, 0.5f}, {0.7f, -0.1f}, {0.7f, -0.55f}, {0, 0.05f}, {-0.7f, -0.55f}, {-0.7f, -0.1f}},
      color, {.glow = glow});
  return chevron;
}

Model Deck() {
  return Model().Box({15.4f, 0.35f, 4}, kDark,
                     {.at = {0, kTowerTop - 0.175f, -0.6f}, .top = kDeck});
}

/// Those on the right.
Model Legs() {
  Model legs;
  for (const float z : kRailZ) {
    // With the mirror image this gives legs at -6.9, -2.3, 2.3 and 6.9, evenly 4.6 apart.
    for (const float x : {2.3f, 6.9f}) {
      legs.Box({0.45f, kLegHeight, 0.45f}, kRed, {.at = {x, kLegHeight / 2, z}, .bottom = false});
    }
  }
  return legs;
}

/// Half of the tower; the other half is its mirror image.
Model TowerSide() {
  Model side = Legs();
  for (const float z : kRailZ) {
    // The crossed beams differ slightly in thickness, so that their faces don't coincide and
    // flicker where they meet. The third one meets its mirror image at x = 0.
    side.Beam({2.3f, 0.5f, z}, {6.9f, kTowerTop - 0.4f, z}, 0.18f, kChrome)
        .Beam({6.9f, 0.5f, z}, {2.3f, kTowerTop - 0.4f, z}, 0.17f, kChrome)
        .Beam({2.3f, 0.9f, z}, {0, kTowerTop - 0.4f, z}, 0.18f, kChrome);
  }
  // A buffer at the end of the rails.
  side.BevelledBox({0.4f, 0.6f, 3.6f}, 0.08f, kGold, {.at = {7.45f, kTowerTop + 0.3f, -0.6f}});
  return side;
}

Model Ramp() {
  Model ramp;
  // The upper face starts at the origin, so the carriage can tilt the ramp about that edge without
  // lifting it off the floor.
  ramp.Box({2, 0.2f, 3}, kDark, {.at = {0, -0.1f, 1.5f}})
      .AddPair(Model().BevelledBox({0.22f, 0.42f, 3.1f}, 0.05f, kGold, {.at = {1.1f, 0, 1.5f}}));
  for (const float z : {0.7f, 1.55f, 2.4f}) ramp.Add(Chevron(kWhite, 0.4f), {.at = {0, 0.02f, z}});
  return ramp;
}

}  // namespace

MeshPtr TowerMesh() {
  return kit::CachedMesh("Launcher.Tower", [] {
    Model tower;
    tower.AddPair(TowerSide()).Add(Deck());
    for (const float z : kRailZ) {
      tower.Box({14.6f, 0.16f, 0.2f}, kSteel, {.at = {0, kTowerTop + 0.08f, z}, .bottom = false});
    }
    for (const float z : {-2.7f, 1.5f}) {
      // Flush with the deck's edges at z = -2.6 and 1.4, and a little higher and lower than the
      // deck, so no faces coincide.
      tower.Box({15.4f, 0.4f, 0.2f}, kRed, {.at = {0, kTowerTop - 0.17f, z}});
    }
    return tower;
  });
}

MeshPtr TowerShadowMesh() {
  // Made from the same Legs and Deck as the tower, so the shadow follows their changes. Beams,
  // rails and buffers are left out.
  return kit::CachedMesh("Launcher.TowerShadow", [] { return Legs().MirrorX().Add(Deck()); });
}

// The ball on the post sits at (-2.3, 0, -1.7), the point about which launcher.cpp turns the
// club's poses. Move them together.
MeshPtr CarriageMesh() {
  return kit::CachedMesh("Launcher.Carriage", [] {
    constexpr float kFloor = -kDeckDepth;
    constexpr float kStandHeight = kDeckDepth - 0.65f;
    Model carriage;
    carriage.BevelledBox({4.7f, 0.4f, 3.8f}, 0.1f, kPaint, {.at = {-0.95f, kFloor - 0.2f, -0.6f}})
        .Quad({2, 3.3f}, kDark, {.at = {0, kFloor + 0.02f, -0.45f}})
        .Add(Ramp(), {.at = {0, kFloor, 1.25f}, .turn = {11, 0, 0}});
    for (const float z : kRailZ) {
      for (const float x : {-2.6f, 0.8f}) {
        carriage.Cylinder(0.26f, 0.4f, kGold, {.at = {x, kFloor - 0.36f, z}, .axis = Axis::Z});
      }
    }
    // The dark strip already lies 0.02 above the floor, so the chevrons need 0.04 to stay clear of
    // it.
    for (const float z : {-1.3f, -0.4f, 0.5f}) {
      carriage.Add(Chevron(kGold, 0.2f), {.at = {0, kFloor + 0.04f, z}});
    }
    // The engine's stand, and the club's post with its ball joint.
    carriage
        .TaperedBox({1.7f, kStandHeight, 1.7f}, {.size = {1.3f, 1.1f}}, kSteel,
                    {.at = {-2.1f, kFloor + kStandHeight / 2, 0.1f}, .bottom = false})
        .TaperedCylinder(0.55f, 0.4f, 0.3f, kDark, {.at = {-2.3f, kFloor + 0.15f, -1.7f}})
        .Cylinder(0.2f, kDeckDepth, kChrome, {.at = {-2.3f, kFloor / 2, -1.7f}, .bottom = false})
        .Sphere(0.36f, kGold, {.at = {-2.3f, 0, -1.7f}});
    return carriage;
  });
}

MeshPtr RotorMesh() {
  return kit::CachedMesh("Launcher.Rotor", [] {
    Model rotor;
    // The parts are centred on the x axis, about which the launcher spins this mesh; anything off
    // it would wobble.
    rotor.Cylinder(0.13f, 1.3f, kChrome, {.at = {-0.7f, 0, 0}, .axis = Axis::X})
        .Cylinder(0.52f, 0.16f, kGold, {.at = {-0.98f, 0, 0}, .axis = Axis::X, .sides = 12})
        .AddAround(Model().Box({0.3f, 0.26f, 0.2f}, kDark, {.at = {-0.96f, 0.46f, 0}}), 4, Axis::X);
    return rotor;
  });
}

MeshPtr ChevronMesh() {
  return kit::CachedMesh("Launcher.Chevron", [] {
    return Model().Add(Chevron(kGold, 1), {.scale = {1.15f, 1, 2.4f}});
  });
}

MeshPtr AimLaneMesh() {
  return kit::CachedMesh("Launcher.AimLane", [] {
    constexpr float kLength = 90;
    Model lane;
    // The middle reaches 0.85 to each side, just where the bright edges begin, so the translucent
    // areas don't overlap. Paint then fades both: at z = 45 the middle's alpha is 0.15.
    lane.Quad({1.7f, kLength}, kWhite.WithAlpha(0.3f), {.at = {0, 0, kLength / 2}})
        .AddPair(Model().Quad({0.14f, kLength}, kWhite, {.at = {0.92f, 0, kLength / 2}}))
        .Paint([](Vec3 position, Color color) {
          return color.WithAlpha(color.a * (1 - position.z / kLength));
        });
    return lane;
  });
}

}  // namespace content
