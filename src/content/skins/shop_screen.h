#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace Quorvane {
class ShopSkinUI;
}

namespace content {

/// The shop's screen, closed and as yet without catalogue and models.
engine::Ref<Quorvane::ShopSkinUI> BuildShopScreen(engine::Ref<engine::Node> canvas,
                                                  engine::TexturePtr preview);

/// A name plate for the shop's preview. It starts inactive.
engine::Ref<engine::Node> AddSkinName(const Quorvane::ShopSkinUI& shop, const std::string& name);

}  // namespace content
