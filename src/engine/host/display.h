#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/environment.h"
#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// A surface with a current OpenGL ES 3 context. It must outlive the `Runtime` that draws on it.
class Display {
 public:
  enum class Kind { Window, Offscreen };

  struct Options {
    Kind kind = Kind::Window;
    std::string title = {};
    /// What a desktop matches against its entries, to group and name the window.
    std::string windowClass = {};
    std::filesystem::path icon = {};  ///< An SVG file.
    /// None: the largest 9:16 window up to 540 by 960 that fits on the desktop.
    std::optional<IVec2> size = {};
  };

  /// Throws with one clear line when there is no display or no ES 3.
  explicit Display(const Options& options);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  IVec2 PixelSize() const;
  /// The size that window coordinates refer to; less than `PixelSize` on a high-density screen.
  IVec2 WindowSize() const;
  /// Shows what was drawn; returns only when the drawing is complete or queued for the screen.
  void Present();
  /// Fills in the screen and the graphics.
  void Describe(Environment& environment) const;

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  Kind _kind;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
