#pragma once

#include <deque>

#include "engine/render/painter.h"

namespace engine::detail {

/// Drivers compile a shader anew for each blend state, kind of texture and kind of surface, when
/// it is first drawn that way. Drawing one such case unseen in each of the first frames keeps the
/// stalls out of the game, without holding up its start.
class Rehearsal {
 public:
  struct Case {
    View view;
    Overlay overlay;
    bool offScreen = false;
  };

  Rehearsal();

  /// Draws the next case, if one is left. It spoils the bound framebuffer and may unbind it.
  void Step(Painter& painter);

 private:
  std::deque<Case> _cases;
};

}  // namespace engine::detail
