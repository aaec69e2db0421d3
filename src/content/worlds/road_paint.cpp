/*
 * Paints flat marks on the road and models the starting area. RoadPaint's methods put their shapes
 * into the site's trim mesh at the current `_height`, where a mark's y is the distance along the
 * road; irregular marks build an outline and pass it to Mark. ModelStart paints the pad first and
 * then sets the same props on both sides.
 */
#include "content/worlds/road_paint.h"

#include <array>

namespace content::worlds {

using namespace engine;

namespace {

constexpr Color kRubber = Rgb(0x363a4c);
constexpr Color kWarning = Rgb(0xffc629);
constexpr std::array kFestive{Rgb(0xf0483c), kWarning, Rgb(0x2f86f0), kWhite};

void PaintPad(RoadPaint& paint) {
  constexpr int kSquares = 20;
  constexpr float kSquare = 0.6f;
  for (int i = 0; i < 3 * kSquares; ++i) {
    const IVec2 square(i % kSquares, i / kSquares);
    // The skipped squares let the road show as the dark half of the chequer, which is 20 by 3
    // squares, 12 wide and 1.8 deep.
    if ((square.x + square.y) % 2) continue;
    paint.Rectangle(Vec2(square) * kSquare + Vec2(-5.7f, 9.6f), Vec2(kSquare), kWhite);
  }
  paint.Rectangle({0, -2.4f}, {14, 10}, Lerp(paint.surface, kWhite, 0.5f));
  // The rubber band and the stripes on it overlap what is below, so a new coat separates them.
  paint.NextCoat();
  paint.Rectangle({0, -6.8f}, {14, 1.2f}, kRubber);
  paint.NextCoat();
  paint.Hatching(-6.8f, 1.2f, kWarning);
}

void TireStack(Site& site, Vec3 foot, int count) {
  for (int i = 0; i < count; ++i) {
    site.solid.Lathe({{0.62f, 0}, {0.8f, 0.25f}, {0.62f, 0.5f}, {0.34f, 0.5f, kBlack}, {0, 0.3f}},
                     i % 2 ? site.random.Pick(kFestive) : kRubber,
                     {.at = foot + Vec3(site.Range(-0.08f, 0.08f), 0.5f * float(i), 0)});
  }
}

/// Pennants on a line between two poles along the road.
void Bunting(Site& site, Vec3 from, float length) {
  constexpr int kPennants = 9;
  constexpr float kHeight = 4.6f;
  for (const float z : {0.0f, length}) {
    site.Beacon(site.Block(from + kForward * z, {0.2f, kHeight + 0.2f, 0.2f}, kWhite), 0.28f,
                kWarning);
  }
  // The sag is 0 at both poles and greatest in the middle, 3 * 0.25 = 0.75, which would bring the
  // line from 4.6 down to 3.85.
  const auto along = [&](int step) {
    const float share = float(step) / kPennants;
    return from + Vec3(0, kHeight - 3 * share * (1 - share), length * share);
  };
  for (int i = 0; i < kPennants; ++i) {
    const Vec3 tip = (along(i) + along(i + 1)) / 2.0f - kUp * 0.9f;
    const Color color = kFestive[i % kFestive.size()];
    // The second face has its corners in reverse, so the pennant is seen from both sides.
    site.solid.Face({along(i), along(i + 1), tip}, color, {.glow = 0.6f})
        .Face({along(i + 1), along(i), tip}, color, {.glow = 0.6f});
  }
}

}  // namespace

void RoadPaint::Mark(const std::vector<Vec2>& outline, Vec2 at, Color color, float glow) {
  _site.trim.Flat(outline, color, {.at = {at.x, _height, at.y}, .glow = glow});
}

void RoadPaint::Rectangle(Vec2 at, Vec2 size, Color color, float glow) {
  _site.trim.Quad(size, color, {.at = {at.x, _height, at.y}, .glow = glow});
}

void RoadPaint::Disc(Vec2 at, float radius, Color color, int sides, float glow) {
  _site.trim.Disc(radius, color, {.at = {at.x, _height, at.y}, .sides = sides, .glow = glow});
}

void RoadPaint::Blot(Vec2 at, Vec2 radii, Color color) {
  constexpr int kCorners = 9;
  std::vector<Vec2> outline;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = 2 * kPi * float(i) / kCorners;
    outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radii * _site.Range(0.75f, 1));
  }
  Mark(outline, at, color);
}

void RoadPaint::Drifts(Color color) {
  for (const float side : {-1.0f, 1.0f}) {
    // The sign turns the reach inward: where `side` is 1 it is negative. A drift extends 6 each
    // way along the road, hence the margin of 6 to both ends of the strip.
    const float reach = -side * _site.Range(1.8f, 3.2f);
    Mark({{0, -6},
          {reach * 0.55f, -3},
          {reach, 0.5f},
          {reach * 0.8f, 2.5f},
          {reach * 0.3f, 4},
          {0, 6}},
         {side * kHalfWidth, _site.Range(6, Site::kLength - 6)}, color);
  }
}

void RoadPaint::Crack(Vec2 from) {
  std::vector<Vec2> outline{{}};
  for (int i = 1; i <= 3; ++i) {
    const Vec2 bend(_site.Range(0.1f, 0.5f) * (i % 2 ? 1.0f : -1.0f), float(i));
    // One edge grows at the front of the list and the other at the back, so it stays a single
    // outline that runs in along one side, around the starting point and out along the other.
    outline.insert(outline.begin(), bend - Vec2(0.08f, 0));
    outline.push_back(bend + Vec2(0.08f, 0));
  }
  outline.emplace_back(0, 4);
  Mark(outline, from, surface.Shaded(0.72f));
}

void RoadPaint::Grit() {
  constexpr int kFlecks = 18;
  for (int i = 0; i < kFlecks; ++i) {
    Rectangle({_site.Range(-6, 6), (float(i) + 0.5f) * Site::kLength / kFlecks},
              {_site.Range(0.12f, 0.3f), _site.Range(0.4f, 1.2f)},
              surface.Shaded(i % 2 ? 0.87f : 1.13f));
  }
}

void RoadPaint::Hatching(float z, float depth, Color color) {
  for (int i = 0; i < 7; ++i) {
    // `z` is the band's middle. Seven bars 1 wide at steps of 2, slanted by 1, span 14: the last
    // goes from 12 to 14.
    Mark({{0, 0}, {1, 0}, {2, depth}, {1, depth}}, {2 * float(i) - kHalfWidth, z - depth / 2},
         color);
  }
}

void ModelStart(Site& site, Color roadSurface) {
  RoadPaint paint(site, roadSurface);
  PaintPad(paint);
  for (const float side : {-1.0f, 1.0f}) {
    Bunting(site, {side * 10.15f, 0, 3}, 10);
    TireStack(site, {side * 9, 0, 14}, 3);
    TireStack(site, {side * 8.7f, 0, 15.8f}, 2);
    TireStack(site, {side * 11.5f, 0, -3}, 4);
    site.Pool({side * 8, 0, 8}, 7, kWarning);
  }
}

}  // namespace content::worlds
