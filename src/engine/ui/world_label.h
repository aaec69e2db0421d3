#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// One line of unlit text in the 3D scene, centred on its node and read when looking along the
/// node's forward axis.
class WorldLabel : public Component {
 public:
  struct Style {
    float height = 1;  ///< The font size in the node's units.
    Color color = kWhite;
    bool outlined = true;
    Color outlineColor = kBlack;
  };

  explicit WorldLabel(Style style, std::string text = {});

  const std::string& Text() const;
  void SetText(std::string text);
};

}  // namespace engine
