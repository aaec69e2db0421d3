#pragma once

#include <memory>

#include "engine/host/runtime.h"
#include "engine/scene/scenes.h"
#include "support/logged_fixture.h"

/// A running engine with an empty scene, a data folder of its own, the shipped assets and a virtual
/// clock at 60 frames a second. A fault fails the test unless it is expected.
class EngineTest : public LoggedFixture {
 protected:
  EngineTest();

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Quits and launches again on the same data folder, with an empty scene.
  void Relaunch();

  /// A new top-level node with a `T`, which `configure` sets up before anything wakes.
  template <class T, class Configure>
  engine::Ref<T> Make(Configure configure) {
    engine::Ref<T> made;
    engine::Build({}, "Test", [&](engine::Ref<engine::Node> node) {
      made = node->Add<T>();
      configure(*made);
    });
    return made;
  }
  template <class T>
  engine::Ref<T> Make() {
    return Make<T>([](T&) {});
  }

  /// Pointer input at screen pixels; each takes a frame, and a tap two.
  void PointerDown(engine::Vec2 point);
  void PointerMove(engine::Vec2 point);
  void PointerUp();
  void Tap(engine::Vec2 point);

  engine::DateTime utcNow{2026, 3, 14, engine::DateTime::Kind::Utc};  ///< Runs with the frames.
  engine::TimeSpan utcOffset{};
  std::unique_ptr<engine::Runtime> runtime;

 private:
  void Launch();
};
