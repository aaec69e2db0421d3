/*
 * Opens an SDL window or an offscreen surface with an OpenGL ES 3 context, and releases both. The
 * constructor goes strictly in order: hints, video subsystem, context attributes, window, context.
 * A failing step goes through Fail, which cleans up and throws. Afterwards the object presents
 * frames and reports sizes and graphics details.
 */
#include "engine/host/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Otherwise the memory that its globals point to is
// reported as leaked, by code that has no name left to suppress it by.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace engine {

namespace {

IVec2 DefaultSize() {
  constexpr int kTitleBarAndPanels = 80;
  int height = 960;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // A usable height of 768 gives 688, and so a width of 387. The lower limit wins on very small
    // desktops, and a failed query leaves 960.
    height = Clamp(desktop.h - kTitleBarAndPanels, 480, height);
  }
  return {height * 9 / 16, height};
}

bool IsInvisibleDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string GlText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // glGetString returns null on an error, from which no string may be built.
  return text ? text : "";
}

/// A window without its icon still plays, so a failure is let pass.
void SetIcon(SDL_Window* window, const std::filesystem::path& svg) {
  constexpr int kPixels = 128;
  SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
  if (!file) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kPixels, kPixels);
  // SDL copies the pixels, so the surface can be freed at once. The loader leaves the file open,
  // hence the close at the end.
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  SDL_RWclose(file);
}

}  // namespace

Display::Display(const Options& options) : _kind(options.kind) {
  const bool offscreen = _kind == Kind::Offscreen;
  if (offscreen) {
    // Override priority is needed to win over an SDL_VIDEODRIVER variable set by the user.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from turning SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    // There can be no Wayland, whose library would print a complaint of its own if it were tried.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    // The final 0 keeps a value that the user has already set.
    if (!options.windowClass.empty()) SDL_setenv(variable, options.windowClass.c_str(), 0);
  }
  // Otherwise SDL would report each touch a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that focuses the window also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  // SDL falls back on a driver that shows nothing, which only makes sense when it was asked for.
  if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Initialization succeeded, so SDL has no error of its own for Fail to quote.
    SDL_SetError("neither X11 nor Wayland can be reached");
    Fail("no display");
  }

  // These must be set before the window is created, because SDL chooses its pixel format by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const IVec2 size = options.size ? *options.size : DefaultSize();
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Still null if the window failed too, so one check covers both.
  if (!_context) Fail("no OpenGL ES 3");
  if (offscreen) return;
  SetIcon(_window, options.icon);
  SDL_SetWindowMinimumSize(_window, 180, 320);
  // Makes each swap wait for the screen's refresh, which paces Present.
  SDL_GL_SetSwapInterval(1);
}

Display::~Display() { Close(); }

void Display::Fail(const char* what) {
  // Composed before Close, whose SDL calls could replace the error text.
  const std::string message = fmt::format("{}: {}", what, SDL_GetError());
  // A constructor that throws never gets its destructor run, so the cleanup has to happen here.
  Close();
  throw std::runtime_error(message);
}

void Display::Close() {
  // The context goes before its window, and both before the video subsystem.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Display::PixelSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

IVec2 Display::WindowSize() const {
  IVec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Display::Present() {
  if (_kind == Kind::Window) {
    SDL_GL_SwapWindow(_window);
  } else {
    // Nothing is swapped offscreen, so this waits until the GPU has finished the frame.
    glFinish();
  }
}

void Display::Describe(Environment& environment) const {
  // Drawable pixels rather than window units, which differ on high-density screens.
  environment.screenWidth = PixelSize().x;
  environment.screenHeight = PixelSize().y;

  DeviceInfo& device = environment.device;
  // These queries need the context to be current on the calling thread.
  device.graphicsName = GlText(GL_RENDERER);
  device.graphicsVendor = GlText(GL_VENDOR);
  device.graphicsVersion = GlText(GL_VERSION);
  const int screen = SDL_GetWindowDisplayIndex(_window);
  SDL_GetDisplayDPI(screen, &device.screenDpi, nullptr, nullptr);
  // If the mode cannot be read, the refresh rate keeps its earlier value.
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(screen, &mode) == 0) {
    device.refreshRate = mode.refresh_rate;
  }
}

}  // namespace engine
