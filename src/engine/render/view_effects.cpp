/*
 * Turns trails and particles into things a View can paint. Trails and flat particles become quads
 * in the shared vertex and index lists of view.effects, while solid particles go through View::Add
 * as ordinary mesh draws. A batch must be begun before its quads are closed, because CloseQuad
 * counts its indices toward the last batch. Trails come first, then the particle systems from far
 * to near.
 */
#include "engine/render/particle_system.h"
#include "engine/render/roster.h"
#include "engine/render/trail.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace engine::detail {
namespace {

using Look = ParticleSettings::Look;
using Particle = ParticleSystem::Particle;

MeshPtr MakeCube() {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // Shifting the components gives an axis at right angles to the normal: (1, 0, 0) becomes (0,
    // 0, 1). With the cross product it spans a face of a cube with side 1.
    const Vec3 u(normal.y, normal.z, normal.x);
    const Vec3 v = glm::cross(normal, u);
    // The indices go first, while the vertex count is still the number of this face's first
    // corner.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (const Vec3& corner : {-u - v, u - v, u + v, v - u}) {
      vertices.push_back({(normal + corner) * 0.5f, normal});
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void BeginBatch(EffectList& list, TexturePtr texture, Blend blend) {
  // Only the last batch may be continued, as joining an earlier one would change the order of
  // painting.
  if (list.batches.empty() || list.batches.back().texture != texture ||
      list.batches.back().blend != blend) {
    list.batches.push_back({std::move(texture), blend, uint32_t(list.indices.size())});
  }
}

/// Joins the last four vertices, which are two rungs of a ladder.
void CloseQuad(EffectList& list) {
  const auto first = uint32_t(list.vertices.size() - 4);
  // Vertices 0 and 1 are one rung, 2 and 3 the next; both triangles share the edge from 1 to 2.
  for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) list.indices.push_back(first + corner);
  list.batches.back().indexCount += 6;
}

Color32 Fogged(const View& view, Vec3 position, Color color) {
  const Atmosphere& air = view.atmosphere;
  // Fog thins the alpha instead of tinting the color: with fog from 50 to 150, a depth of 100
  // leaves half.
  color.a *= 1 - InverseLerp(air.fogStart, air.fogEnd, view.DepthOf(position));
  return ToColor32(color);
}

// Takes the point into the camera's axes and measures how far it lies past the edge of the view at
// its depth. With half.x = 0.5 and a depth of 10 the edge is at 5, so for a radius of 1 a point at
// 6 is kept and one at 7.5 is dropped.
bool IsInSight(const View& view, Vec3 position, float radius) {
  const Vec3 local = glm::conjugate(view.rotation) * (position - view.eye);
  const Vec2 outside = glm::abs(Vec2(local)) - view.halfExtents * local.z;
  return local.z > view.nearPlane && local.z < view.atmosphere.fogEnd &&
         std::max(outside.x, outside.y) < 2 * radius;
}

void AddBillboard(View& view, const Particle& particle, const ParticleSettings& settings) {
  const Quat facing = view.rotation * AngleAxis(particle.degrees, kForward);
  Vec3 across = facing * kRight * (particle.size / 2);
  Vec3 along = facing * kUp * (particle.size / 2);
  if (settings.look == Look::Streak) {
    const Vec3 side = Normalized(glm::cross(particle.velocity, particle.position - view.eye));
    // At rest, or flying straight at or away from the eye, a streak has no side and stays an
    // ordinary billboard.
    if (side != Vec3()) {
      across = side * (particle.size / 2);
      // Half the length, as the quad extends both ways: a speed of 10, a stretch of 0.1 and a size
      // of 0.5 give 0.75, or 1.5 from end to end.
      along =
          (particle.velocity * settings.stretch + Normalized(particle.velocity) * particle.size) *
          0.5f;
    }
  }
  // Also ensures a depth beyond the near plane, by which the screen share is divided below.
  if (!IsInSight(view, particle.position, glm::length(along))) return;

  // One that fills the screen would hide the game and cost more to draw than all the rest.
  const float screenShare = particle.size / (view.DepthOf(particle.position) * view.halfExtents.y);
  // Full up to a share of 0.8 and gone at 1.6. A size of 3 at depth 5 with half.y = 0.5 has a
  // share of 1.2 and keeps half its alpha.
  const float alpha = particle.color.a * InverseLerp(1.6f, 0.8f, screenShare);
  const Color32 color = Fogged(view, particle.position, particle.color.WithAlpha(alpha));
  if (color.a == 0) return;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 corner = uv * 2.0f - 1.0f;
    view.effects.vertices.push_back(
        {particle.position + across * corner.x + along * corner.y, uv, color});
  }
  CloseQuad(view.effects);
}

void AddSolid(View& view, const Particle& particle, const ParticleSettings& settings) {
  struct Cube {
    MeshPtr mesh = MakeCube();
  };
  if (particle.size <= 0 || !IsInSight(view, particle.position, particle.size)) return;
  const Quat turn = AngleAxis(particle.degrees, particle.axis);
  // Below an alpha of 0.99 the particle joins the blended draws, otherwise the opaque ones.
  view.Add({settings.mesh ? settings.mesh : AppLocal<Cube>().mesh,
            Compose(particle.position, turn, Vec3(particle.size)),
            {.color = particle.color,
             .blend = particle.color.a < 0.99f ? Blend::Alpha : Blend::Opaque}});
}

void AddParticles(View& view, const ParticleSystem& system) {
  const ParticleSettings& settings = system.settings;
  const bool isSolid = settings.look == Look::Solid;
  // Solid particles add no quads and so need no batch.
  if (!isSolid) BeginBatch(view.effects, ParticleSystem::TextureOf(settings.look), settings.blend);
  for (const Particle& particle : system.Particles()) {
    (isSolid ? AddSolid : AddBillboard)(view, particle, settings);
  }
}

void AddTrail(View& view, const Trail& trail) {
  const std::vector<Trail::Point> points = trail.Points();
  if (points.size() < 2) return;
  BeginBatch(view.effects, nullptr, trail.blend);
  const float scale = trail.node->WorldScale().x;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [position, age] = points[i];
    // The direction runs between both neighbors, so that the ribbon bends evenly at a point; the
    // first and last points use themselves in place of the missing one.
    const Vec3 way =
        points[i > 0 ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
    // At right angles to both the way and the line of sight, which turns the ribbon's flat side to
    // the eye. Half the width goes to each side.
    const Vec3 side = Normalized(glm::cross(way, position - view.eye)) *
                      (Lerp(trail.startWidth, trail.endWidth, age) * scale / 2);
    const Color32 color = Fogged(view, position, Lerp(trail.startColor, trail.endColor, age));
    view.effects.vertices.push_back({position - side, {}, color});
    view.effects.vertices.push_back({position + side, {}, color});
    // Each pair of vertices after the first closes a quad with the pair before it, so 4 points
    // make 8 vertices and 3 quads.
    if (i > 0) CloseQuad(view.effects);
  }
}

}  // namespace

void AddEffects(View& view, LayerMask layers) {
  for (const Trail* trail : Roster<Trail>::All()) {
    if (layers.Contains(trail->node->layer)) AddTrail(view, *trail);
  }
  std::vector<ParticleSystem*> systems = Roster<ParticleSystem>::All();
  // Whole systems are ordered by the depth of their nodes; the particles within one keep their own
  // order.
  std::ranges::stable_sort(systems, std::greater(), [&](const ParticleSystem* system) {
    return view.DepthOf(system->node->Position());
  });
  for (const ParticleSystem* system : systems) {
    if (system->drawInWorld && layers.Contains(system->node->layer)) AddParticles(view, *system);
  }
}

}  // namespace engine::detail
