/*
 * Measures the mesh of every tire tier for radius, centring, width and triangle count, then checks
 * that a tier outside the table gives the mesh of the nearest end.
 */
#include "content/tires/tire_models.h"

#include "support/engine_test.h"

namespace content {
namespace {

using TireModels = EngineTest;

TEST_F(TireModels, EveryTierFitsTheRunsColliderAndTheBoardsTriangleBudget) {
  for (int level = 0; level < kTireTierCount; ++level) {
    SCOPED_TRACE(level);
    const engine::MeshPtr mesh = TireMesh(level);
    float radius = 0;
    for (const engine::Vertex& vertex : mesh->Vertices()) {
      // The axle has to lie along x, so the radius is measured in the yz plane.
      radius = std::max(radius, std::hypot(vertex.position.y, vertex.position.z));
    }
    EXPECT_NEAR(radius, 1, 0.1f);
    EXPECT_NEAR(mesh->Bounds().Center().x, 0, 0.01f);
    EXPECT_NEAR(mesh->Bounds().Size().x, 0.9f, 0.15f);
    EXPECT_LE(mesh->Indices().size() / 3, 500u);
  }
  EXPECT_EQ(TireMesh(-1), TireMesh(0));
  EXPECT_EQ(TireMesh(99), TireMesh(kTireTierCount - 1));
}

}  // namespace
}  // namespace content
