/*
 * Sends queued icons off one at a time, and the end of each flight calls UpdateText, which adds
 * the coins to a total that shows for a while and then starts again from zero.
 */
#include "game/run/hud/ui_show_icon_broken.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/common/simple_pool.h"
#include "game/run/hud/icon_obs_broken.h"

namespace Kelvro::Merge {

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 2;
}  // namespace

void UIShowIconBroken::Update() {
  // The countdown stands still while the queue is empty, so what is left of it still delays the
  // next icon.
  if (_obstacles.empty()) return;
  _count -= engine::Time::Delta();
  if (_count > 0) return;
  SpawnIcon();
  _count = timeInterval;
}

void UIShowIconBroken::SpawnIcon() {
  if (_obstacles.empty()) return;
  const TypePartCar kind = _obstacles.front();
  _obstacles.pop_front();

  const auto icon = SimplePool::Spawn(IconObsBrokenTemplate, true);
  icon->InitIcon(kind);
  icon->node->SetParent(transIcon, false);
  icon->Appear(color1, color2, timeMoveX, timeMoveY, CurveMove,
               [self = engine::Ref(this)](int coin) { self->UpdateText(coin); });
}

void UIShowIconBroken::UpdateText(int coin) {
  // Killing the old sequence also cancels its reset, so 5 and then 3 within the hold show as +8.
  // Once the reset has run, even during the fade-out, a payment counts from zero.
  sequenceShowText.Kill();
  numberCoin = engine::SaturatingAdd(numberCoin, coin);
  textMoney->text = "+" + std::to_string(numberCoin);
  sequenceShowText = engine::Sequence(this)
                         .Append(engine::tween::Fade(canvasTextMoney, 1, kFadeSeconds))
                         .AppendInterval(kHoldSeconds)
                         .AppendCallback([this] { numberCoin = 0; })
                         .Append(engine::tween::Fade(canvasTextMoney, 0, kFadeSeconds));
}

}  // namespace Kelvro::Merge
