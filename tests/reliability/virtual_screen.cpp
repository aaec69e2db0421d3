/*
 * Starts an Xvfb server and works the game's window on it, with xdotool for the mouse and the size
 * and Xlib for the close message. FindWindow must succeed before the other window calls, since it
 * stores the id and height that they use. Resize keeps that height up to date, because Drag needs
 * it to turn points around.
 */
#include "reliability/virtual_screen.h"

#include <X11/Xlib.h>
#include <fmt/core.h>

#include <csignal>
#include <iterator>
#include <sstream>

#include "engine/core/text.h"

VirtualScreen::VirtualScreen()
    : _server(ChildProcess::Command{.words = {"Xvfb", "-displayfd", "1", "-screen", "0",
                                              "1280x1280x24", "-nolisten", "tcp", "-noreset"}}) {
  // `-displayfd 1` makes Xvfb choose a free display and print its number; the newline shows that
  // it is complete, so `12` and a newline give `:12`.
  Eventually([this] { return _server.Output().ends_with('\n') || !_server.IsRunning(); });
  if (_server.Output().empty()) throw std::runtime_error("no Xvfb: " + _server.Errors());
  _name = fmt::format(":{}", engine::Trim(_server.Output()));
}

VirtualScreen::~VirtualScreen() {
  // So that it removes its socket.
  _server.Signal(SIGTERM);
  _server.Wait();
}

bool VirtualScreen::FindWindow() {
  _window = engine::Trim(Tell("search --onlyvisible --limit 1 --name ^Quorvane$"));
  if (_window.empty()) return false;
  const std::string geometry = Tell("getwindowgeometry " + _window);
  if (geometry.empty()) return false;
  _height = std::stoi(geometry.substr(geometry.rfind('x') + 1));
  return true;
}

void VirtualScreen::Resize(engine::IVec2 size) {
  Tell(fmt::format("windowsize {} {} {}", _window, size.x, size.y));
  _height = size.y;
}

void VirtualScreen::Drag(engine::Vec2 from, engine::Vec2 to) const {
  // X counts y from the top: at a height of 400, y = 100 becomes 300.
  const auto move = [this](engine::Vec2 point) {
    return fmt::format("mousemove --window {} {} {} sleep 0.1", _window,
                       engine::RoundToInt(point.x), _height - engine::RoundToInt(point.y));
  };
  Tell(fmt::format("{} mousedown 1 sleep 0.1 {} mouseup 1 sleep 0.3", move(from), move(to)));
}

void VirtualScreen::AskToClose() const {
  Display* display = XOpenDisplay(_name.c_str());
  if (!display) throw std::runtime_error("cannot reach " + _name);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(_window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  // XSendEvent may only queue the event; closing the display flushes it.
  XCloseDisplay(display);
}

std::string VirtualScreen::Tell(const std::string& commands) const {
  // Splits at whitespace, so no argument may hold a space.
  std::istringstream words("xdotool " + commands);
  ChildProcess tool(ChildProcess::Command{.words = {std::istream_iterator<std::string>(words), {}},
                                          .variables = {{"DISPLAY", _name}}});
  tool.Wait();
  return tool.Output();
}
