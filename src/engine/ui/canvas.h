#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/overlay.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws the graphics below its node over the scene, in tree order. An outermost canvas gives its
/// node a rectangle that covers the screen and is at least 1080 by 1920 units; one inside another
/// only has a sorting order of its own.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  int sortingOrder = 0;  ///< Higher is drawn later and is asked first for the pointer.

  /// Pixels per canvas unit.
  static float ScaleFactor();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Adds a child with a canvas that is ready for `AddRect`, inside a builder too.
Ref<Canvas> AddCanvas(Ref<Node> parent, std::string name, int sortingOrder);

/// Fades everything below its node, or takes it out of the pointer's way.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Cuts the drawing and the pointer targets below its node to the node's rectangle.
class ClipRect : public Component {};

/// Lists a point of the 3D scene among the `Canvases::Targets`, under its node's name, whenever a
/// press there would land on `surface`.
class WorldTarget : public Component {
 public:
  Ref<Node> surface;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// All canvases together.
class Canvases {
 public:
  struct Target {
    Ref<Node> node;
    Vec2 point;  ///< Pixels from the bottom left.
  };

  /// The node of the topmost graphic that takes the pointer at `screenPoint`.
  static Ref<Node> Raycast(Vec2 screenPoint);
  /// Everything that a press would reach now, with a point at which it would.
  static std::vector<Target> Targets();
  /// The text of every label that shows.
  static std::vector<std::string> VisibleTexts();

  // For the frame loop.
  /// Follows the screen's size and turns this frame's input into pointer events.
  static void BeginFrame();
  /// Runs the layout groups.
  static void Arrange();
  /// Only for a frame that is drawn, and before the scene: it also letters the world labels.
  static const Overlay& Paint();
};

}  // namespace engine
