/*
 * Draws a frame with the app's shared Painter and Stage, and reads the finished picture back for
 * screenshots. The cameras with a target come first, then the main view, then the overlay on top
 * of it. Each view's textures are prepared before its surface is bound for painting, because a
 * deferred texture may draw to paint itself. Reading back relies on the frame ending with the
 * window bound.
 */
#include "engine/render/graphics.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/rehearsal.h"
#include "engine/render/roster.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using detail::Painter;
using detail::View;

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;
// It is compared before each picture is painted, so the last one may overshoot it.
constexpr int64_t kPicturePixelsPerFrame = 50'000;

// When `glGetString` returns null, no known name is found and the answer is false.
bool IsSoftwareRenderer() {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = text ? text : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [name](const char* known) { return name.find(known) != name.npos; });
}

// At least 1 each way, so that no surface or pixel buffer made from it is empty.
IVec2 ScreenPixels() { return glm::max(IVec2(Screen::Size()), 1); }

/// Where the main camera's picture is drawn: the window, or a multisampled surface before it.
class Stage {
 public:
  // Asks the driver when the Stage is made, so the context must be current by then.
  bool smoothEdges = !IsSoftwareRenderer();

  void Bind(IVec2 size) {
    if (smoothEdges) {
      _multisampled.Bind(size, kSamples);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
  }

  /// Leaves the picture in the window, and that bound.
  void Show(IVec2 size) {
    if (!smoothEdges) return;
    // Samples can be resolved only into their own format, which the window's need not be.
    _resolved.Bind(size);
    _multisampled.CopyToBound();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _resolved.CopyToBound();
    // A copy reads from its own surface, so the window is bound again for both drawing and
    // reading, as the overlay and `ReadPixels` need.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

 private:
  detail::Framebuffer _multisampled;
  detail::Framebuffer _resolved;
};

void DrawIntoTarget(Painter& painter, const Camera& camera) {
  View view = View::Of(camera);
  painter.Prepare(view);
  painter.store.BindAsTarget(camera.target);
  painter.Paint(view, IVec2(camera.PixelSize()));
  // llvmpipe would open a second queue for the main picture, and keep what that last held for good.
  if (IsSoftwareRenderer()) glFinish();
}

}  // namespace

void Graphics::DrawFrame(const Overlay& overlay, Pictures pictures) {
  auto& painter = AppLocal<Painter>();
  auto& stage = AppLocal<Stage>();
  const IVec2 size = ScreenPixels();
  painter.store.Sweep();
  stage.Bind(size);
  AppLocal<detail::Rehearsal>().Step(painter);
  // Reset after the rehearsal step, so that its draws are not counted in the frame's figures.
  painter.stats = {};

  for (const Camera* camera : detail::Roster<Camera>::All()) {
    if (camera->target) DrawIntoTarget(painter, *camera);
  }
  const Ref<Camera> camera = Camera::Main();
  // With no main camera, or with the scene hidden, an empty view is still painted, which clears
  // the surface to black.
  View view = camera && !overlay.hidesScene ? View::Of(*camera) : View{.background = kBlack};
  painter.Prepare(view);
  painter.Prepare(overlay, pictures == Pictures::All ? INT64_MAX : kPicturePixelsPerFrame);
  stage.Bind(size);
  painter.Paint(view, size);
  stage.Show(size);
  // Comes after the samples are resolved, so the overlay goes straight into the window.
  painter.Paint(overlay, size);
}

std::vector<Color32> Graphics::ReadPixels() {
  std::vector<Color32> pixels = detail::ReadPixels(ScreenPixels());
  // The window's alpha may be lower, which would make a saved picture partly see-through.
  for (Color32& pixel : pixels) pixel.a = 255;
  return pixels;
}

void Graphics::SavePng(const std::filesystem::path& file) {
  const IVec2 size = ScreenPixels();
  std::vector<Color32> pixels = ReadPixels();
  const auto row = [&](int y) { return pixels.begin() + std::ptrdiff_t{y} * size.x; };
  // A PNG starts with its top row. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
  // stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));

  // The surface borrows `pixels` without copying them, so the vector must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Graphics::Stats Graphics::LastFrameStats() { return AppLocal<Painter>().stats; }

// Turning it off leaves the stage's surfaces allocated.
void Graphics::SetSmoothEdges(bool smooth) { AppLocal<Stage>().smoothEdges = smooth; }

}  // namespace engine
