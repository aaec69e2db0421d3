#include "engine/render/still_life.h"

#include "engine/core/app_local.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kOversampling = 2;

detail::View ViewOf(const StillLife& scene, IVec2 pixels) {
  const float distance = glm::distance(scene.eye, scene.lookAt);
  detail::View view{
      .eye = scene.eye,
      .rotation = LookRotation(scene.lookAt - scene.eye),
      .halfExtents =
          Vec2(float(pixels.x) / float(pixels.y), 1) * std::tan(scene.fieldOfView * kDegToRad / 2),
      .nearPlane = distance / 30,
      .farPlane = distance * 100,
      .sunColor = scene.light,
  };
  // From over the viewer's left shoulder.
  view.sunDirection = Normalized(view.rotation * Vec3(0.45f, 0, 0.55f) - kUp * 0.7f);
  view.atmosphere.ambientSky = Rgb(0xacb2c0) * scene.light;
  view.atmosphere.ambientGround = Rgb(0x84807c) * scene.light;
  if (scene.outdoors) {
    view.MoveOutdoors(scene.outdoors->air);
    view.shadowStrength = scene.outdoors->shadowStrength;
  }
  for (const StillLife::Item& item : scene.items) {
    if (item.shadow && view.shadowStrength > 0)
      view.shadows.push_back({item.shadow, item.placement});
    if (item.mesh)
      view.Add({item.mesh, item.placement, item.material ? *item.material : Material{}});
  }
  return view;
}

std::vector<Color32> Expose(detail::View view, IVec2 size) {
  auto& painter = AppLocal<detail::Painter>();
  painter.Prepare(view);
  detail::Framebuffer film;
  film.Bind(size);
  painter.Paint(view, size);
  return detail::ReadPixels(size);
}

/// Averages the premultiplied samples of each pixel and lays them over the background.
std::vector<Color32> Develop(const std::vector<Color32>& samples, IVec2 pixels,
                             const StillLife& scene) {
  const auto premultiplied = [](Color color) { return color.Shaded(color.a); };
  const int stride = pixels.x * kOversampling;
  std::vector<Color32> picture;
  picture.reserve(size_t(pixels.x) * size_t(pixels.y));
  for (int y = 0; y < pixels.y; ++y) {
    const Color behind = Lerp(premultiplied(scene.backgroundBottom),
                              premultiplied(scene.backgroundTop), float(y) / float(pixels.y));
    for (int x = 0; x < pixels.x; ++x) {
      const int corner = (y * stride + x) * kOversampling;
      Color sum = kClear;
      for (int i = 0; i < kOversampling * kOversampling; ++i) {
        sum = sum + ToColor(samples[corner + i / kOversampling * stride + i % kOversampling]);
      }
      const Color front = sum * (1.0f / (kOversampling * kOversampling));
      const Color both = front + behind * (1 - front.a);
      picture.push_back(ToColor32(both.a > 0 ? both.Shaded(1 / both.a) : kClear));
    }
  }
  return picture;
}

}  // namespace

TexturePtr Photograph(IVec2 pixels, std::function<StillLife()> compose) {
  pixels = glm::clamp(pixels, 1, 2048);
  return Texture::Deferred(pixels.x, pixels.y, [pixels, compose = std::move(compose)] {
    const StillLife scene = compose();
    return Develop(Expose(ViewOf(scene, pixels), pixels * kOversampling), pixels, scene);
  });
}

}  // namespace engine
