/*
 * Finds listeners by raycast and sends them what the pointer and the touches do. `Route` updates
 * hovering first, then takes each touch through going down, moving and release, with its state in
 * `_presses`, or in `_held` while its press has to wait. Receivers are chosen when a press starts
 * and stay with it, unless they go inactive or a drag takes over. A click that changes what lies
 * under the finger blocks that spot for a while, and touches that begin there go to `_held`.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace engine::detail {
namespace {

constexpr float kJitter = 24;        ///< Canvas units that a finger may slip and still click.
constexpr float kFingerRadius = 60;  ///< Canvas units.
constexpr double kDoubleTapSeconds = 0.35;

PointerListener* AsListener(Ref<Component> component) {
  if (!component || !component->IsActiveAndEnabled()) return nullptr;
  // The listener is a separate base beside `Component`, so this casts across; a component that is
  // no listener gives null too.
  return dynamic_cast<PointerListener*>(component.Get());
}

template <class Predicate>
bool HasListener(Ref<Node> node, Predicate accepts) {
  return std::ranges::any_of(node->ComponentList(), [&](const auto& component) {
    const PointerListener* listener = AsListener(component.get());
    return listener && std::invoke(accepts, listener);
  });
}

template <class Predicate>
Ref<Node> NearestWithListener(Ref<Node> node, Predicate accepts) {
  while (node && !HasListener(node, accepts)) node = node->Parent();
  return node;
}

/// Any listener may disable or destroy the others, so each is looked up afresh.
template <class Method, class Argument>
void Send(Ref<Node> node, Method method, const Argument& argument) {
  if (!node) return;
  std::vector<Ref<Component>> components;
  for (const auto& component : node->ComponentList()) components.emplace_back(component.get());
  for (const Ref<Component>& component : components) {
    if (PointerListener* listener = AsListener(component)) {
      Faults::Guard([&] { (listener->*method)(argument); });
    }
  }
}

// The press itself lives on with an empty reference, for which `Send` does nothing.
void ForgetIfInactive(Ref<Node>& node) {
  if (node && !node->ActiveInScene()) node = nullptr;
}

}  // namespace

Ref<Node> PointerRouter::ReceiverOf(Ref<Node> hit) {
  return NearestWithListener(hit, [](const PointerListener*) { return true; });
}

bool PointerRouter::TakesPresses(Ref<Node> receiver) {
  return HasListener(receiver, &PointerListener::TakesPresses);
}

bool PointerRouter::Ignores(Vec2 point) const {
  return Time::Now(TimeBase::Host) < _ignoredUntil &&
         glm::distance(point, _ignoredPoint) < kFingerRadius * Canvas::ScaleFactor();
}

void PointerRouter::IgnorePressesAround(Vec2 point) {
  _ignoredPoint = point;
  _ignoredUntil = Time::Now(TimeBase::Host) + kDoubleTapSeconds;
}

void PointerRouter::Route() {
  Hover();
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
    // Must come between the two: `Begin` may have just held the finger back, and a press that
    // `Hold` starts is found right below.
    if (_held.contains(touch.fingerId)) Hold(touch);
    const auto found = _presses.find(touch.fingerId);
    if (found == _presses.end()) continue;

    Press& press = found->second;
    ForgetIfInactive(press.pressed);
    ForgetIfInactive(press.dragged);
    Move(press, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      End(press, touch.position, touch.phase == TouchPhase::Canceled);
      _presses.erase(found);
    }
  }
}

void PointerRouter::Hover() {
  const Vec2 point = Input::PointerPosition();
  const float notches = Input::WheelDelta();
  // The first call gets through because `_hoverPoint` is still empty. Nodes that shift under a
  // resting pointer are noticed only with its next move, press or wheel step.
  if (point == _hoverPoint && notches == 0 && !Input::PointerWentDown()) return;
  _hoverPoint = point;

  std::vector<Ref<Node>> under;
  for (Ref<Node> at = Canvases::Raycast(point); at; at = at->Parent()) under.push_back(at);
  const std::vector<Ref<Node>> before = std::exchange(_hovered, under);
  const PointerEvent event{.position = point, .pressPosition = point};
  for (const Ref<Node>& node : before) {
    if (std::ranges::count(under, node) == 0) Send(node, &PointerListener::OnPointerExit, event);
  }
  for (const Ref<Node>& node : under) {
    if (std::ranges::count(before, node) == 0) Send(node, &PointerListener::OnPointerEnter, event);
    if (notches != 0) Send(node, &PointerListener::OnWheel, notches);
  }
}

void PointerRouter::Begin(const Touch& touch) {
  if (!Ignores(touch.position)) return StartPress(touch);
  // Each hurried tap restarts the wait at its own spot: after a click at 0 s, a tap at 0.3 s moves
  // the end from 0.35 to 0.65 s.
  IgnorePressesAround(touch.position);
  _held.insert(touch.fingerId);
}

void PointerRouter::Hold(const Touch& touch) {
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    _held.erase(touch.fingerId);
  } else if (Time::Now(TimeBase::Host) >= _ignoredUntil) {
    // The press starts where the finger is now, not where it came down. A finger lifted before
    // this reaches no listener.
    _held.erase(touch.fingerId);
    StartPress(touch);
  }
}

void PointerRouter::StartPress(const Touch& touch) {
  const Ref<Node> pressed = ReceiverOf(Canvases::Raycast(touch.position));
  const PointerEvent event{touch.fingerId, touch.position, {}, touch.position};
  _presses[touch.fingerId] = {event, pressed,
                              NearestWithListener(pressed, &PointerListener::TakesDrags)};
  Send(pressed, &PointerListener::OnPointerDown, event);
}

void PointerRouter::Move(Press& press, Vec2 position) {
  PointerEvent& event = press.event;
  if (!press.dragged || position == event.position) return;
  const bool takesOver = !press.dragging && press.dragged != press.pressed;
  // Until the takeover `event.position` stays put, so the first delta covers the whole way: from
  // 100 to 130 at a scale factor of 1 it is 30.
  if (takesOver && glm::distance(position, event.pressPosition) < kJitter * Canvas::ScaleFactor()) {
    return;
  }

  event.delta = position - event.position;
  event.position = position;
  // Emptying `pressed` is what denies that node a click and a second release in `End`.
  if (takesOver) Send(std::exchange(press.pressed, nullptr), &PointerListener::OnPointerUp, event);
  if (!std::exchange(press.dragging, true)) {
    Send(press.dragged, &PointerListener::OnBeginDrag, event);
  }
  Send(press.dragged, &PointerListener::OnDrag, event);
}

void PointerRouter::End(const Press& press, Vec2 position, bool canceled) {
  const PointerEvent event{press.event.pointerId, position, {}, press.event.pressPosition};
  // A cancel leaves `hit` empty, which rules out both click and drop. The targets are settled
  // before the first event goes out, as a handler may change the scene.
  const Ref<Node> hit = canceled ? nullptr : Canvases::Raycast(position);
  const bool clicked = press.pressed && ReceiverOf(hit) == press.pressed;
  const Ref<Node> droppedOn = NearestWithListener(hit, &PointerListener::TakesDrags);

  Send(press.pressed, canceled ? &PointerListener::OnPointerCancel : &PointerListener::OnPointerUp,
       event);
  if (clicked) {
    Send(press.pressed, &PointerListener::OnPointerClick, event);
    // Looked up again after the handlers ran: another receiver at the same point means that the
    // screen has changed under the finger.
    if (ReceiverOf(Canvases::Raycast(position)) != press.pressed) IgnorePressesAround(position);
  }
  if (press.dragging) {
    Send(droppedOn, &PointerListener::OnDrop, event);
    Send(press.dragged, &PointerListener::OnEndDrag, event);
  }
}

}  // namespace engine::detail
