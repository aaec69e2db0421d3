#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content::kit {

/// Where the top of a round shape points, or the face of a flat one.
enum class Axis { X, Y, Z, MinusX, MinusY, MinusZ };

/// How a shape is put into a model: laid along `axis`, scaled, turned, then moved.
struct Shape {
  engine::Vec3 at = {};    ///< Of its centre, unless the shape says otherwise.
  engine::Vec3 turn = {};  ///< Degrees, as for `engine::Euler`.
  engine::Vec3 scale{1};
  Axis axis = Axis::Y;
  int sides = 8;       ///< Around a round shape.
  float glow = 0;      ///< 0 to 1: how much of the colour shows whatever the light.
  bool bottom = true;  ///< False leaves out the underside, for a shape that stands on something.
  std::optional<engine::Color> top = {};  ///< Another colour for the top face.
};

/// The top face of a tapered box.
struct Taper {
  engine::Vec2 size;        ///< Along x and z; 0 makes a ridge or a point.
  engine::Vec2 shift = {};  ///< Off the middle, along x and z.
};

/// A point on the line that a lathe sweeps around its axis.
struct ProfilePoint {
  float radius = 0;
  float height = 0;
  std::optional<engine::Color> color = {};  ///< Of the surface from this point on.
};

/// Collects flat-shaded, vertex-coloured shapes into one mesh.
///
///     kit::Model tree;
///     tree.Cylinder(0.2f, 1, kBark, {.at = {0, 0.5f, 0}, .sides = 5, .bottom = false})
///         .Cone(1, 2, kLeaves, {.at = {0, 2, 0}, .sides = 6});
///     kit::AddMesh(parent, "Tree", tree.Build());
class Model {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;

  /// 12 triangles.
  Model& Box(Vec3 size, Color color, const Shape& shape = {});
  /// A box with all its edges cut off by `bevel`; 44 triangles.
  Model& BevelledBox(Vec3 size, float bevel, Color color, const Shape& shape = {});
  /// `size` gives the bottom face and the height.
  Model& TaperedBox(Vec3 size, const Taper& top, Color color, const Shape& shape = {});
  /// A ramp that rises toward +z.
  Model& Wedge(Vec3 size, Color color, const Shape& shape = {});

  Model& Cylinder(float radius, float height, Color color, const Shape& shape = {});
  Model& TaperedCylinder(float bottomRadius, float topRadius, float height, Color color,
                         const Shape& shape = {});
  Model& Cone(float radius, float height, Color color, const Shape& shape = {});
  Model& Sphere(float radius, Color color, const Shape& shape = {});
  /// Half a sphere, placed by the centre of its flat side.
  Model& Dome(float radius, Color color, const Shape& shape = {});
  /// `radius` reaches to the middle of the tube.
  Model& Torus(float radius, float tubeRadius, Color color, const Shape& shape = {},
               int tubeSides = 4);
  /// Its outside is on the right of the profile: go out along the bottom, up, and in over the top.
  /// Only a radius of 0 closes an end.
  Model& Lathe(const std::vector<ProfilePoint>& profile, Color color, const Shape& shape = {});
  /// A slab along the axis. The outline may be concave and run either way round. Its points are
  /// (x, z) for `Axis::Y`, (x, y) for `Axis::Z` and (z, y), the side view, for `Axis::X`.
  Model& Extrude(const std::vector<Vec2>& outline, float depth, Color color,
                 const Shape& shape = {});

  // Flat shapes are seen only from the side that the axis points to. Their two dimensions are
  // those of an outline.
  Model& Quad(Vec2 size, Color color, const Shape& shape = {});
  Model& Disc(float radius, Color color, const Shape& shape = {});
  Model& Ring(float innerRadius, float outerRadius, Color color, const Shape& shape = {});
  Model& Flat(const std::vector<Vec2>& outline, Color color, const Shape& shape = {});
  /// A convex polygon, seen from the side where its corners run clockwise.
  Model& Face(const std::vector<Vec3>& corners, Color color, const Shape& shape = {});

  /// A bar between two points; square unless given more sides.
  Model& Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides = 4, float glow = 0);

  Model& Add(const Model& part, const Shape& shape = {});
  /// `part`, and its mirror image across x = 0.
  Model& AddPair(const Model& part, const Shape& shape = {});
  /// `count` copies of `part`, evenly turned about an axis through the origin.
  Model& AddAround(const Model& part, int count, Axis axis = Axis::Y, float firstDegrees = 0);
  /// Adds the mirror image across x = 0 of all that the model holds so far.
  Model& MirrorX();
  /// Recolours every vertex so far, for gradients and tints.
  Model& Paint(const std::function<Color(Vec3 position, Color color)>& paint);

  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  engine::MeshPtr Build() const;

 private:
  void AddFace(std::vector<Vec3> corners, Color color);
  void AddBand(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Color color);
  void AddOutline(std::vector<Vec2> outline, float height, bool facesUp, Color color);
  void Append(const Model& part, const engine::Mat4& placement, float glow = 0);

  std::vector<engine::Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

/// The corners of a star or cog for `Model::Extrude` and `Model::Flat`, with one point upward.
std::vector<engine::Vec2> StarOutline(int points, float innerRadius, float outerRadius);

/// The mesh known by `key`, which `make` builds when it is new or was dropped while out of use.
engine::MeshPtr CachedMesh(const std::string& key, const std::function<Model()>& make);

struct MeshOptions {
  engine::Vec3 at = {};
  engine::Vec3 turn = {};  ///< Degrees.
  engine::Vec3 scale{1};
  engine::MaterialPtr material = {};
  bool castsShadow = true;
  engine::MeshPtr shadow = {};  ///< A simpler mesh that casts the shadow.
  float drawDistance = 0;       ///< 0 means as far as the fog reaches.
};

/// Adds a child that draws `mesh`.
engine::Ref<engine::Node> AddMesh(engine::Ref<engine::Node> parent, std::string name,
                                  engine::MeshPtr mesh, const MeshOptions& options = {});

}  // namespace content::kit
