#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

/// An empty canvas on a screen of 540 by 960, where a pixel is two canvas units.
class CanvasTest : public EngineTest {
 protected:
  static constexpr engine::Vec2 kScreenCenter{270, 480};

  /// A plain image that stops the pointer.
  static engine::Ref<engine::Node> AddSurface(
      engine::Ref<engine::Node> parent, std::string name,
      const engine::Placement& place = engine::Placement::Fill()) {
    const auto node = engine::AddRect(parent, std::move(name), place)->node;
    node->Add<engine::Image>()->raycastTarget = true;
    return node;
  }

  engine::Ref<engine::Node> canvas = engine::AddCanvas(engine::Scenes::Root(), "Canvas", 0)->node;
};
