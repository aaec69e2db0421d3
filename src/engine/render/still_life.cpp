/*
 * Renders a small composed scene into a texture with a transparent or coloured backdrop.
 * Photograph returns a deferred texture; when its pixels are wanted, the scene is composed, turned
 * into a view and painted on a film of twice the size. The film is then read back strip by strip,
 * averaged down and laid over a vertical gradient.
 */
#include "engine/render/still_life.h"

#include "engine/core/app_local.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kOversampling = 2;

detail::View ViewOf(const StillLife& scene, IVec2 pixels) {
  // The clip planes follow the distance, so that scenes of any scale keep the same depth ratio:
  // from 3 units away they lie at 0.1 and 300. The eye must therefore not coincide with its
  // target.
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
    if (item.shadow && view.shadowStrength > 0) {
      view.shadows.push_back({item.shadow, item.placement});
    }
    if (item.mesh) {
      view.Add({item.mesh, item.placement, item.material ? *item.material : Material{}});
    }
  }
  return view;
}

/// The average of the premultiplied samples of one pixel, out of the rows that make its row.
Color Resolve(const std::vector<Color32>& samples, int x) {
  // The samples hold kOversampling film rows end to end, so this is the length of one.
  const size_t stride = samples.size() / kOversampling;
  glm::ivec4 sum;
  for (size_t row = 0; row < kOversampling; ++row) {
    for (int column = 0; column < kOversampling; ++column) {
      const Color32 sample = samples[row * stride + size_t(x * kOversampling + column)];
      sum += glm::ivec4(sample.r, sample.g, sample.b, sample.a);
    }
  }
  const Vec4 mean = Vec4(sum) * (1.0f / (255 * kOversampling * kOversampling));
  return {mean.x, mean.y, mean.z, mean.w};
}

/// Lays what the bound film shows over the background.
std::vector<Color32> Develop(IVec2 pixels, const StillLife& scene) {
  const auto premultiplied = [](Color color) { return color.Shaded(color.a); };
  std::vector<Color32> picture;
  picture.reserve(size_t(pixels.x) * size_t(pixels.y));
  for (int y = 0; y < pixels.y; ++y) {
    // Row 0 is the bottom one, as in OpenGL's read-back. Blending premultiplied colours keeps the
    // hue of a clear end out of the gradient.
    const Color behind = Lerp(premultiplied(scene.backgroundBottom),
                              premultiplied(scene.backgroundTop), float(y) / float(pixels.y));
    const auto samples =
        detail::ReadPixels(IVec2(pixels.x, 1) * kOversampling, {0, y * kOversampling});
    for (int x = 0; x < pixels.x; ++x) {
      const Color front = Resolve(samples, x);
      const Color both = front + behind * (1 - front.a);
      // Divides the alpha out again: a premultiplied red of 0.25 at alpha 0.5 is stored as 0.5.
      // Without any alpha there is nothing to divide by.
      picture.push_back(ToColor32(both.a > 0 ? both.Shaded(1 / both.a) : kClear));
    }
  }
  return picture;
}

std::vector<Color32> Shoot(const StillLife& scene, IVec2 pixels) {
  auto& painter = AppLocal<detail::Painter>();
  detail::View view = ViewOf(scene, pixels);
  painter.Prepare(view);
  painter.store.BindFilm(pixels * kOversampling);
  painter.Paint(view, pixels * kOversampling);
  // Reads from the film, which must still be bound here.
  return Develop(pixels, scene);
}

}  // namespace

TexturePtr Photograph(IVec2 pixels, std::function<StillLife()> compose) {
  pixels = glm::clamp(pixels, 1, 2048);
  // `compose` runs only when the pixels are made, so whatever it refers to must live until then.
  return Texture::Deferred(pixels.x, pixels.y, [pixels, compose = std::move(compose)] {
    return Shoot(compose(), pixels);
  });
}

}  // namespace engine
