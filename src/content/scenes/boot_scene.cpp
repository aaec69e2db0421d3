/*
 * Builds the first scene: the services and ad objects, then a splash with a title picture and a
 * loading bar. The picture is layered from back to front in the order of the calls. The splash
 * component receives the bar's fill, the group of the whole canvas and the consent manager, and
 * runs the loading from there.
 */
#include "content/scenes/boot_scene.h"

#include "content/analytics/game_service_template.h"
#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "content/store/ad_objects.h"
#include "engine/tween/tween.h"
#include "game/foundation/boot/splash_loading.h"
#include "game/foundation/boot/ump_sdk_manager.h"
#include "game/monetisation/ads/hybrid_mediation_controller.h"

namespace content {

using namespace engine;

namespace {

/// With the bar's last fill and the fade, the boot takes two seconds.
constexpr float kBootSeconds = 1.2f;

Ref<Image> Picture(Ref<Node> parent, const std::string& name, const Placement& place) {
  return kit::Icon(parent, Sprite::Load("splash/" + name + ".svg"), place);
}

void AddTitlePicture(Ref<Node> screen) {
  kit::GradientBackdrop(screen, Rgb(0x1f7ff0), palette::kSky);
  kit::Sunburst(screen, Placement::Around(anchor::kBottom, {0, 760}, Vec2(2400)),
                kWhite.WithAlpha(0.4f));
  Picture(screen, "cloud", Placement::Around(anchor::kTopLeft, {170, -170}, {340, 150}));
  Picture(screen, "cloud", Placement::Around(anchor::kRight, {-90, 210}, {280, 120}));
  // Anchored to both bottom corners with no extra width, so the land is as wide as the screen and
  // 900 high. Cover keeps its proportions and crops the rest, where a plain fit would stretch it
  // or leave gaps.
  Picture(screen, "land",
          {.anchorMin = anchor::kBottomLeft,
           .anchorMax = anchor::kBottomRight,
           .pivot = anchor::kBottom,
           .sizeDelta = {0, 900}})
      ->fit = Image::Fit::Cover;

  const auto crash =
      Picture(screen, "crash", Placement::At(anchor::kBottom, {0, 370}, {1080, 760}))->node;
  // A child of the crash picture, so its offset counts from that picture's corner and the two stay
  // together.
  const auto tire =
      Picture(crash, "tire", Placement::Around(anchor::kBottomLeft, {330, 262}, Vec2(440)))->node;
  // One clockwise turn in 1.2 seconds, 300 degrees per second. Since -360 looks the same as 0 and
  // the ease is linear, the loop restarts without a jump or a pause.
  tween::Value(tire, 0.0f, -360.0f, 1.2f,
               [tire](float degrees) { tire->SetLocalRotation(Euler(0, 0, degrees)); })
      .SetEase(Ease::Linear)
      .SetLoops(kForever);

  Picture(screen, "title", Placement::Around({0.5f, 0.78f}, {}, {1060, 334}));
  kit::Text(screen, {.text = "LAUNCH. SMASH. MERGE.",
                     .place = Placement::Around({0.5f, 0.78f}, {0, -220}, {900, 80}),
                     .size = 56});
}

void AddSplash(Ref<Node> root) {
  const auto node = root->AddChild("Splash");
  const auto screen = AddCanvas(node, "SplashCanvas", order::kSplash)->node;
  AddTitlePicture(screen);
  const auto bar = kit::ProgressBar(
      screen, {.place = Placement::At(anchor::kBottom, {0, kBannerStrip + 34}, {760, 68}),
               .color = palette::kYellow});
  bar.fill->fillAmount = 0;
  bar.label->text = "LOADING";

  const auto splash = node->Add<DoveZidu::Utility::Loading::SplashLoading>();
  splash->loadingCanvasGroup = screen->Add<CanvasGroup>();
  splash->progressFillerImage = bar.fill;
  splash->durationTime = kBootSeconds;
  // The consent manager gets a node beside the splash, not under it, so removing the splash node
  // leaves it in place.
  splash->uMPSdkManager = root->AddChild("Consent")->Add<UMPSdkManager>();
}

}  // namespace

void BuildBootScene(Ref<Node> root) {
  GameServiceTemplate().Instantiate(root);
  AddNativeAds(root);
  AddAdManager(root)->Add<Zephlin::HybridMediationController>();
  AddSplash(root);
}

}  // namespace content
