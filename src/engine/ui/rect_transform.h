#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

/// Where a rectangle sits in its parent. Anchors and pivot are fractions from the bottom left.
struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position = {};   ///< Of the pivot, from the anchors.
  Vec2 sizeDelta{100};  ///< Added to the size of the area between the anchors.

  /// A fixed size, with anchor and pivot at the same point: `At(anchor::kTop, {0, -40}, size)`.
  static Placement At(Vec2 anchor, Vec2 position, Vec2 size);
  /// A fixed size whose centre lies at `position` from the anchor.
  static Placement Around(Vec2 anchor, Vec2 position, Vec2 size);
  /// The whole parent, less the margins.
  static Placement Fill(float margin = 0);
  static Placement Fill(float left, float bottom, float right, float top);
};

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Gives a node under a `Canvas` a rectangle. The node's origin is the pivot and its world position
/// is in screen pixels, so the node can be moved, turned and scaled like any other. A parent
/// without a rectangle passes on that of its own parent.
class RectTransform : public Component {
 public:
  void Place(const Placement& placement);
  engine::Placement Placement() const;

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Pivot() const;
  /// The bottom left corner from the lower anchor, and the top right one from the upper anchor.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  Vec2 Size() const { return _size; }
  Rect LocalRect() const;   ///< Around the pivot.
  Rect ScreenRect() const;  ///< The upright box around it, in pixels.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

 private:
  void OnParentChanged(bool keptWorldPose) override;
  static void RefitBelow(const Node& parent);

  engine::Placement _placement;
  Vec2 _size{100};
  Vec2 _anchorPoint;  ///< Where the anchored position counts from, in the parent's space.
  Vec2 _placedAt;     ///< The node's local position as `Place` left it.
};

/// Adds a child with a rectangle.
Ref<RectTransform> AddRect(Ref<Node> parent, std::string name,
                           const Placement& placement = Placement::Fill());

}  // namespace engine
