/*
 * Runs the desktop main loop on SDL: it drains the event queue, advances the runtime by the time
 * since the last frame, presents the picture and sleeps until the next frame is due. Window events
 * pause and resume the runtime, joystick events choose the pad that rumbles, and the rest becomes
 * input reports unless the runtime is paused. Mouse and fingers share one range of touch ids and
 * one pixel space.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/host/desktop.h"
#include "engine/host/display.h"
#include "engine/host/runtime.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Plays the haptic pulses on the first game pad.
class Rumble : public Object {
 public:
  Rumble() {
    // SDL also reports pads that are already plugged in as added, so FindPad needs no first call
    // here.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    Haptics::Played().Add(this, &Rumble::Play);
  }
  ~Rumble() override { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

  // Runs after every pad added or removed, because device 0 may then be another pad or none.
  void FindPad() {
    if (_pad) SDL_JoystickClose(_pad);
    _pad = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
  }

 private:
  void Play(HapticKind kind) {
    struct Pulse {
      Uint16 low, high;
      Uint32 milliseconds;
    };
    // By `HapticKind`.
    constexpr Pulse kPulses[] = {
        {0x8000, 0xc000, 180}, {0, 0x5000, 40}, {0x3000, 0x9000, 35}, {0xffff, 0x8000, 110}};
    // The rows follow the order of the enum: LightImpact is 1 and gets 40 ms on the high-frequency
    // motor alone.
    const Pulse& pulse = kPulses[static_cast<int>(kind)];
    if (_pad) SDL_JoystickRumble(_pad, pulse.low, pulse.high, pulse.milliseconds);
  }

  SDL_Joystick* _pad = nullptr;
};

class WindowLoop {
 public:
  WindowLoop(Display& display, Runtime& runtime) : _display(display), _runtime(runtime) {}

  void Run() {
    while (true) {
      // Given no event to fill, SDL leaves the one that ends the wait in the queue for the loop
      // below. Without events a paused loop still turns about four times a second.
      if (_runtime.IsPaused()) SDL_WaitEventTimeout(nullptr, 250);
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return;
        Handle(event);
      }
      RunFrame();
    }
  }

 private:
  static constexpr int kMouse = 0;

  void RunFrame() {
    const auto start = SteadyClock::now();
    // Measured from start to start, so it includes the sleep. Paused frames move _lastFrame too,
    // which keeps the length of a pause out of the first frame after it.
    const std::chrono::duration<double> elapsed = start - std::exchange(_lastFrame, start);
    Screen::Resize(_display.PixelSize());
    _runtime.Frame(elapsed.count(), Runtime::Drawing::On);
    // A paused frame has drawn nothing, and the wait in Run already sets the pace.
    if (_runtime.IsPaused()) return;
    _display.Present();
    if (!std::exchange(_hasShown, true)) Log::Write(LogLevel::Info, Desktop::kFirstFrameLine);

    // A little short of the period, so that a screen of the same rate sets the pace itself.
    const auto period = std::chrono::microseconds(985'000) / Time::TargetFrameRate();
    // At 60 frames per second the period is about 16.4 ms, against 16.7 ms for a 60 Hz screen. A
    // frame that took longer does not sleep.
    std::this_thread::sleep_until(start + period);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
      case SDL_JOYDEVICEADDED:
      case SDL_JOYDEVICEREMOVED:
        return _rumble.FindPad();
      default:
        // A release missed during a pause leaves no touch held, because pausing has cancelled them
        // all.
        if (!_runtime.IsPaused()) HandleInput(event);
    }
  }

  void HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) _runtime.SetPaused(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
      _runtime.SetPaused(false);
    }
  }

  void HandleInput(const SDL_Event& event) const {
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (button.button == SDL_BUTTON_LEFT)
          InputFeed::Down(kMouse, MousePoint(button.x, button.y));
        return;
      case SDL_MOUSEBUTTONUP:
        if (button.button == SDL_BUTTON_LEFT) InputFeed::Up(kMouse);
        return;
      case SDL_MOUSEMOTION:
        return InputFeed::Move(kMouse, MousePoint(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return InputFeed::Wheel(event.wheel.preciseY);
      case SDL_FINGERDOWN:
        return InputFeed::Down(FingerId(finger), ScreenPoint({finger.x, finger.y}));
      case SDL_FINGERMOTION:
        return InputFeed::Move(FingerId(finger), ScreenPoint({finger.x, finger.y}));
      case SDL_FINGERUP:
        return InputFeed::Up(FingerId(finger));
      case SDL_KEYDOWN:
        // Repeats from a key held down are dropped, so a hold counts as one press.
        if (event.key.repeat == 0) InputFeed::Press(KeyOf(event.key.keysym.sym));
        return;
      default:
        return;
    }
  }

  /// `share` counts from the window's top left.
  static Vec2 ScreenPoint(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

  // Mouse positions come in window units, which can differ from pixels. In a window of 800 by 600
  // on a screen of 1600 by 1200 pixels, (200, 150) becomes (400, 900).
  Vec2 MousePoint(int x, int y) const {
    return ScreenPoint(Vec2(x, y) / Vec2(_display.WindowSize()));
  }

  static int FingerId(const SDL_TouchFingerEvent& finger) {
    // The offset keeps fingers clear of the mouse's id: finger 0 becomes touch 1.
    return kMouse + 1 + static_cast<int>(finger.fingerId & 0xffff);
  }

  static Key KeyOf(SDL_Keycode code) {
    return code == SDLK_SPACE    ? Key::Space
           : code == SDLK_ESCAPE ? Key::Escape
           : code == SDLK_RETURN ? Key::Return
                                 : Key::None;
  }

  Display& _display;
  Runtime& _runtime;
  Rumble _rumble;
  bool _hasShown = false;
  SteadyClock::time_point _lastFrame = SteadyClock::now();
};

}  // namespace

void Desktop::Run(Display& display, Runtime& runtime) { WindowLoop(display, runtime).Run(); }

}  // namespace engine
