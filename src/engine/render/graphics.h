#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/overlay.h"

namespace engine {

/// The renderer. It draws with the OpenGL ES 3 context that the host has made current, which must
/// outlive the `Runtime`.
class Graphics {
 public:
  struct Stats {
    int triangles = 0;
    int drawCalls = 0;
  };

  /// A screen full of new pictures takes longer to paint than a frame may.
  enum class Pictures { All, AFewAtATime };

  /// The cameras with a target, then the main camera, then `overlay`.
  static void DrawFrame(const Overlay& overlay, Pictures pictures = Pictures::All);
  /// Writes what was drawn last; throws when it cannot.
  static void SavePng(const std::filesystem::path& file);
  /// The same picture, bottom row first.
  static std::vector<Color32> ReadPixels();
  static Stats LastFrameStats();
  /// Multisampling is on from the start, except on a software renderer, which it slows too much.
  static void SetSmoothEdges(bool smooth);
};

}  // namespace engine
