/*
 * Turns the host's input reports into a snapshot that stays the same for a whole frame. Touch
 * reports wait in a queue, while wheel and keys gather in a second record; BeginFrame swaps that
 * record in and applies reports until one has to wait. Queries read only the snapshot, whose first
 * touch acts as the pointer. Haptic pulses go the other way, out to the host through an event.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/input/haptics.h"

namespace engine {

namespace {

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

struct InputState {
  struct PerFrame {
    float wheel = 0;
    std::vector<Key> keys;
  };

  /// False when the report must wait for the next frame, because its touch has a phase already.
  bool Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    // Without a touch of that id, an end or a cancel is used up without effect.
    if (touch == touches.end()) {
      if (report.phase == TouchPhase::Began) touches.push_back(report);
      if (report.phase == TouchPhase::Moved) pointer = report.position;
      return true;
    }
    const bool moves = !IsOver(report);
    // The first change in a frame fixes the phase, and only further moves may join a move. If a
    // down and an up arrive together, the touch is Began in this frame and Ended in the next.
    if (touch->phase != TouchPhase::Stationary && !(moves && touch->phase == TouchPhase::Moved)) {
      return false;
    }
    if (!moves) {
      // The position stays as it was, since reports of an end carry none.
      touch->phase = report.phase;
    } else if (report.position != touch->position) {
      touch->phase = TouchPhase::Moved;
      // Moves within a frame add up: from 10 to 13 and on to 18 gives a delta of 8.
      touch->delta += report.position - touch->position;
      touch->position = report.position;
    }
    return true;
  }

  std::deque<Touch> reports;
  std::vector<Touch> touches;
  Vec2 pointer;
  PerFrame current;
  PerFrame next;
};

struct HapticsState {
  bool enabled = true;
  Event<HapticKind> played;
};

InputState& State() { return AppLocal<InputState>(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::PointerHeld() { return !Touches().empty() && !IsOver(Touches().front()); }
// A finished touch stays listed for one frame, which is what makes this visible; a cancelled one
// counts as well.
bool Input::PointerWentUp() { return !Touches().empty() && IsOver(Touches().front()); }

bool Input::PointerWentDown() {
  return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

float Input::WheelDelta() { return State().current.wheel; }

bool Input::KeyWentDown(Key key) {
  // The host also reports keys it has no name for, as None, and these must not match.
  return key != Key::None && std::ranges::count(State().current.keys, key) > 0;
}

void InputFeed::Down(int fingerId, Vec2 position) {
  State().reports.push_back({fingerId, TouchPhase::Began, position});
}

void InputFeed::Move(int fingerId, Vec2 position) {
  State().reports.push_back({fingerId, TouchPhase::Moved, position});
}

void InputFeed::Up(int fingerId) { State().reports.push_back({fingerId, TouchPhase::Ended}); }

void InputFeed::CancelTouches() {
  // Drops reports not yet applied, so a touch that has not begun never shows and a waiting end
  // becomes a cancel.
  State().reports.clear();
  for (const Touch& touch : State().touches) {
    State().reports.push_back({touch.fingerId, TouchPhase::Canceled});
  }
}

void InputFeed::Wheel(float notches) { State().next.wheel += notches; }
void InputFeed::Press(Key key) { State().next.keys.push_back(key); }

void InputFeed::BeginFrame() {
  InputState& state = State();
  state.current = std::exchange(state.next, {});
  // Must come before the phases are reset, or finished touches would turn Stationary and stay.
  std::erase_if(state.touches, IsOver);
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  while (!state.reports.empty() && state.Apply(state.reports.front())) state.reports.pop_front();
  // With no touch left, the pointer stays where it last was.
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

void Haptics::Play(HapticKind kind) {
  if (Enabled()) Played().Raise(kind);
}

bool Haptics::Enabled() { return AppLocal<HapticsState>().enabled; }
void Haptics::SetEnabled(bool enabled) { AppLocal<HapticsState>().enabled = enabled; }
Event<HapticKind>& Haptics::Played() { return AppLocal<HapticsState>().played; }

}  // namespace engine
