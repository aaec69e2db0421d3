/*
 * Builds flat-shaded, vertex-coloured meshes from simple shapes. A shape is first made upright
 * around its own origin in a temporary `Model`, and `Add` then copies it into the target through
 * `Append`, which applies the placement. Faces are made in `AddFace`, which drops collapsed ones,
 * so cones, wedges and poles need no special case. `Build` turns the result into a mesh,
 * `CachedMesh` shares meshes by key, and `AddMesh` hangs one on a node.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <unordered_map>

#include "engine/core/app_local.h"

namespace content::kit {

using namespace engine;

namespace {

/// Shapes are made upright; this lays their y along `axis`.
Mat4 LayAlong(Axis axis) {
  const float sign = axis == Axis::X || axis == Axis::Y || axis == Axis::Z ? 1 : -1;
  // The columns say where a shape's own x, y and z go, so here its height runs to the side. Some
  // of these matrices are mirror images, such as the one for minus Y, which flips y alone;
  // `Append` then turns the faces back.
  if (axis == Axis::X || axis == Axis::MinusX) return glm::mat3(kForward, kRight * sign, kUp);
  if (axis == Axis::Z || axis == Axis::MinusZ) return glm::mat3(kRight, kForward * sign, kUp);
  return glm::mat3(kRight, kUp * sign, kForward);
}

Mat4 Placement(const Shape& shape) {
  // Read from the right: the shape is laid along its axis, then scaled, turned and moved. The
  // scale therefore works on the axes after laying, and x stretches the length of a cylinder that
  // lies along X.
  return Compose(shape.at, Euler(shape.turn), shape.scale) * LayAlong(shape.axis);
}

Mat4 Mirror() { return Compose({}, kIdentity, {-1, 1, 1}); }

// A loop is a level outline that runs anticlockwise seen from above, so as a face it looks down.

std::vector<Vec3> Loop(const std::vector<Vec2>& outline, float height) {
  std::vector<Vec3> loop;
  loop.reserve(outline.size());
  for (const Vec2& point : outline) loop.emplace_back(point.x, height, point.y);
  return loop;
}

std::vector<Vec3> Reversed(std::vector<Vec3> loop) {
  // The same corners in the opposite order, so that the face looks up.
  std::ranges::reverse(loop);
  return loop;
}

std::vector<Vec2> Rectangle(Vec2 size, Vec2 centre = {}) {
  const Vec2 half = size / 2.0f;
  // Starts at the low corner, and so does any other rectangle made here. `AddBand` joins corners
  // by index, so two loops must start at matching ones.
  return {centre - half, centre + Vec2(half.x, -half.y), centre + half,
          centre + Vec2(-half.x, half.y)};
}

/// A rectangle whose corners are cut off by `cut`; it has eight points even when that is 0.
std::vector<Vec2> Octagon(Vec2 size, float cut) {
  const float x = size.x / 2;
  const float z = size.y / 2;
  // With a cut of 0 the points coincide in pairs, but there are still eight to join to another
  // octagon; `AddFace` later drops the doubles.
  return {{cut - x, -z}, {x - cut, -z}, {x, cut - z},  {x, z - cut},
          {x - cut, z},  {cut - x, z},  {-x, z - cut}, {-x, cut - z}};
}

/// One side is level at the bottom, so that a shape lying on its side rests flat.
std::vector<Vec2> Circle(float radius, int sides) {
  std::vector<Vec2> outline;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the first and last points level with each other. With four sides the
    // angles are 45, 135, 225 and 315 degrees, which gives a square standing on its side and not
    // on a corner.
    const float angle = (float(i) + 0.5f) * 2 * kPi / float(sides);
    outline.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  return outline;
}

std::vector<ProfilePoint> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees,
                              int steps) {
  std::vector<ProfilePoint> profile;
  // Both ends are included, so `steps` bands need `steps` + 1 points. The cosine gives the
  // distance from the axis and the sine the height.
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(fromDegrees, toDegrees, float(i) / float(steps)) * kDegToRad;
    profile.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return profile;
}

/// Positive when a, b, c run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  // The fan's triangles add up to twice the signed area. Those outside a concave outline count as
  // negative and cancel, so the sign holds for such shapes too.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// The corner `index` of an anticlockwise outline between its two neighbours.
std::vector<Vec2> Corner(const std::vector<Vec2>& outline, size_t index) {
  const size_t count = outline.size();
  // Adding `count` before taking 1 keeps the unsigned index from wrapping: with five corners, the
  // one before 0 is (0 + 5 - 1) % 5 = 4.
  return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

/// A corner that can be cut off without crossing the outline.
size_t FindEar(const std::vector<Vec2>& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const std::vector<Vec2> ear = Corner(outline, i);
    const auto inside = [&](Vec2 p) {
      // The ear's own corners lie on its edge and would rule out any ear, so they are skipped by
      // value, which also covers repeated points.
      return std::ranges::find(ear, p) == ear.end() && Turn(ear[0], ear[1], p) >= 0 &&
             Turn(ear[1], ear[2], p) >= 0 && Turn(ear[2], ear[0], p) >= 0;
    };
    if (Turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(outline, inside)) return i;
  }
  // No ear is found when the points lie on one line. Returning a corner anyway lets `AddOutline`
  // go on removing corners and come to an end.
  return 0;
}

struct MeshCache {
  std::unordered_map<std::string, MeshPtr> meshes;
  // Counts vertices built since the last sweep, not those now held.
  size_t newVertices = 0;
};

}  // namespace

Model& Model::Box(Vec3 size, Color color, const Shape& shape) {
  return TaperedBox(size, {.size = {size.x, size.z}}, color, shape);
}

Model& Model::BevelledBox(Vec3 size, float bevel, Color color, const Shape& shape) {
  const float y = size.y / 2;
  const std::vector<Vec2> waist = Octagon({size.x, size.z}, bevel);
  // For a size of 2 and a bevel of 0.2 the ends are 1.6 wide, the waist is the full 2, and the
  // upright sides run from -0.8 to 0.8. Twice the bevel must stay below the shortest side, or the
  // loops cross.
  const std::vector<Vec2> end = Octagon(Vec2(size.x, size.z) - 2 * bevel, 0);
  Model box;
  if (shape.bottom) box.AddFace(Loop(end, -y), color);
  box.AddBand(Loop(end, -y), Loop(waist, bevel - y), color);
  box.AddBand(Loop(waist, bevel - y), Loop(waist, y - bevel), color);
  box.AddBand(Loop(waist, y - bevel), Loop(end, y), color);
  box.AddFace(Reversed(Loop(end, y)), shape.top.value_or(color));
  return Add(box, shape);
}

Model& Model::TaperedBox(Vec3 size, const Taper& top, Color color, const Shape& shape) {
  const std::vector<Vec3> lower = Loop(Rectangle({size.x, size.z}), -size.y / 2);
  const std::vector<Vec3> upper = Loop(Rectangle(top.size, top.shift), size.y / 2);
  Model box;
  if (shape.bottom) box.AddFace(lower, color);
  box.AddBand(lower, upper, color);
  box.AddFace(Reversed(upper), shape.top.value_or(color));
  return Add(box, shape);
}

Model& Model::Wedge(Vec3 size, Color color, const Shape& shape) {
  // The top has no depth and sits over the far z edge, so one side is upright and the opposite one
  // slopes. Its top face shrinks to a line and is dropped.
  return TaperedBox(size, {.size = {size.x, 0}, .shift = {0, size.z / 2}}, color, shape);
}

Model& Model::Cylinder(float radius, float height, Color color, const Shape& shape) {
  return TaperedCylinder(radius, radius, height, color, shape);
}

Model& Model::TaperedCylinder(float bottomRadius, float topRadius, float height, Color color,
                              const Shape& shape) {
  // The radius reaches to the corners, so the flat sides lie a little nearer the axis.
  const std::vector<Vec3> lower = Loop(Circle(bottomRadius, shape.sides), -height / 2);
  const std::vector<Vec3> upper = Loop(Circle(topRadius, shape.sides), height / 2);
  Model cylinder;
  if (shape.bottom) cylinder.AddFace(lower, color);
  cylinder.AddBand(lower, upper, color);
  cylinder.AddFace(Reversed(upper), shape.top.value_or(color));
  return Add(cylinder, shape);
}

Model& Model::Cone(float radius, float height, Color color, const Shape& shape) {
  return TaperedCylinder(radius, 0, height, color, shape);
}

Model& Model::Sphere(float radius, Color color, const Shape& shape) {
  // Half as many bands from pole to pole as there are sides around, and at least three: 12 sides
  // give six bands of 30 degrees.
  return Lathe(Arc({}, radius, -90, 90, std::max(3, shape.sides / 2)), color, shape);
}

Model& Model::Dome(float radius, Color color, const Shape& shape) {
  std::vector<ProfilePoint> profile = Arc({}, radius, 0, 90, std::max(2, shape.sides / 4));
  // Starting the profile at the centre adds a band that closes the underside.
  if (shape.bottom) profile.insert(profile.begin(), ProfilePoint{});
  return Lathe(profile, color, shape);
}

Model& Model::Torus(float radius, float tubeRadius, Color color, const Shape& shape,
                    int tubeSides) {
  // The profile goes once round the tube and ends where it began, so there is no open edge.
  return Lathe(Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), color, shape);
}

Model& Model::Lathe(const std::vector<ProfilePoint>& profile, Color color, const Shape& shape) {
  const auto loop = [&](const ProfilePoint& point) {
    return Loop(Circle(point.radius, shape.sides), point.height);
  };
  Model body;
  for (size_t i = 1; i < profile.size(); ++i) {
    // A point's colour starts with the band that follows it and lasts until another point brings a
    // new one. A colour on the last point has no band to paint.
    color = profile[i - 1].color.value_or(color);
    body.AddBand(loop(profile[i - 1]), loop(profile[i]), color);
  }
  return Add(body, shape);
}

Model& Model::Extrude(const std::vector<Vec2>& outline, float depth, Color color,
                      const Shape& shape) {
  // `AddBand` takes the loops to be anticlockwise; a clockwise outline would turn the sides
  // inward.
  const std::vector<Vec2> points = Anticlockwise(outline);
  Model slab;
  // The ends go through `AddOutline`, since the outline may be concave and the plain fan of
  // `AddFace` would spill out of it.
  if (shape.bottom) slab.AddOutline(points, -depth / 2, false, color);
  slab.AddBand(Loop(points, -depth / 2), Loop(points, depth / 2), color);
  slab.AddOutline(points, depth / 2, true, shape.top.value_or(color));
  return Add(slab, shape);
}

Model& Model::Quad(Vec2 size, Color color, const Shape& shape) {
  return Face(Reversed(Loop(Rectangle(size), 0)), color, shape);
}

Model& Model::Disc(float radius, Color color, const Shape& shape) {
  return Face(Reversed(Loop(Circle(radius, shape.sides), 0)), color, shape);
}

Model& Model::Ring(float innerRadius, float outerRadius, Color color, const Shape& shape) {
  // The order of the profile sets the side: from the outer edge inward the ring looks up, from the
  // inner edge outward it would look down.
  return Lathe({{outerRadius, 0}, {innerRadius, 0}}, color, shape);
}

Model& Model::Flat(const std::vector<Vec2>& outline, Color color, const Shape& shape) {
  Model flat;
  flat.AddOutline(Anticlockwise(outline), 0, true, color);
  return Add(flat, shape);
}

Model& Model::Face(const std::vector<Vec3>& corners, Color color, const Shape& shape) {
  Model face;
  face.AddFace(corners, color);
  return Add(face, shape);
}

Model& Model::Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides, float glow) {
  // Makes `thickness` the distance between opposite flat sides, given an even number of them. With
  // four sides and a thickness of 1 the radius is 0.707, which gives a square of side 1.
  const float radius = thickness / 2 / std::cos(kPi / float(sides));
  Model bar;
  bar.Cylinder(radius, glm::distance(from, to), color, {.axis = Axis::Z, .sides = sides});
  const Vec3 way = Normalized(to - from);
  // A nearly vertical beam runs along `kUp`, which then cannot fix its roll, so another direction
  // stands in.
  const Vec3 up = std::abs(way.y) > 0.999f ? kForward : kUp;
  Append(bar, Compose((from + to) / 2.0f, LookRotation(way, up)), glow);
  return *this;
}

Model& Model::Add(const Model& part, const Shape& shape) {
  Append(part, Placement(shape), shape.glow);
  return *this;
}

Model& Model::AddPair(const Model& part, const Shape& shape) {
  // The part is placed first and mirrored afterwards, so one at x = 2 gets its twin at x = -2. The
  // temporary model keeps what is already in this one from being mirrored as well.
  return Add(Model().Add(part, shape).MirrorX());
}

Model& Model::AddAround(const Model& part, int count, Axis axis, float firstDegrees) {
  // The second column is where a shape's y goes, which is the direction of the axis. The part must
  // already stand away from that axis, or the copies turn on the spot.
  const Vec3 direction(LayAlong(axis)[1]);
  for (int i = 0; i < count; ++i) {
    Append(part, Compose({}, AngleAxis(firstDegrees + 360 * float(i) / float(count), direction)));
  }
  return *this;
}

Model& Model::MirrorX() {
  // Appends from a copy, because `Append` reads the part while it adds to this model's own
  // vertices.
  Append(Model(*this), Mirror());
  return *this;
}

Model& Model::Paint(const std::function<Color(Vec3, Color)>& paint) {
  // Positions are those in this model at the time of the call, before any later `Add` moves it
  // into another.
  for (Vertex& vertex : _vertices) {
    vertex.color = ToColor32(paint(vertex.position, ToColor(vertex.color)));
  }
  return *this;
}

MeshPtr Model::Build() const { return std::make_shared<const Mesh>(_vertices, _indices); }

void Model::AddFace(std::vector<Vec3> corners, Color color) {
  // Corners meet at the tip of a cone or the ridge of a roof.
  const auto meet = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
  corners.erase(std::unique(corners.begin(), corners.end(), meet), corners.end());
  // `std::unique` compares neighbours only, so the last corner has to be checked against the first
  // here.
  if (corners.size() > 1 && meet(corners.front(), corners.back())) corners.pop_back();

  Vec3 normal;
  for (size_t i = 2; i < corners.size(); ++i) {
    // Summing over the whole fan weights each triangle by its area, so a sliver at the start does
    // not spoil the direction.
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  // Fewer than three distinct corners, or corners on one line, have no area and add nothing.
  if (glm::length(normal) < 1e-9f) return;

  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const Vec3& corner : corners) {
    // The corners are stored anew for this face, so its neighbours keep normals of their own and
    // the edges look sharp.
    _vertices.push_back({corner, glm::normalize(normal), ToColor32(color)});
  }
  for (uint32_t i = 2; i < corners.size(); ++i) {
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3. Such a fan is right only for a convex
    // face.
    _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  }
}

void Model::AddBand(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Color color) {
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    // This order makes the side look outward for anticlockwise loops. Both loops need the same
    // number of points; the last point joins up with the first.
    AddFace({lower[i], upper[i], upper[next], lower[next]}, color);
  }
}

void Model::AddOutline(std::vector<Vec2> outline, float height, bool facesUp, Color color) {
  while (outline.size() >= 3) {
    const size_t ear = FindEar(outline);
    const std::vector<Vec3> triangle = Loop(Corner(outline, ear), height);
    AddFace(facesUp ? Reversed(triangle) : triangle, color);
    // Cutting off one corner per triangle, an outline of five corners takes three rounds.
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
  }
}

void Model::Append(const Model& part, const Mat4& placement, float glow) {
  const glm::mat3 linear(placement);
  // Under an uneven scale the plain matrix would tilt normals off their faces; the inverse
  // transpose keeps them upright. A scale of 0 on any axis has no inverse.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  // Taken before the vertices are added, since the part's indices count from its own first vertex:
  // after 8 vertices, its index 0 becomes 8.
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (Vertex vertex : part._vertices) {
    vertex.position = Vec3(placement * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(forNormals * vertex.normal);
    // A part that already glows more strongly keeps its glow.
    vertex.glow = std::max(vertex.glow, glow);
    _vertices.push_back(vertex);
  }
  // A mirror image has its corners the other way round.
  const bool mirrored = glm::determinant(linear) < 0;
  for (size_t i = 0; i < part._indices.size(); i += 3) {
    _indices.push_back(first + part._indices[i]);
    _indices.push_back(first + part._indices[i + (mirrored ? 2 : 1)]);
    _indices.push_back(first + part._indices[i + (mirrored ? 1 : 2)]);
  }
}

std::vector<Vec2> StarOutline(int points, float innerRadius, float outerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = float(i) * kPi / float(points);
    // Outer and inner corners take turns, starting with a tip at the top. Five points give ten
    // corners, 36 degrees apart, in clockwise order, which `Extrude` and `Flat` turn round
    // themselves.
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
  }
  return outline;
}

MeshPtr CachedMesh(const std::string& key, const std::function<Model()>& make) {
  // Each level brings cars and wrecks in colours of its own.
  constexpr size_t kVerticesBetweenSweeps = 20'000;
  auto& [meshes, newVertices] = AppLocal<MeshCache>();
  // For a known key `make` is not run, so the key has to name whatever the shape depends on,
  // colours included.
  if (const auto known = meshes.find(key); known != meshes.end()) return known->second;

  MeshPtr mesh = make().Build();
  newVertices += mesh->Vertices().size();
  if (newVertices > kVerticesBetweenSweeps) {
    // A count of 1 means that only the cache still holds the mesh. Those in use elsewhere stay, so
    // a sweep may free little; the next one waits for another 20,000 new vertices.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.use_count() == 1; });
    newVertices = 0;
  }
  meshes[key] = mesh;
  return mesh;
}

Ref<Node> AddMesh(Ref<Node> parent, std::string name, MeshPtr mesh, const MeshOptions& options) {
  const Ref<Node> node = parent->AddChild(std::move(name), options.at);
  // Place, turn and scale go on the node and leave the mesh as it is, so many nodes can share one
  // cached mesh.
  node->SetLocalRotation(Euler(options.turn));
  node->SetLocalScale(options.scale);
  const auto renderer = node->Add<MeshRenderer>(std::move(mesh), options.material);
  renderer->castsShadow = options.castsShadow;
  renderer->shadowMesh = options.shadow;
  renderer->drawDistance = options.drawDistance;
  return node;
}

}  // namespace content::kit
