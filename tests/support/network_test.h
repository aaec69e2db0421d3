#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/http.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

/// An engine with the real HTTP client, and a server for it to talk to. A relaunch has no client.
class NetworkTest : public EngineTest {
 protected:
  NetworkTest() { engine::Env().http = engine::MakeCurlClient(); }

  /// Runs frames, giving the network real time between them; fails the test after a minute.
  void RunUntil(const auto& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
  }

  template <class T>
  T Await(engine::Task<T> task) {
    std::optional<T> result;
    engine::RoutineHandle running = engine::Spawn(Keep(std::move(task), &result));
    RunUntil([&] { return !running; });
    running.Stop();
    return result.value();
  }

  LoopbackServer server;

 private:
  template <class T>
  static engine::Task<> Keep(engine::Task<T> task, std::optional<T>* result) {
    *result = co_await task;
  }
};
