/*
 * Composes a small scene for each campaign level and wraps its photograph in a sprite. `Diorama`
 * sets the camera, light and air from the look of the level, then adds the landscape and the
 * action in front of it. Nothing is random: the level number picks the plots, cars and tire, so a
 * level gives the same view each time.
 */
#include "content/maps/map_picture.h"

#include <array>

#include "content/levels/levels.h"
#include "content/obstacles/car_design.h"
#include "content/tires/tire_models.h"
#include "content/worlds/panorama.h"
#include "content/worlds/site.h"
#include "content/worlds/world_meshes.h"
#include "engine/render/still_life.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

using namespace engine;
using worlds::Site;
using worlds::WorldMeshes;

constexpr int kStrips = 5;
/// Pixels per canvas unit; a finer picture would hold up the frame in which its card appears.
constexpr float kFinestScale = 0.75f;

// Adds two items at one placement: the body with its shadow, and the lit parts, which have a
// material of their own and cast none.
void AddStrip(StillLife& scene, const WorldMeshes& meshes, const WorldMeshes::Strip& strip,
              const Mat4& placement) {
  scene.items.push_back({.mesh = strip.body, .placement = placement, .shadow = strip.shadow});
  scene.items.push_back({strip.light, placement, meshes.lightMaterial});
}

void AddLandscape(StillLife& scene, const WorldMeshes& meshes, int level) {
  // Walks through the lists of meshes by steps of 5 from a start that differs by level. Level 1
  // starts at 7, so its first two plots are numbers 12 and 17, each wrapped to the length of the
  // list.
  auto turn = size_t(level) * 7;
  for (int strip = 0; strip < kStrips; ++strip) {
    const Vec3 at(0, 0, Site::kLength * float(strip));
    if (strip % 2 == 0) scene.items.push_back({meshes.road, Compose(at)});
    for (const float side : {-1.0f, 1.0f}) {
      // The left side uses the same meshes as the right, mirrored by a scale of -1 in x.
      const Mat4 placement = Compose(at, kIdentity, {side, 1, 1});
      turn += 5;
      AddStrip(scene, meshes, meshes.plots[turn % meshes.plots.size()], placement);
      // Verges stand only along the two nearest strips and outskirts only along the two farthest;
      // the middle one has plots alone.
      if (strip < 2) AddStrip(scene, meshes, meshes.verges[turn % meshes.verges.size()], placement);
      if (strip > 2) {
        AddStrip(scene, meshes, meshes.outskirts[turn % meshes.outskirts.size()], placement);
      }
    }
  }
}

/// A tire of about the level's tier bounds toward two cars.
void AddAction(StillLife& scene, int level, float side) {
  // Counts the shapes by the last one, so `Convertible` must stay at the end of the enum.
  constexpr int kCarShapes = int(CarShape::Convertible) + 1;
  constexpr std::array kPaints{0xe8453c, 0x2f9bff, 0xffcd2b, 0xa05cf7, 0xff9224};
  const auto addCar = [&](int number, Vec3 at, float heading) {
    const CarDesign car(CarShape(number % kCarShapes), Rgb(kPaints[number % kPaints.size()]));
    const MeshPtr mesh = car.Intact().Build();
    scene.items.push_back(
        {.mesh = mesh, .placement = Compose(at, Euler(0, heading, 0)), .shadow = mesh});
  };
  // The nearer car stands across the road from the tire and the farther one on its side. Numbers 3
  // apart never share one of the five paints.
  addCar(level, {-2.6f * side, 0, 15}, 180 - 38 * side);
  addCar(level + 3, {3.6f * side, 0, 25}, 180 + 20 * side);

  // Multiplied before the division, as the integer quotient of level and count would be 0
  // throughout. Level 0 gives the first tier, level 10 the one halfway up.
  const int tier = level * kTireTierCount / kCampaignLevelCount;
  scene.items.push_back(
      {.mesh = TireMesh(tier),
       .placement = Compose({1.9f * side, 2.6f, 9}, Euler(20, -52 * side, 12 * side), Vec3(1.45f)),
       .material = TireMaterial(tier),
       .shadow = TireMesh(tier)});
}

StillLife Diorama(int level) {
  const WorldLook& look = LookOfLevel(level);
  const WorldMeshes meshes = WorldMeshes::Make(level);
  // The tire keeps to the side of the road that leaves the sun or moon in view.
  const float side = look.orb.at.x < 0 ? 1 : -1;

  StillLife scene{.eye = {0.5f * side + 0.7f, 3.2f, -1},
                  .lookAt = {1.2f, 3.6f, 20},
                  .fieldOfView = 40,
                  .light = look.sun * look.sunIntensity};
  scene.outdoors = {.air = {.sky = std::make_shared<Material>(Material{
                                .color = look.skyTint, .texture = worlds::SkyTexture(look)}),
                            .backdrop = meshes.backdrop,
                            .fogColor = look.fog,
                            .fogStart = 50,
                            .fogEnd = Site::kLength * (kStrips + 1),
                            .ambientSky = look.ambient,
                            .ambientGround = look.AmbientFromGround()},
                    .shadowStrength = look.shadowStrength};
  AddLandscape(scene, meshes, level);
  AddAction(scene, level, side);
  return scene;
}

}  // namespace

SpritePtr MapPicture(int level) {
  // At the upper limit of 0.75 the picture is 669 by 301 pixels, at the lower one of 0.5 it is 446
  // by 201. The scale is read now, but the diorama is made later, so the lambda keeps its own copy
  // of the level.
  const IVec2 pixels(kMapPictureSize * Clamp(Canvas::ScaleFactor(), 0.5f, kFinestScale));
  return Sprite::FromTexture(Photograph(pixels, [level] { return Diorama(level); }));
}

}  // namespace content
