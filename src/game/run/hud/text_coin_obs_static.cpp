#include "game/run/hud/text_coin_obs_static.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/common/simple_pool.h"

namespace Kelvro::Merge {

void TextCoinObsStatic::Appear(int coin, engine::Vec3 pos, engine::Ref<engine::Canvas> /*canvas*/,
                               engine::Ref<engine::Camera> worldCamera) {
  engine::tween::KillAll(rect);
  // Every canvas lies over the screen, so a screen point is a world position on any of them.
  rect->node->SetPosition({engine::Vec2(worldCamera->WorldToScreen(pos)), 0});
  textCoin->text = "+" + std::to_string(coin);
  engine::tween::AnchorMoveY(rect, rect->AnchoredPosition().y + 5, 0.5f).OnComplete([label = node] {
    SimplePool::Despawn(label);
  });
}

}  // namespace Kelvro::Merge
