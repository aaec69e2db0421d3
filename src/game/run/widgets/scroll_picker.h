#pragma once

#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}

class AutoSizeLayoutScrollFlow;

/// A picker wheel: a column of items scrolls under its middle line, coasts, and snaps the nearest
/// item to that line. Lengths are canvas units, and speeds are such units per frame.
class ScrollPicker : public engine::Component, public engine::PointerListener {
 public:
  bool initTest = false;               ///< Set it to have the picker filled from its test data.
  bool isInfinite = false;             ///< For the test data.
  engine::Ref<engine::Camera> camera;  ///< None: the whole screen.
  engine::Ref<engine::RectTransform> targetCanvas;
  engine::Ref<engine::RectTransform> contentTarget;  ///< Hangs from the picker's top and moves.
  engine::Ref<AutoSizeLayoutScrollFlow> contentSize;
  float heightTemplate = 27;
  engine::Curve curve;       ///< An item's size by its closeness to the middle, 0 to 1.
  float speedLerp = 5;       ///< Share of the way to the snap position, per second.
  float minVelocity = 0.2f;  ///< It snaps when slower than this.
  float padding = 0;         ///< Items have shrunk away this far inside the picker's edges.
  bool isElastic = true;
  float maxElastic = 50;   ///< How far it stretches past an end.
  float inertiaSense = 4;  ///< Share of the speed lost per second.
  bool isCanUseMouseWheel = false;
  bool isInvertMouseWheel = false;
  float mouseWheelSensibility = 0.5f;
  float touchpadSensibility = 0.5f;

  /// Whole notches of the wheel, or else what a touchpad has scrolled.
  float MouseScroll() const;

  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrop(const engine::PointerEvent&) override { isDragging = false; }
  void OnPointerEnter(const engine::PointerEvent&) override { isInArea = true; }
  void OnPointerExit(const engine::PointerEvent&) override { isInArea = false; }

 protected:
  /// Replaces the items; `addItem` makes the one for an index of the data, through `AddItem`.
  void Fill(int count, bool endless, int firstTarget, const std::function<void(int)>& addItem);
  engine::Ref<engine::RectTransform> AddItem(const engine::Template& source, int dataIndex);
  /// The place in the column of the item at the middle.
  int CurrentCenter() const { return currentCenter; }

  /// An opacity that is 0 up to a closeness of `pad` and 1 at the middle.
  static float FadeAt(float closeness, float pad);

 private:
  virtual void InitializeFromTestData() = 0;
  /// `closeness` is 1 at the middle and 0 at the edge.
  virtual void DrawItem(int index, float closeness, bool aboveMiddle) = 0;
  virtual void BlankItem(int index) = 0;

  void Start() override { Measure(); }
  void Update() override;
  void Measure();

  void DragByWheel(float scroll);
  void DragByPointer();
  void Coast();
  void Wrap();
  void DrawVisibleItems();
  void Snap();
  void RestartDrag();

  int ItemCount() const { return static_cast<int>(_items.size()); }
  float Scrolled() const;
  void ScrollTo(float y);
  float FarEnd() const;
  bool IsPastAnEnd(float y) const { return y < 0 || y > FarEnd(); }
  /// The share of a pull that still moves the column past an end.
  float Give() const;
  float PointerHeight() const;

  std::vector<engine::Ref<engine::RectTransform>> _items;
  bool isInitialized = false;
  bool _endless = false;
  bool isDragging = false;
  bool isInArea = false;
  float _inertia = 0;
  float startPosContent = 0;
  float startPosMouse = 0;
  float _middle = 0;
  int countCheck = 4;  ///< Items in view.
  int countTotal = 0;  ///< Items without the copies of an endless column.
  int currentCenter = 0;
};
