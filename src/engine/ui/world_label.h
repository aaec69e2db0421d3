#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// One line of unlit text in the 3D scene, centred on its node and read when looking along the
/// node's forward axis.
class WorldLabel : public MeshRenderer {
 public:
  struct Style {
    float height = 1;  ///< The font size in the node's units.
    Color color = kWhite;
    bool outlined = true;
    Color outlineColor = kBlack;
  };

  explicit WorldLabel(Style style, std::string text = {});

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  /// Builds the meshes of the active labels whose text has changed. A label that is never drawn
  /// thus costs nothing.
  static void LetterChanged();

 private:
  void MarkChanged();
  void Letter();

  Style _style;
  std::string _text;
  bool _changed = false;
};

}  // namespace engine
