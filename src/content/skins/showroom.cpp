/*
 * Sets up a small separate scene in which skins are shown on a turntable, and takes the still
 * pictures used as icons. BuildShowroom creates the light, the camera and the table; AddMount then
 * provides a holder for a kind of model, and Present animates a model placed there. The camera
 * draws into a texture, returned as `picture`, for a user interface to display.
 */
#include "content/skins/showroom.h"

#include "content/kit/palette.h"
#include "content/kit/ui_effects.h"
#include "content/layers.h"
#include "content/skins/skin_models.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/still_life.h"

namespace content {

using namespace engine;
using Quorvane::ModelSkinType;

namespace {

// Used for both light and camera, so neither affects other layers.
constexpr LayerMask kLayers = LayerMask::Of(layer::kShopPreview);
constexpr float kSecondsPerTurn = 11;

/// Shows a model's best side to a viewer at -z.
Quat BestSide(ModelSkinType type, float lean) {
  // The right-hand turn acts first, so a stick is faced to the viewer and then leaned sideways.
  // Engines ignore `lean`.
  return type == ModelSkinType::Engine ? Euler(0, 40, 0) : Euler(0, 0, -lean) * Euler(0, 138, 0);
}

kit::Model Turntable() {
  using namespace palette;
  constexpr Color kTop = Rgb(0xb9bfe6);
  // The profile ends at height 0, which makes the table's top the zero level for mounts. The 16
  // lamps sit on the band of radius 1.78, 22.5 degrees apart.
  return kit::Model()
      .Lathe({{0, -0.42f},
              {2, -0.42f},
              {2, -0.28f},
              {1.86f, -0.2f, kYellow},
              {1.78f, -0.2f},
              {1.78f, -0.04f},
              {1.72f, 0},
              {1.56f, 0, kTop},
              {1.1f, 0, kTop.Shaded(0.88f)},
              {0, 0}},
             kNavy, {.sides = 32})
      .AddAround(
          kit::Model().Box({0.16f, 0.1f, 0.06f}, kWhite, {.at = {0, -0.12f, 1.78f}, .glow = 1}),
          16);
}

}  // namespace

Ref<Node> Showroom::AddMount(ModelSkinType type) const {
  const auto mount = turntable->AddChild(EnumName(type));
  mount->SetLocalRotation(BestSide(type, 16));
  if (type == ModelSkinType::Engine) {
    // Raises the engine by the depth of its foot, so the sole rests on the table.
    mount->SetLocalPosition({0, kEngineFootDepth, 0});
  } else {
    mount->SetLocalPosition({-0.4f, 0.1f, 0});
    mount->SetLocalScale(0.95f);
  }
  return mount;
}

void Showroom::Present(Ref<Node> model) const {
  kit::PopIn(model);
  // Copies the turntable reference instead of `this`, so the animation does not depend on the
  // Showroom object. 0 and 360 degrees are the same pose, so the loop restarts without a jump.
  kit::Animate(model, [table = turntable] {
    const auto turnTo = [table](float degrees) { table->SetLocalRotation(Euler(0, degrees, 0)); };
    return tween::Value(table, 0.0f, 360.0f, kSecondsPerTurn, turnTo)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever);
  });
}

Showroom BuildShowroom(Ref<Node> parent) {
  // Out of the reach of the levels' lamps.
  const auto node = parent->AddChild("Showroom", {0, -200, -200});
  node->layer = layer::kShopPreview;
  node->SetActive(false);

  const auto sun = node->AddChild("Sun")->Add<Light>();
  sun->layers = kLayers;
  sun->intensity = 1.15f;
  sun->node->SetLocalRotation(Euler(42, 25, 0));

  const auto camera = node->AddChild("Camera", {0, 4.2f, -10})->Add<Camera>();
  camera->node->LookAt(node->ToWorldPoint({0, 1.7f, 0}));
  camera->fieldOfView = 30;
  camera->farPlane = 30;
  camera->layers = kLayers;
  camera->target = Texture::RenderTarget(768, 768);

  return {.node = node,
          .turntable = kit::AddMesh(node, "Turntable", Turntable().Build()),
          .picture = camera->target};
}

SpritePtr SkinIcon(ModelSkinType type, const SkinModel& model) {
  return Sprite::FromTexture(Photograph({192, 192}, [type, &model] {
    const bool isEngine = type == ModelSkinType::Engine;
    const Quat turn = BestSide(type, 42);
    // The model's middle after turning. Shifting by its negative brings it to the origin, so the
    // turn does not move the model out of the picture.
    const Vec3 middle = turn * Vec3(0, isEngine ? 0.42f : 1.85f, 0);
    return StillLife{.items = {{model.Mesh(), Compose(-middle, turn)}},
                     .eye = isEngine ? Vec3(0, 2.2f, -6.2f) : Vec3(0, 0.8f, -6)};
  }));
}

}  // namespace content
