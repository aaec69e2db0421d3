#pragma once

#include "engine/ui/rect_transform.h"

/// Stacks its children, which hang from its top or left edge, and sizes itself to fit. Inactive
/// children and those tagged "NotInLayout" are left out. Lengths are canvas units.
class AutoSizeLayoutScrollFlow : public engine::Component {
 public:
  bool isLoopUpdate = false;  ///< Lays out in every frame.
  bool isVertical = true;
  bool isResizeSelf = true;
  float topPad = 0;
  float bottomPad = 0;
  float leftPad = 0;
  float rightPad = 0;
  float spacing = 0;
  int repeatFrames = 2;

  /// Lays out at once and, with `isRepeat`, again at the end of the next `repeatFrames` frames.
  /// With `isRecursive`, children that are such groups lay themselves out first.
  void UpdateLayout(bool isRepeat, bool isRecursive);

 private:
  void Update() override;
  void LayOut(bool isRecursive);
  engine::Routine Repeat(bool isRecursive);

  engine::RoutineHandle unpateRoutine;
};
