#include "content/worlds/worlds.h"

#include <array>

#include "content/characters/crowd.h"
#include "content/worlds/panorama.h"
#include "content/worlds/site.h"
#include "content/worlds/world_meshes.h"
#include "engine/render/light.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/run/track/data_level_loop.h"

namespace content {

using namespace engine;
using worlds::kTileLength;
using worlds::Site;
using worlds::WorldMeshes;

namespace {

constexpr float kFogStart = 60;
constexpr float kFogEnd = 190;
constexpr float kDetailDistance = 140;
/// Tiles before the start and after the end: enough to reach the fog from the workshop, and from
/// where a tire comes to rest behind the wall.
constexpr int kTilesBefore = 6;
constexpr int kTilesAfter = 9;

/// How far a strip's plots stand back from the road. Around the start they leave room for the
/// workshop, and open ground for the launcher to stand out against.
float SetbackAt(int strip) {
  constexpr std::array<float, 6> kSetbacks{8, 8, 14, 16, 9, 3};
  constexpr int kFirstStrip = -3;
  const int index = strip - kFirstStrip;
  return index >= 0 && index < std::ssize(kSetbacks) ? kSetbacks[index] : 0;
}

void ApplyAir(int level) {
  const WorldLook& look = LookOfLevel(level);
  Atmosphere& air = Atmosphere::Current();
  air.backdrop = WorldMeshes::Of(level).backdrop;
  air.fogStart = kFogStart;
  air.fogEnd = kFogEnd;
  air.ambientSky = look.ambient;
  air.ambientGround = look.AmbientFromGround();
}

/// Goes through all variants in a scrambled order, so that no two neighbours are alike, and starts
/// elsewhere on each side and in each round.
size_t VariantAt(int strip, float side, int level, size_t count) {
  const int fromFirst = strip + 2 * kTilesBefore;
  const auto step = size_t(fromFirst);
  const size_t round = step / count;
  return (step * 5 + (side < 0 ? 3 + round * 2 : round) + size_t(level) * 3) % count;
}

void AddStrip(Ref<Node> tile, const WorldMeshes& meshes, const WorldMeshes::Strip& strip,
              kit::MeshOptions options) {
  options.shadow = strip.shadow;
  kit::AddMesh(tile, "Scenery", strip.body, options);
  if (strip.light) {
    options.material = meshes.lightMaterial;
    kit::AddMesh(tile, "Light", strip.light, options);
  }
}

/// Adds what lies and stands from `strip` site lengths along the track, at a z of its tile.
void AddScenery(Ref<Node> tile, int level, int strip, float localZ) {
  const WorldMeshes& meshes = WorldMeshes::Of(level);
  const auto add = [&](const auto& variants, float side, kit::MeshOptions options) {
    options.at = {options.at.x * side, 0, localZ};
    options.scale.x = side;
    AddStrip(tile, meshes, variants[VariantAt(strip, side, level, variants.size())], options);
  };
  if (strip == 0) AddStrip(tile, meshes, meshes.start, {});
  if (strip > 0) add(meshes.marks, strip % 5 < 2 ? -1 : 1, {.drawDistance = kDetailDistance});
  for (const float side : {-1.0f, 1.0f}) {
    if (strip > 0) add(meshes.verges, side, {.drawDistance = kDetailDistance});
    add(meshes.plots, side, {.at = {SetbackAt(strip), 0, 0}});
    add(meshes.outskirts, side, {.castsShadow = false});
  }
}

/// Adds the tile that starts `index` tile lengths along the track, at a z of its parent.
void AddTile(Ref<Node> parent, int level, int index, float localZ) {
  const WorldMeshes& meshes = WorldMeshes::Of(level);
  const Ref<Node> tile = kit::AddMesh(parent, "Tile", index < 0 ? meshes.yard : meshes.road,
                                      {.at = {0, 0, localZ}, .castsShadow = false});
  AddScenery(tile, level, 2 * index, 0);
  AddScenery(tile, level, 2 * index + 1, Site::kLength);
}

/// Models a loop map's tile once the map has laid it, since what stands on it depends on where.
class LoopTileScenery : public Component {
 public:
  explicit LoopTileScenery(int level) : _level(level) {}

 private:
  void Start() override {
    const int index = RoundToInt(node->LocalPosition().z / kTileLength);
    const bool isLast = node->Parent()->ChildList().back().get() == node.Get();
    if (index == 0) {
      ApplyAir(_level);
      if (const auto crowd = node->GetInParents<Crowd>()) crowd->world = LookOfLevel(_level).world;
    }
    for (int i = index == 0 ? -kTilesBefore : 0; i <= (isLast ? kTilesAfter : 0); ++i) {
      AddTile(node, _level, index + i, kTileLength * float(i));
    }
  }

  int _level;
};

}  // namespace

void DressLevelConfig(Quorvane::LevelConfig& config, int level) {
  const WorldLook& look = LookOfLevel(level);
  config.textureSkybox = worlds::SkyTexture(look);
  config.ColorSkybox = look.skyTint;
  config.FogColor = look.fog;
  config.lightSettingData =
      std::make_shared<Quorvane::LightSettingDataSO>(Quorvane::LightSettingDataSO{
          look.sun, look.sunIntensity, look.shadowStrength,
          look.night ? Quorvane::TimePeriod::Night : Quorvane::TimePeriod::Day});
}

void AddWorld(Ref<Node> parent, int level, float length) {
  ApplyAir(level);
  const Ref<Node> world = parent->AddChild("World");
  const int end = CeilToInt(length / kTileLength) + kTilesAfter;
  for (int i = -kTilesBefore; i < end; ++i) AddTile(world, level, i, kTileLength * float(i));
}

TileMapLoop LoopTile(int level) {
  return {.meshFilterLoop = kit::Model().Box({1, kTileLength, 1}, kWhite).Build(),
          .objMapLoop =
              Template("LoopTile", [level](Ref<Node> tile) { tile->Add<LoopTileScenery>(level); })};
}

}  // namespace content
