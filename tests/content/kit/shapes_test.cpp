/*
 * Checks the meshes that Model builds. Solids are measured by the volume their triangles enclose,
 * which exposes holes and inward faces, for each axis. Flat shapes are checked by normals and
 * bounds, and hidden faces by counting triangles.
 */
#include "content/kit/shapes.h"

#include <gtest/gtest.h>

namespace content::kit {
namespace {

using namespace engine;

/// Negative or too small when faces are missing or look inward. Also checks the stored normals.
float Volume(const Model& model) {
  const MeshPtr mesh = model.Build();
  float volume = 0;
  for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh->Vertices()[mesh->Indices()[i + n]]; };
    const Vec3 a = corner(0).position;
    const Vec3 facing = glm::cross(corner(1).position - a, corner(2).position - a);
    // The stored normal may lean about 8 degrees from the triangle's own.
    EXPECT_GT(glm::dot(glm::normalize(facing), corner(0).normal), 0.99f);
    // The signed volume of the tetrahedron between the origin and this triangle: corners (1,0,0),
    // (0,1,0), (0,0,1) give 1/6. Over a closed surface the parts outside the solid cancel out, so
    // it may lie anywhere.
    volume += glm::dot(a, facing) / 6;
  }
  return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwardHoweverTheyArePlaced) {
  const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  for (const Axis axis : {Axis::X, Axis::Y, Axis::Z, Axis::MinusX, Axis::MinusY, Axis::MinusZ}) {
    // The scale factors multiply to 1, so the placement distorts, turns and moves a solid without
    // changing its volume.
    const Shape placed{
        .at = {3, 1, -2}, .turn = {20, 50, 10}, .scale = {2, 0.5f, 1}, .axis = axis, .sides = 48};
    // The bevelled box loses about 0.01 along each of 12 edges 2 long, split in half: 8 - 0.12 =
    // 7.88. The slab is an L of area 3, 2 deep. The beam is 5 long and 0.5 thick, so 1.25, and its
    // mirrored copy doubles that.
    const struct {
      const char* name;
      Model model;
      float volume;
    } cases[] = {
        {"box", Model().Box({1, 2, 3}, kWhite, placed), 6},
        {"bevelled box", Model().BevelledBox({2, 2, 2}, 0.1f, kWhite, placed), 7.88f},
        {"wedge", Model().Wedge({1, 2, 3}, kWhite, placed), 3},
        {"cylinder", Model().Cylinder(1, 2, kWhite, placed), 2 * kPi},
        {"cone", Model().Cone(1, 3, kWhite, placed), kPi},
        {"sphere", Model().Sphere(1, kWhite, placed), 4 * kPi / 3},
        {"dome", Model().Dome(1, kWhite, placed), 2 * kPi / 3},
        {"torus", Model().Torus(2, 0.5f, kWhite, placed), 2 * kPi},
        {"concave slab", Model().Extrude(clockwiseL, 2, kWhite, placed), 6},
        {"mirrored beam", Model().Beam({1, 0, 0}, {1, 3, 4}, 0.5f, kWhite).MirrorX(), 2.5f},
    };
    for (const auto& [name, model, volume] : cases) {
      // The 2% leaves room for round shapes made of flat faces.
      EXPECT_NEAR(Volume(model), volume, volume * 0.02f) << name << ", axis " << int(axis);
    }
  }
}

TEST(Shapes, FlatShapesFaceAlongTheirAxis) {
  const Shape facingBack{.axis = Axis::MinusZ};
  const MeshPtr mesh = Model()
                           .Quad({4, 2}, kWhite, facingBack)
                           .Disc(1, kWhite, facingBack)
                           .Ring(0.5f, 1, kWhite, facingBack)
                           .Flat(StarOutline(5, 0.4f, 1), kWhite, facingBack)
                           .Build();
  for (const Vertex& vertex : mesh->Vertices()) EXPECT_NEAR(vertex.normal.z, -1, 1e-4f);
  // The quad is the largest of the four and sets the size; a depth of 0 shows that all lie in one
  // plane.
  EXPECT_EQ(mesh->Bounds().Size(), Vec3(4, 2, 0));
}

TEST(Shapes, HiddenAndEmptyFacesCostNoTriangles) {
  EXPECT_EQ(Model().Box(Vec3(1), kWhite, {.bottom = false}).TriangleCount(), 10);
  EXPECT_EQ(Model().Cone(1, 1, kWhite, {.sides = 5, .bottom = false}).TriangleCount(), 5);
  // Two triangles for each of 6 faces and 12 edges, and one for each of 8 corners: 12 + 24 + 8 =
  // 44.
  EXPECT_EQ(Model().BevelledBox(Vec3(1), 0.1f, kWhite).TriangleCount(), 44);
}

}  // namespace
}  // namespace content::kit
