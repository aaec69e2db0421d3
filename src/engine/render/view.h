#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class Camera;
}

namespace engine::detail {

struct MeshDraw {
  MeshPtr mesh;
  Mat4 placement = Mat4(1);
  Material material;
  float shadowFloor = 0;
};

/// Unlit triangles in world space that last for one frame.
struct EffectList {
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
  };
  struct Batch {
    TexturePtr texture;
    Blend blend = Blend::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

/// A spot or point light, as the shaders take it.
struct Lamp {
  Vec3 position;
  float range = 1;
  Vec3 direction = kForward;
  float cosEdge = -2;  ///< Of the angle at which a spot ends; below -1 it shines all around.
  Color color;
  Rect footprint;  ///< The x and z of the ground that it may reach.
};

/// All that one picture shows, ready to be painted.
struct View {
  static constexpr size_t kMaxLamps = 4;
  /// Shadows and pools of light lie this far above their floor, clear of roads and their markings.
  static constexpr float kDecalHeight = 0.045f;
  static constexpr float kNoFog = 1e6f;

  Vec3 eye;
  Quat rotation;
  Vec2 halfExtents{1};  ///< One unit ahead.
  float nearPlane = 0.3f;
  float farPlane = 400;

  Color background = kClear;
  Atmosphere atmosphere{.fogStart = kNoFog, .fogEnd = 2 * kNoFog};
  Vec3 sunDirection = -kUp;
  Color sunColor = kBlack;
  float shadowStrength = 0;
  float shadowDistance = 80;  ///< Where shadows have faded away.
  std::vector<Lamp> lamps;
  bool hasGround = false;

  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> shadows;
  std::vector<MeshDraw> horizon;  ///< Behind all else, in order.
  std::vector<MeshDraw> blended;  ///< Farthest first.
  EffectList effects;

  static View Of(const Camera& camera);

  /// Gives it a sky, fog and a ground; the eye and the far plane must be set.
  void MoveOutdoors(const Atmosphere& air);
  void Add(MeshDraw draw);
  Vec3 Forward() const { return rotation * kForward; }
  float DepthOf(Vec3 point) const { return glm::dot(point - eye, Forward()); }
  /// How far a shadow falls along x and z for each unit of height.
  Vec2 ShadowSlope() const;
  Mat4 WorldToClip() const;
};

/// Adds the particles and trails on the camera's layers.
void AddEffects(View& view, LayerMask layers);

}  // namespace engine::detail
