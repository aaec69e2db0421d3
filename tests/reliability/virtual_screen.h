#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "reliability/child_process.h"

/// An X server of its own with no window manager, and a mouse for the game's window on it. Points
/// are pixels from that window's bottom left.
class VirtualScreen {
 public:
  VirtualScreen();
  ~VirtualScreen();

  /// The value for DISPLAY.
  const std::string& Name() const { return _name; }

  /// False while the game has none on screen.
  bool FindWindow();
  void Resize(engine::IVec2 size);
  void Click(engine::Vec2 point) const { Drag(point, point); }
  void Drag(engine::Vec2 from, engine::Vec2 to) const;
  /// What a window manager does for the window's close button.
  void AskToClose() const;

 private:
  /// Gives what `xdotool` printed.
  std::string Tell(const std::string& commands) const;

  ChildProcess _server;
  std::string _name;
  std::string _window;
  int _height = 0;
};
