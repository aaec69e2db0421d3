/*
 * Gathers what one camera shows into a View. View::Of copies the camera's pose, then adds the
 * surroundings, lights, meshes and effects, and each step reads what earlier ones left in the
 * view. The lights need to know whether there is a ground and where the fog ends, and the meshes
 * need the sun's direction and shadow strength for their shadows. Lights, meshes and shadows are
 * culled by the same box test, which may keep a box that is just out of view.
 */
#include "engine/render/view.h"

#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer_index.h"
#include "engine/render/roster.h"
#include "engine/scene/node.h"

namespace engine::detail {
namespace {

// A lamp of this intensity shines with its plain color; one of 10 is twice as bright.
constexpr float kFullLampIntensity = 5;

class Frustum {
 public:
  explicit Frustum(const View& view) : _eye(view.eye), _forward(view.Forward()) {
    const Vec2 half = view.halfExtents;
    // In the camera's own axes, one unit ahead and with half.x = 0.5, a point at x = -0.4 gives
    // -0.4 + 0.5 = 0.1 on the first normal and is inside, while x = -0.6 gives -0.1 and is
    // outside. The normals are not of unit length, so only the sign of the result counts.
    _sides = {Vec3(1, 0, half.x), Vec3(-1, 0, half.x), Vec3(0, 1, half.y), Vec3(0, -1, half.y)};
    for (Vec3& side : _sides) side = view.rotation * side;
  }

  /// Whether some of the box may be in view and nearer than `depth`.
  bool Reaches(const Bounds& box, float depth) const {
    const Vec3 center = box.Center() - _eye;
    const Vec3 extents = box.Extents();
    // How far the box's farthest corner lies along the axis, measured from the eye.
    const auto farthestAlong = [&](Vec3 axis) {
      return glm::dot(center, axis) + glm::dot(extents, glm::abs(axis));
    };
    // Negating twice gives the nearest depth: a box centered 10 ahead with a half depth of 2 runs
    // from 8 to 12. It must start before `depth`, end in front of the eye and have a part within
    // each side.
    return -farthestAlong(-_forward) < depth && farthestAlong(_forward) > 0 &&
           std::ranges::all_of(_sides, [&](Vec3 side) { return farthestAlong(side) >= 0; });
  }

 private:
  Vec3 _eye;
  Vec3 _forward;
  std::array<Vec3, 4> _sides;  ///< Pointing inward.
};

float SightOf(const View& view) { return std::min(view.farPlane, view.atmosphere.fogEnd); }

Rect FootprintOf(const Lamp& lamp, float halfAngle) {
  const Vec2 foot(lamp.position.x, lamp.position.z);
  Rect circle{foot - lamp.range, foot + lamp.range};
  // Point lights, with their -2, and spots with a half angle beyond about 72 degrees take the
  // whole circle, as the pyramid of so wide a cone would be vast.
  if (lamp.cosEdge < 0.3f) return circle;

  // The shadow of a pyramid around the cone, whose edges end at the ground or the range.
  const Quat aim = LookRotation(lamp.direction);
  const float side = std::tan(halfAngle);
  Rect rect{foot, foot};
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    // The edge goes one unit along the axis and sideways besides, so it is longer than 1.
    const Vec3 edge = aim * Vec3(corner * side, 1);
    // An edge that points down stops at y = 0: from a height of 4 with edge.y = -0.5 that is after
    // 8 lengths, unless the range ends it sooner.
    const float length = edge.y < 0 ? std::min(lamp.range, lamp.position.y / -edge.y) : lamp.range;
    const Vec2 end = foot + Vec2(edge.x, edge.z) * length;
    rect = {glm::min(rect.min, end), glm::max(rect.max, end)};
  }
  // Since an edge is longer than 1, the range times the edge overshoots, and the circle cuts that
  // off.
  return {glm::max(rect.min, circle.min), glm::min(rect.max, circle.max)};
}

Lamp LampOf(const Light& light) {
  // The limits keep the half angle under 90 degrees, where the tangent in FootprintOf has no
  // bound.
  const float halfAngle = Clamp(light.spotAngle, 1.0f, 179.0f) * kDegToRad / 2;
  Lamp lamp{.position = light.node->Position(),
            .range = light.range,
            .direction = light.node->Forward(),
            .color = light.color * (light.intensity / kFullLampIntensity)};
  // Must be set before FootprintOf, which reads it. Other lights keep the default of -2.
  if (light.kind == Light::Kind::Spot) lamp.cosEdge = std::cos(halfAngle);
  lamp.footprint = FootprintOf(lamp, halfAngle);
  return lamp;
}

void AddLights(View& view, LayerMask layers) {
  const Frustum frustum(view);
  bool hasSun = false;
  for (const Light* light : Roster<Light>::All()) {
    if ((light->layers.bits & layers.bits) == 0) continue;
    const Vec3 position = light->node->Position();
    if (light->kind == Light::Kind::Directional) {
      // The first directional light on these layers is the sun, and later ones are skipped.
      if (std::exchange(hasSun, true)) continue;
      view.sunDirection = light->node->Forward();
      view.sunColor = light->color * light->intensity;
      // Without a ground the strength is 0, which also makes AddMeshes collect no shadows.
      view.shadowStrength = view.hasGround ? Clamp01(light->shadowStrength) : 0;
    } else if (light->intensity > 0 && light->range > 0 &&
               frustum.Reaches({position - light->range, position + light->range}, SightOf(view))) {
      view.lamps.push_back(LampOf(*light));
    }
  }
  // Sorted by distance from the eye before the cut, so that the nearest lamps are the ones kept.
  std::ranges::sort(view.lamps, {},
                    [&](const Lamp& lamp) { return glm::distance(lamp.position, view.eye); });
  view.lamps.resize(std::min(view.lamps.size(), View::kMaxLamps));
}

// The box that the shadow fills on the floor. With the floor at 0, a slope of 0.5 along x and a
// box from y = 1 to 3, the bottom's shadow shifts by 0.5 and the top's by 1.5, so x runs from
// min.x + 0.5 to max.x + 1.5. What lies below the floor shifts nothing.
Bounds ShadowOf(const Bounds& box, float floor, Vec2 slope) {
  const Vec3 fall(slope.x, 0, slope.y);
  const Vec3 ofBottom = fall * std::max(0.0f, box.min.y - floor);
  const Vec3 ofTop = fall * (box.max.y - floor);
  Bounds shadow{box.min + glm::min(ofBottom, ofTop), box.max + glm::max(ofBottom, ofTop)};
  shadow.min.y = shadow.max.y = floor;
  return shadow;
}

Material SurfaceOf(const MeshRenderer& renderer) {
  // A copy, so that this renderer's own color and texture leave the shared material as it is.
  Material surface = renderer.material ? *renderer.material : Material{};
  surface.color = renderer.properties.color.value_or(surface.color);
  if (renderer.properties.texture) surface.texture = renderer.properties.texture;
  return surface;
}

bool CastsShadow(const MeshRenderer& renderer, const Bounds& bounds) {
  const bool isOpaque = !renderer.material || renderer.material->blend == Blend::Opaque;
  // Things that rise no more than 0.1 above their floor cast no shadow.
  return renderer.castsShadow && isOpaque && bounds.max.y > renderer.shadowFloor + 0.1f;
}

void AddMeshes(View& view, LayerMask layers) {
  const Frustum frustum(view);
  const float sight = SightOf(view);
  const Vec2 slope = view.ShadowSlope();
  // The distance to the far corners of the view. With half extents of 1 and 0.5 and a sight of 100
  // it is 150, so whichever way the camera turns, nothing in view is farther than that from the
  // eye along z.
  const float reach = sight * glm::length(Vec3(view.halfExtents, 1));

  auto& index = AppLocal<RendererIndex>();
  for (const auto& [renderer, bounds] : index.Between(view.eye.z - reach, view.eye.z + reach)) {
    if (!layers.Contains(renderer->node->layer)) continue;
    const Mat4& placement = renderer->node->WorldMatrix();
    const float depth =
        renderer->drawDistance > 0 ? std::min(sight, renderer->drawDistance) : sight;
    if (frustum.Reaches(bounds, depth)) {
      view.Add({renderer->Mesh(), placement, SurfaceOf(*renderer)});
    }

    // Tested apart from the mesh itself, since something out of view can throw its shadow into it.
    // CastsShadow comes first because ShadowOf counts on a top above the floor.
    if (view.shadowStrength > 0 && CastsShadow(*renderer, bounds) &&
        frustum.Reaches(ShadowOf(bounds, renderer->shadowFloor, slope),
                        std::min(depth, view.shadowDistance))) {
      view.shadows.push_back(
          {.mesh = renderer->shadowMesh ? renderer->shadowMesh : renderer->Mesh(),
           .placement = placement,
           .shadowFloor = renderer->shadowFloor});
    }
  }
  // Blending needs the farthest first. Depth is that of the placement's origin, held in its fourth
  // column, and equal depths keep their order.
  std::ranges::stable_sort(view.blended, std::greater(), [&](const MeshDraw& draw) {
    return view.DepthOf(Vec3(draw.placement[3]));
  });
}

/// Half a unit sphere, seen from inside, that fades away toward the horizon.
MeshPtr MakeSkyDome() {
  constexpr uint32_t kSegments = 32;
  // The rings lie closer together near the horizon, where the alpha climbs from 0 to full within 7
  // degrees.
  constexpr std::array<float, 9> kDegrees{0, 3, 7, 13, 21, 32, 47, 66, 90};
  constexpr float kHazeDegrees = 7;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const float degrees : kDegrees) {
    // One vertex more than there are segments: the first and last share a place, but have u = 0
    // and u = 1.
    for (uint32_t i = 0; i <= kSegments; ++i) {
      const Vec2 uv(float(i) / kSegments, degrees / 90);
      const auto here = uint32_t(vertices.size());
      // The same column one ring down, 33 vertices back. Vertex 34 has 1 below it and closes the
      // quad of 0, 33, 34 and 1. On the lowest ring the number wraps around, but is not used.
      const uint32_t below = here - kSegments - 1;
      if (degrees > 0 && i > 0) {
        indices.insert(indices.end(), {below - 1, here - 1, here, below - 1, here, below});
      }
      vertices.push_back({.position = Euler(-degrees, uv.x * 360 + 180, 0) * kForward,
                          .color = ToColor32(kWhite.WithAlpha(degrees / kHazeDegrees)),
                          .uv = uv});
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void AddHorizon(View& view) {
  struct SkyDome {
    MeshPtr mesh = MakeSkyDome();
  };
  const auto add = [&view](const MeshPtr& mesh, Material surface) {
    const Bounds& bounds = mesh->Bounds();
    // The farthest corner of the bounds from the mesh's origin. Scaling it to the far plane keeps
    // every vertex from going beyond; the minimum guards against dividing by zero for a mesh
    // without size.
    const float radius = glm::length(glm::max(-bounds.min, bounds.max));
    const Vec3 scale(view.farPlane / std::max(radius, 0.001f));
    surface.blend = Blend::Alpha;
    surface.lit = surface.fog = false;
    surface.doubleSided = true;
    view.horizon.push_back(
        {mesh, Compose(view.eye, AngleAxis(surface.rotation, kUp), scale), std::move(surface)});
  };
  // The sky goes in before the backdrop, which is painted over it.
  if (view.atmosphere.sky) add(AppLocal<SkyDome>().mesh, *view.atmosphere.sky);
  if (view.atmosphere.backdrop) add(view.atmosphere.backdrop, {});
}

}  // namespace

View View::Of(const Camera& camera) {
  View view{.eye = camera.node->Position(),
            .rotation = camera.node->Rotation(),
            .halfExtents = camera.HalfExtents(),
            .nearPlane = camera.nearPlane,
            .farPlane = camera.farPlane,
            .background = camera.background};
  // Comes before the lights and meshes, which depend on it. A camera with a target keeps its own
  // background and has no fog, ground or shadows.
  if (!camera.target) view.MoveOutdoors(Atmosphere::Current());
  AddLights(view, camera.layers);
  AddMeshes(view, camera.layers);
  AddEffects(view, camera.layers);
  return view;
}

void View::MoveOutdoors(const Atmosphere& air) {
  atmosphere = air;
  background = air.fogColor.WithAlpha(1);
  hasGround = true;
  AddHorizon(*this);
}

void View::Add(MeshDraw draw) {
  (draw.material.blend == Blend::Opaque ? opaque : blended).push_back(std::move(draw));
}

Vec2 View::ShadowSlope() const {
  constexpr float kLowestSun = 0.3f;
  // A sun direction of (0.6, -0.8, 0) gives 0.75 along x. A sun lower than 0.3, or below the
  // horizon, counts as 0.3, so that shadows stay short of endless.
  return Vec2(sunDirection.x, sunDirection.z) / std::max(-sunDirection.y, kLowestSun);
}

Mat4 View::WorldToClip() const {
  // The half extents are measured one unit ahead, so this scales them to the near plane.
  const Vec2 half = halfExtents * nearPlane;
  // Read from the right: the eye moves to the origin, the conjugate undoes the camera's rotation,
  // and the projection maps depth to -1 to 1.
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
         glm::mat4_cast(glm::conjugate(rotation)) * Compose(-eye);
}

}  // namespace engine::detail
