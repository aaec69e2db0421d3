#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/progression/skins/shop_skin_data_so.h"

namespace content {

struct SkinModel;

/// A turntable with a light and a camera of its own, which the game's camera does not see.
struct Showroom {
  engine::Ref<engine::Node> node;  ///< It starts inactive, and costs nothing while it is.
  engine::Ref<engine::Node> turntable;
  engine::TexturePtr picture;  ///< Transparent around the turntable.

  /// A place on the turntable for models of that type.
  engine::Ref<engine::Node> AddMount(Quorvane::ModelSkinType type) const;
  /// Turns the model's best side to the camera each time it is shown, and then slowly on.
  void Present(engine::Ref<engine::Node> model) const;
};

Showroom BuildShowroom(engine::Ref<engine::Node> parent);

/// A photograph of the model, for its cell.
engine::SpritePtr SkinIcon(Quorvane::ModelSkinType type, const SkinModel& model);

}  // namespace content
