/*
 * Builds the finish: a chequered wall of cubes between two towers, with a banner above and a
 * target in front. BuildGoalWall adds the trigger and the scenery, then twelve columns, and
 * finally lets DestinationObs collect what was built. A column exists twice, as one combined mesh
 * for the standing wall and as loose rigid bodies under an inactive node for the collapse. Meshes
 * are cached by name, so equal pieces share them.
 */
#include "content/obstacles/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_label.h"
#include "game/run/obstacles/destination_obs.h"

namespace content {

using namespace engine;

namespace {

using kit::Axis;
using kit::Model;

constexpr Color kLight = Rgb(0xfffaf0);
constexpr Color kDark = Rgb(0x303a78);
constexpr Color kRed = Rgb(0xf5403a);
constexpr Color kGold = Rgb(0xffcd2b);

constexpr float kCube = 1.2f;
constexpr int kColumns = 12;
constexpr int kRows = 6;
constexpr float kAskew = 30;  ///< Degrees.
constexpr float kWidth = kCube * kColumns;
constexpr float kHeight = kCube * kRows;
constexpr Vec3 kBanner{kWidth + 3.6f, 2.6f, 1};
// The banner hangs 0.5 above the cubes: 7.2 + 0.5 + 1.3 puts its middle at 9.
constexpr float kBannerY = kHeight + 0.5f + kBanner.y / 2;
/// Far beyond any aim and any bounce.
constexpr Vec3 kTriggerSize{400, 2000, 0.2f};

Model Cube(bool light) { return Model().Box(Vec3(kCube), light ? kLight : kDark, {.glow = 0.25f}); }

ParticleSettings Confetti() {
  return {.duration = 0,
          .burst = 12,
          .spread = 50,
          .lifetime = {1.6f, 2.8f},
          .speed = {8, 20},
          .size = {0.25f, 0.4f},
          .spin = {200, 600},
          .gravity = {0, -7, 0},
          .drag = 1.6f,
          .colors = {kRed, kGold, Rgb(0x2f9bff), Rgb(0x55cf2e), Rgb(0xff5fa8)},
          .sizeOverLife = {{0, 1}, {0.8f, 1}, {1, 0}},
          .look = ParticleSettings::Look::Solid,
          .mesh = kit::CachedMesh("Confetti", [] {
            return Model().Box({1, 0.6f, 0.05f}, kWhite, {.glow = 0.7f});
          })};
}

ParticleSettings BannerShreds() {
  // Starts from the confetti and keeps its mesh, gravity and drag; the shreds are fewer, larger,
  // slower and shorter-lived, in the colours of the banner.
  ParticleSettings shreds = Confetti();
  shreds.burst = 3;
  shreds.radius = 0.8f;
  shreds.speed = {3, 9};
  shreds.size = {0.8f, 1.5f};
  shreds.lifetime = {0.6f, 1};
  shreds.colors = {kRed, kRed, kGold};
  return shreds;
}

/// Each column is a group. Only the first batch of groups is thrown, so rows would leave the top of
/// the wall to drop in front of the camera.
void BuildColumn(Ref<Node> wall, int column) {
  // Columns are centred around x = 0: column 0 stands at 0.6 - 7.2 = -6.6 and column 11 at 6.6.
  const Ref<Node> node =
      wall->AddChild("Column", {(float(column) + 0.5f) * kCube - kWidth / 2, 0, 0});
  const Ref<DestinationPiece> group = node->Add<DestinationPiece>();
  group->forceSpeed = 3;
  group->randomForceOffset = 4;
  group->brokenPieceRoot = node->AddChild("Pieces");
  // Switched off before anything is added below it, so the loose cubes stay out of sight and out
  // of the physics while the wall stands.
  group->brokenPieceRoot->SetActive(false);
  group->brokenPieceRoot->AddChild("Confetti", {0, 2, 0})->Add<ParticleSystem>(Confetti());
  group->brokenPieceRoot->AddChild("Shreds", {0, kBannerY, 0})->Add<ParticleSystem>(BannerShreds());

  const auto rubber = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.bounciness = 0.6f});
  // Seeding with the column number gives a column the same tilts whenever the wall is built.
  RandomStream random(column);
  Model combined;
  for (int row = 0; row < kRows; ++row) {
    // Neighbours differ in both directions, which makes the chequered pattern.
    const bool light = (column + row) % 2 == 0;
    const Vec3 at(0, (float(row) + 0.5f) * kCube, 0);
    const MeshPtr mesh =
        kit::CachedMesh(light ? "LightCube" : "DarkCube", [light] { return Cube(light); });
    // Loose, the cubes are staggered and askew, so the wall collapses even if nothing is thrown.
    const Vec3 jolt(0, 0, ((column / 2 + row) % 2 == 0 ? 0.55f : -0.55f) * kCube);
    // Cubes above each other are shifted to opposite sides by 0.66, so they lie 1.32 apart in
    // depth. That is more than their size of 1.2, and before tilting none rests on the one below.
    const Ref<Node> cube = AddDebris(group->brokenPieceRoot, "Cube", mesh, at + jolt)->node;
    // The bottom row is not tilted, so it lies flat on the ground instead of cutting into it.
    cube->SetLocalRotation(Euler(random.InsideUnitSphere() * (row > 0 ? kAskew : 0)));
    cube->Add<BoxCollider>(Vec3(kCube))->SetMaterial(rubber);
    combined.Add(Cube(light), {.at = at});
  }
  // The combined mesh is centred on its column and the pattern repeats every second column, so two
  // meshes serve all twelve. The key must tell even from odd, or neighbours would show the same
  // colours side by side.
  const std::string key = column % 2 == 0 ? "EvenWallColumn" : "OddWallColumn";
  group->meshCombine =
      kit::AddMesh(node, "Combined", kit::CachedMesh(key, [&] { return combined; }));
}

Model Target() {
  Model face;
  constexpr float kRingWidth = 0.6f;
  // Four rings of 0.6 make a target with a radius of 2.4, a little in front of the cubes.
  for (float radius = 0; const Color color : {kGold, kRed, kLight, kRed}) {
    face.Ring(
        radius, radius + kRingWidth, color,
        {.at = {0, kHeight / 2, kCube / 2 + 0.1f}, .axis = Axis::Z, .sides = 20, .glow = 0.5f});
    radius += kRingWidth;
  }
  return Model().AddAround(face, 2);
}

Model Towers() {
  constexpr float kTowerX = kWidth / 2 + 0.85f;
  constexpr float kTop = kBannerY + kBanner.y / 2;
  Model tower;
  // The tower ends 0.1 below the top of the banner, which is also wider and deeper, so its upper
  // end is hidden inside.
  tower.Box({1.5f, kTop - 0.1f, 0.9f}, kRed, {.at = {0, (kTop - 0.1f) / 2, 0}, .bottom = false})
      .TaperedBox({1.7f, 1, 2.4f}, {.size = {1.6f, 1.5f}}, kGold, {.at = {0, 0.5f, 0}})
      .Beam({0, kBannerY, 0}, {0, kTop + 3, 0}, 0.16f, kLight)
      .Extrude({{0, 0}, {2.2f, 0.65f}, {0, 1.3f}}, 0.06f, kGold,
               {.at = {0, kTop + 1.7f, 0}, .axis = Axis::Z, .glow = 0.4f});
  for (const float y : {2.6f, 4.4f, 6.2f}) {
    tower.Box({1.56f, 0.6f, 0.96f}, kLight, {.at = {0, y, 0}, .glow = 0.25f});
  }
  return Model().AddPair(tower, {.at = {kTowerX, 0, 0}});
}

Model Banner() {
  return Model()
      .BevelledBox(kBanner, 0.25f, kGold, {.at = {0, kBannerY, 0}, .glow = 0.4f})
      .Box(kBanner + Vec3(-0.8f, -0.7f, 0.1f), kRed, {.at = {0, kBannerY, 0}, .glow = 0.5f});
}

void AddLettering(Ref<Node> wall, float yaw) {
  const Ref<Node> node = wall->AddChild("Lettering");
  const Quat turn = Euler(0, yaw, 0);
  // The offset is turned along with the text, so a yaw of 180 puts it on the other side of the
  // banner, facing away. At 0.65 from the middle it clears the red panel, which ends at 0.55.
  node->SetLocalPose(turn * Vec3(0, kBannerY, -kBanner.z / 2 - 0.15f), turn);
  node->Add<WorldLabel>(WorldLabel::Style{.height = 2, .outlineColor = kDark}, "FINISH");
}

void BuildGoalWall(Ref<Node> node) {
  const Ref<DestinationObs> wall = node->Add<DestinationObs>();
  AddTrigger(wall, TypeObstacle::Destination, kTriggerSize, {});
  kit::AddMesh(node, "Towers", kit::CachedMesh("WallTowers", Towers));
  // The banner goes with the wall, or the camera that chases the tire would fly through it.
  wall->objWall = kit::AddMesh(node, "Banner", kit::CachedMesh("WallBanner", Banner));
  // Target and lettering are children of the banner, so they disappear together with it, while the
  // towers stay.
  kit::AddMesh(wall->objWall, "Target", kit::CachedMesh("WallTarget", Target),
               {.castsShadow = false});
  AddLettering(wall->objWall, 0);
  AddLettering(wall->objWall, 180);
  for (int column = 0; column < kColumns; ++column) BuildColumn(node, column);
  wall->groupsPerFrame = 8;
  // These two calls come last because they need the columns and their bodies in place.
  wall->GetAllPieceBodiesAuto();
  wall->CreateOrAssignAllCenters();
}

}  // namespace

TemplateOf<DestinationObs> GoalWallTemplate() { return {"GoalWall", BuildGoalWall}; }

}  // namespace content
