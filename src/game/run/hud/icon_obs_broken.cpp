/*
 * Flies a pooled icon sideways and then up and pays out at the end; InitIcon has to come first,
 * since it stores the amount that the end of the flight hands over.
 */
#include "game/run/hud/icon_obs_broken.h"

#include "engine/ui/ui_tween.h"
#include "game/foundation/common/simple_pool.h"
#include "game/run/controller/game_quorvane_controller.h"

namespace tween = engine::tween;

void IconObsBroken::InitIcon(TypePartCar typePartCar) {
  const DataObs& parts = *GameQuorvaneController::Instance()->DataObs;
  _typePartCar = typePartCar;
  IconObs->sprite = parts.IconPartCar(_typePartCar);
  coinAdd = parts.NumbCoinPartCar(_typePartCar);
}

void IconObsBroken::Appear(engine::Color color1, engine::Color color2, float timeMoveX,
                           float timeMoveY, const engine::Curve& /*animationCurve*/,
                           std::function<void(int)> actionAddCoin) {
  // Undoes the end of an earlier flight, which left the icon high up and scaled to 0.6.
  rect->SetAnchoredPosition({200, -500});
  node->SetLocalScale(0);

  // The tint can outlast a flight, and so reach into the icon's next use.
  tween::KillAll(IconBg);
  IconBg->color = color1;
  tween::Tint(IconBg, color2, 0.8f).SetDelay(0.2f);

  // On the second leg the scale goes from 0.6 to 1.1 and back, each way in a third of `timeMoveY`,
  // so the pulse ends at two thirds of the rise.
  engine::Sequence(this)
      .Append(tween::AnchorMoveX(rect, 0, timeMoveX))
      .Join(tween::Scale(node, 0.6f, timeMoveX))
      .Append(tween::AnchorMoveY(rect, kRise, timeMoveY))
      .Join(tween::Scale(node, 1.1f, timeMoveY / 3).SetLoops(2, engine::LoopType::Yoyo))
      .OnComplete([this, addCoin = std::move(actionAddCoin)] {
        engine::CallIfSet(addCoin, coinAdd);
        SimplePool::Despawn(node);
      });
}
