/*
 * Gives the workshop's meshes one shared material without fog, and lets chosen ones cast the
 * shadow of another shape.
 */
#include "content/workshop/workshop_layout.h"

#include "engine/core/app_local.h"

namespace content::workshop {

using namespace engine;

namespace {

struct Indoors {
  MaterialPtr material = std::make_shared<Material>(Material{.fog = false});
};

}  // namespace

Ref<Node> AddIndoorMesh(Ref<Node> parent, std::string name, MeshPtr mesh,
                        kit::MeshOptions options) {
  // These three settings replace whatever the caller passed; the other options go through
  // unchanged.
  options.material = AppLocal<Indoors>().material;
  options.castsShadow = false;
  options.drawDistance = 60;
  return kit::AddMesh(parent, std::move(name), std::move(mesh), options);
}

void CastShadow(Ref<Node> node, MeshPtr shape, float height) {
  const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
  renderer->castsShadow = true;
  renderer->shadowMesh = std::move(shape);
  // Turns a workshop height into a world height: 0.4 becomes 0.6.
  renderer->shadowFloor = kOrigin.y + height;
}

}  // namespace content::workshop
