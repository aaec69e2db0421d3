#include "support/loopback_server.h"

#include <httplib.h>

#include <latch>
#include <map>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
  Reply Receive(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(
        {request.method, request.path, request.get_header_value("Range"), request.body});
    return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = Receive(request);
    if (reply.hang == Hang::BeforeHeaders) closing.wait();
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.hang != Hang::BeforeBody) return response.set_content(reply.body, reply.mediaType);
    response.set_content_provider(1, reply.mediaType, [this](size_t, size_t, httplib::DataSink&) {
      closing.wait();
      return false;
    });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::latch closing{1};
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  State& state = *_state;
  const auto answer = std::bind_front(&State::Answer, &state);
  state.server.Get(".*", answer).Post(".*", answer);
  // A connection that is kept open would hold up the stop.
  state.server.set_keep_alive_max_count(1);
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("no loopback port is free");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  _state->closing.count_down();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(_state->mutex);
  _state->replies[path] = std::move(reply);
  return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->requests;
}
