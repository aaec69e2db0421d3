/*
 * Makes the backdrop in two parts that share one system of degrees. SkyTexture computes the soft
 * colours pixel by pixel through SkyAt, and Panorama collects crisp shapes as triangles. Its
 * shapes all end in Fan, which appends to the vertex and index lists that Build turns into a mesh,
 * so the order of calls is the order of layers. PaintHeavens goes from far to near: stars, orb,
 * clouds.
 */
#include "content/worlds/panorama.h"

namespace content::worlds {

using namespace engine;

namespace {

using Orb = WorldLook::Orb;

/// Height per degree. The cameras look down, which stretches the sky; this keeps circles round.
constexpr float kRise = 0.88f * kDegToRad;
constexpr IVec2 kSkyPixels(512, 128);

Vec2 OnCircle(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

/// From -1 to 1, and the same after a whole turn.
float Waves(float degrees, float phase) {
  // Whole multiples of the angle, 7 and 17, close the seam at 360 degrees, and the weights add up
  // to 1.
  const float angle = degrees * kDegToRad;
  return 0.55f * std::sin(7 * angle + phase) + 0.45f * std::sin(17 * angle + 2.3f * phase);
}

/// How much of the cloud colour veils the sky: curtains where there are no clouds, else wisps.
float Veil(const WorldLook& look, Vec2 at) {
  if (look.clouds > 0) {
    return 0.16f * Clamp01(Waves(at.x + 9 * at.y, at.y * 0.9f)) * InverseLerp(40, 15, at.y);
  }
  // The hem waves between 9 and 15 degrees up. Right on it the first factor is 1.5 / 2 = 0.75 and
  // the second 1, so squaring gives 0.56; below the hem the light ends within 1.5 degrees, above
  // it thins out over 11.
  const float aboveHem = at.y - 12 - 3 * Waves(at.x, 1);
  const float curtain = InverseLerp(-1.5f, 0.5f, aboveHem) * InverseLerp(11, 0, aboveHem);
  const float strength = look.world == World::Moon ? 0.14f : 0.62f;
  return strength * curtain * curtain * (0.8f + 0.2f * Waves(at.x * 7, 0));
}

Color SkyAt(const WorldLook& look, Vec2 at) {
  Color color = Lerp(look.skyLow, look.skyHigh, glm::smoothstep(3.0f, 25.0f, at.y));
  color = Lerp(color, look.cloud, Veil(look, at));
  // The glow is 1 at the orb's centre and 0 at 11 degrees beyond its edge. Squared, it falls off
  // softly: halfway out a quarter is left.
  const float halo = InverseLerp(look.orb.radius + 11, 0, glm::distance(at, look.orb.at));
  return Lerp(color, look.orb.color,
              halo * halo * (look.orb.kind == Orb::Kind::Sun ? 0.9f : 0.45f));
}

void PaintStars(Panorama& sky) {
  for (int i = 0; i < sky.look.stars; ++i) {
    const Vec2 at(sky.Range(-180, 180), sky.Range(5, 34));
    const float size = sky.random.Chance(0.1f) ? 0.26f : sky.Range(0.11f, 0.17f);
    sky.Ellipse(at, Vec2(size * 0.85f),
                Rgb(0xfff8e8, InverseLerp(3, 12, at.y) * sky.Range(0.6f, 1)), 4);
  }
}

/// Half a tilted ring around the orb.
void PaintRing(Panorama& sky, float fromDegrees) {
  const Orb& orb = sky.look.orb;
  const auto at = [&](float degrees, float radius) {
    // Flattening to 0.24 and the lift by 0.3 of x make the ring look tilted. Angles from 0 give
    // its upper, far half and from 180 the lower, near one; 15 steps of 12 degrees make a half.
    const Vec2 point = OnCircle(degrees) * Vec2(1, 0.24f) * radius * orb.radius;
    return orb.at + Vec2(point.x, point.y + point.x * 0.3f);
  };
  for (int i = 0; i < 15; ++i) {
    const float from = fromDegrees + 12 * float(i);
    sky.Polygon({at(from, 1.35f), at(from, 1.9f), at(from + 12, 1.9f), at(from + 12, 1.35f)},
                Lerp(orb.color, kWhite, 0.6f).WithAlpha(0.85f));
  }
}

void PaintCrescentShade(Panorama& sky) {
  const Orb& orb = sky.look.orb;
  // `width` scales x alone, so the inner and outer edges meet at the top and bottom, where x is 0,
  // and leave a crescent on the right.
  const auto at = [&](int step, float width) {
    return orb.at + OnCircle(-90 + 11.25f * float(step)) * Vec2(width, 1) * orb.radius;
  };
  for (int i = 0; i < 16; ++i) {
    sky.Polygon({at(i, 0.55f), at(i, 1), at(i + 1, 1), at(i + 1, 0.55f)},
                sky.look.skyHigh.WithAlpha(0.3f));
  }
}

void PaintOrb(Panorama& sky) {
  const Orb& orb = sky.look.orb;
  const auto spot = [&](Vec2 offset, Vec2 radii, Color color) {
    sky.Ellipse(orb.at + offset * orb.radius, radii * orb.radius, color, radii.x < 1 ? 9 : 32);
  };
  // The far half of the ring goes under the disc and the near half is painted last, so the ring
  // seems to pass around the orb.
  if (orb.kind == Orb::Kind::Ringed) PaintRing(sky, 0);
  spot({}, Vec2(1.14f), orb.color.WithAlpha(0.25f));
  spot({}, Vec2(1), orb.color);
  switch (orb.kind) {
    case Orb::Kind::Sun:
      return;
    case Orb::Kind::Moon:
      spot({-0.35f, 0.3f}, Vec2(0.24f), orb.color.Shaded(0.87f));
      spot({0.3f, -0.05f}, Vec2(0.16f), orb.color.Shaded(0.87f));
      spot({-0.15f, -0.5f}, Vec2(0.2f), orb.color.Shaded(0.87f));
      return;
    case Orb::Kind::Earth:
      spot({-0.36f, 0.36f}, {0.42f, 0.3f}, Rgb(0x5fd36a));
      spot({-0.22f, -0.18f}, {0.22f, 0.46f}, Rgb(0x5fd36a));
      spot({0.55f, 0.05f}, {0.3f, 0.42f}, Rgb(0x5fd36a));
      spot({0, 0.86f}, {0.4f, 0.12f}, kWhite);
      spot({0.2f, -0.55f}, {0.42f, 0.08f}, kWhite);
      spot({-0.55f, 0.02f}, {0.34f, 0.07f}, kWhite);
      // Shading comes after land and clouds, as it has to darken them too.
      PaintCrescentShade(sky);
      return;
    case Orb::Kind::Ringed:
      spot({0, 0.45f}, {0.86f, 0.1f}, orb.color * Rgb(0xffc8b0));
      spot({0, -0.55f}, {0.8f, 0.1f}, orb.color * Rgb(0xffc8b0));
      PaintCrescentShade(sky);
      PaintRing(sky, 180);
      return;
  }
}

/// Half circles on a level base, shaded from below.
void PaintCloud(Panorama& sky, Vec2 base, float size) {
  const Color top = sky.look.cloud;
  const Color under = Lerp(top, sky.look.skyLow, 0.45f);
  for (const Vec2& puff :
       {Vec2(-1.25f, 0.6f), Vec2(1.3f, 0.5f), Vec2(0.55f, 0.8f), Vec2(-0.3f, 1)}) {
    const float radius = puff.y * sky.Range(0.9f, 1.15f);
    std::vector<Panorama::Corner> corners;
    for (int i = 0; i <= 6; ++i) {
      const Vec2 offset = OnCircle(30 * float(i)) * radius;
      corners.push_back(
          {base + Vec2(puff.x + offset.x, offset.y) * size, Lerp(under, top, offset.y)});
    }
    sky.Fan(corners);
  }
}

}  // namespace

void Panorama::Fan(const std::vector<Corner>& corners) {
  const auto first = uint32_t(_vertices.size());
  for (const Corner& corner : corners) {
    // On a cylinder, where upright edges stay upright.
    const Vec2 around = OnCircle(corner.at.x);
    _vertices.push_back(
        {.position = {around.y, corner.at.y * kRise, around.x}, .color = ToColor32(corner.color)});
  }
  // Four corners give the triangles 0-1-2 and 0-2-3, so an outline must be convex, or at least lie
  // in full view of its first corner. Fewer than three corners draw nothing.
  for (uint32_t i = 2; i < corners.size(); ++i) {
    _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  }
}

void Panorama::Polygon(const std::vector<Vec2>& outline, Color color) {
  std::vector<Corner> corners;
  corners.reserve(outline.size());
  for (const Vec2& point : outline) corners.push_back({point, color});
  Fan(corners);
}

void Panorama::Ellipse(Vec2 center, Vec2 radii, Color color, int sides) {
  std::vector<Vec2> outline;
  outline.reserve(sides);
  for (int i = 0; i < sides; ++i) {
    // Starting at 90 degrees puts a corner on top, so four sides make an upright diamond.
    outline.push_back(center + OnCircle(90 + 360 * float(i) / float(sides)) * radii);
  }
  Polygon(outline, color);
}

void Panorama::Haze() {
  constexpr int kSegments = 36;
  constexpr float kWidth = 360.0f / kSegments;
  constexpr float kTop = 6;
  const Color thin = look.fog.WithAlpha(0);
  for (int i = 0; i < kSegments; ++i) {
    const float left = kWidth * float(i);
    const float right = left + kWidth;
    // It starts below the land, whose straight edges sag against its own.
    Fan({{{left, kFoot - 0.3f}, look.fog},
         {{left, kTop}, thin},
         {{right, kTop}, thin},
         {{right, kFoot - 0.3f}, look.fog}});
  }
}

void Panorama::Tower(float x, float width, float topWidth, float height, Color color) {
  Polygon({{x - width / 2, kFoot},
           {x - topWidth / 2, height},
           {x + topWidth / 2, height},
           {x + width / 2, kFoot}},
          color);
}

Vec2 Panorama::Peak(float x, float width, float height, Color color) {
  const Vec2 summit(x, height);
  // The spur moves the ridge's foot off centre: a width of 20 splits into 12 lit and 8 shaded.
  const Vec2 spur(x + width * 0.1f, kFoot);
  Polygon({summit, {x - width / 2, kFoot}, spur}, Lerp(color, kWhite, 0.14f));
  Polygon({summit, spur, {x + width / 2, kFoot}}, color.Shaded(0.92f));
  return summit;
}

MeshPtr Panorama::Build() const { return std::make_shared<Mesh>(_vertices, _indices); }

TexturePtr SkyTexture(const WorldLook& look) {
  // The work may run after this call returns, so the lambda keeps its own copy of the look.
  return Texture::Deferred(kSkyPixels.x, kSkyPixels.y, [look] {
    std::vector<Color32> pixels;
    for (int y = 0; y < kSkyPixels.y; ++y) {
      for (int x = 0; x < kSkyPixels.x; ++x) {
        // Half a pixel keeps uv.y below 1, where the tangent has no value. Rows are even in
        // viewing angle; dividing the tangent by kRise gives the degrees the shapes use, so that
        // the glow lies around the painted orb.
        const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(kSkyPixels);
        pixels.push_back(
            ToColor32(SkyAt(look, {uv.x * 360 - 180, std::tan(uv.y * kPi / 2) / kRise})));
      }
    }
    return pixels;
  });
}

void PaintHeavens(Panorama& panorama) {
  PaintStars(panorama);
  PaintOrb(panorama);
  const int count = panorama.look.clouds;
  for (int i = 0; i < count; ++i) {
    // Each cloud has its own slot of 360 / count degrees and strays over 0.7 of it at most. With
    // no clouds the loop never starts, so nothing is divided by 0.
    const float x = (float(i) + panorama.Range(0, 0.7f)) * 360 / float(count) - 180;
    const float height = i % 2 ? panorama.Range(13, 21) : panorama.Range(7, 11);
    const Orb& orb = panorama.look.orb;
    // A cloud whose middle would come within 2 degrees of the orb's edge is left out.
    if (glm::distance(Vec2(x, height + 1), orb.at) < orb.radius + 2) continue;
    PaintCloud(panorama, {x, height}, 0.9f + height * panorama.Range(0.05f, 0.09f));
  }
}

}  // namespace content::worlds
