/*
 * Sends a burst of currency icons from a UI rect to the matching HUD counter and calls back when
 * the flights are over. Play and PlayFromButton start a Fly routine per currency and pass the
 * handles to Await, whose own routine polls them frame by frame. Fly gets the sprite and the
 * counter from the wallet, spawns the icons through LaunchIcon, waits out the computed time and
 * destroys them. Balances are not touched here.
 */
#include "game/progression/currency/currency_fly_to_view_with_anim.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/currency/currency_view_ui.h"

namespace Quorvane::Currency {

using engine::RectTransform;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kLandingScale = 0.65f;
constexpr float kShrinkShare = 0.85f;  ///< Of the flight's time.
constexpr float kLingerSeconds = 0.05f;

// Goes through screen space, since the button and the counter may have different parents, and ends
// in the layer's own units, in which the icons move.
Vec3 CenterIn(const RectTransform& layer, const RectTransform& rect) {
  return {layer.ScreenToLocal(rect.ScreenRect().Center()), 0};
}

engine::Routine CallWhenEnded(std::vector<engine::RoutineHandle> flights,
                              engine::Action onComplete) {
  // With no flights, or only ended ones, the loop is skipped and the callback runs without waiting
  // a frame.
  while (std::ranges::any_of(flights, &engine::RoutineHandle::IsRunning)) {
    co_await engine::NextFrame();
  }
  engine::CallIfSet(onComplete);
}

}  // namespace

void CurrencyFlyIcon::Awake() {
  if (!image) image = node->Get<engine::Image>();
  Rect();
}

// Looks the rect up on demand, so it also works before Awake has run.
Ref<RectTransform> CurrencyFlyIcon::Rect() {
  if (!rect) rect = node->Get<RectTransform>();
  return rect;
}

void CurrencyFlyIcon::SetSprite(engine::SpritePtr sprite) {
  if (image) image->sprite = std::move(sprite);
}

void CurrencyFlyToViewWithAnim::PlayFromButton(Ref<RectTransform> source, int coinAmount,
                                               int gearAmount, engine::Action onComplete) {
  std::vector<engine::RoutineHandle> flights;
  if (coinAmount > 0) flights.push_back(StartRoutine(Fly(CurrencyType::Coin, source, coinAmount)));
  if (gearAmount > 0) flights.push_back(StartRoutine(Fly(CurrencyType::Gear, source, gearAmount)));
  Await(std::move(flights), std::move(onComplete));
}

void CurrencyFlyToViewWithAnim::Play(CurrencyType type, Ref<RectTransform> source, int amount,
                                     engine::Action onComplete) {
  Await({StartRoutine(Fly(type, source, amount))}, std::move(onComplete));
}

// With the defaults, 6000 gives 5 + 2 = 7 icons, and anything from 17500 up gives 12. A step below
// 1 counts as 1, which keeps the division valid.
int CurrencyFlyToViewWithAnim::GetIconCount(int amount) const {
  const int extra = std::max(amount, 0) / std::max(amountPerExtraIcon, 1);
  return engine::Clamp(engine::SaturatingAdd(minIconCount, extra), minIconCount, maxIconCount);
}

void CurrencyFlyToViewWithAnim::Await(std::vector<engine::RoutineHandle> flights,
                                      engine::Action onComplete) {
  _playRoutine.Stop();
  _playRoutine = StartRoutine(CallWhenEnded(std::move(flights), std::move(onComplete)));
}

engine::Routine CurrencyFlyToViewWithAnim::Fly(CurrencyType type, Ref<RectTransform> source,
                                               int amount) {
  const auto wallet = CurrenciesController::Instance();
  if (!flyLayer || !flyIconTemplate || !source || !wallet) co_return;
  const auto view = wallet->TryGetCurrencyView(type);
  const engine::SpritePtr sprite = wallet->GetIcon(type);
  if (!view || !view->IconRect() || !sprite) co_return;

  // Both ends are read once at the start; a counter that moves later is not followed.
  const Vec3 from = CenterIn(*flyLayer, *source);
  const Vec3 to = CenterIn(*flyLayer, *view->IconRect());
  const int count = GetIconCount(amount);
  std::vector<Ref<engine::Node>> icons;
  icons.reserve(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    icons.push_back(LaunchIcon(sprite, from, to, staggerBetweenIcons * float(i)));
  }

  // Waits for the icon that starts last: with the defaults and 5 icons, 4 * 0.045 + 0.18 + 0.52 +
  // 0.05 = 0.93 seconds. Icons that land earlier stay on the counter until then, as all are
  // destroyed together.
  co_await engine::RealSeconds(staggerBetweenIcons * float(count - 1) + spreadDuration +
                               flyDuration + kLingerSeconds);
  for (const auto icon : icons) engine::Destroy(icon);
}

Ref<engine::Node> CurrencyFlyToViewWithAnim::LaunchIcon(const engine::SpritePtr& sprite, Vec3 from,
                                                        Vec3 to, float delay) const {
  namespace tween = engine::tween;
  const auto flyIcon = flyIconTemplate.Instantiate(flyLayer->node);
  const auto icon = flyIcon->node;
  icon->SetActive(true);
  flyIcon->SetSprite(sprite);
  icon->SetLocalPosition(from);
  icon->SetLocalScale(1);

  const Vec3 spread(engine::Random().InsideUnitCircle() * spreadRadius, 0);
  // Delay, spread and flight follow one another, while the shrink runs beside the flight and ends
  // sooner, after about 0.44 of 0.52 seconds. Unscaled time keeps the icons in step with the real
  // seconds that Fly waits.
  engine::Sequence(icon)
      .AppendInterval(delay)
      .Append(tween::LocalMove(icon, from + spread, spreadDuration).SetEase(spreadEase))
      .Append(tween::LocalMove(icon, to, flyDuration).SetEase(flyEase))
      .Join(tween::Scale(icon, kLandingScale, flyDuration * kShrinkShare)
                .SetEase(engine::Ease::InQuad))
      .SetUnscaled();
  return icon;
}

}  // namespace Quorvane::Currency
