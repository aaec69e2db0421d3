/*
 * Runs a small web server on a thread of its own and answers from a table of replies that tests
 * fill in by path. Each request is recorded before its reply is looked up, so requests for unknown
 * paths are kept too. The table and the record are shared between the test and the server's
 * threads under one mutex. A reply can hang on a latch, which opens only when the server is
 * destroyed.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <latch>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";

// The certificate names itself as issuer and is signed with its own key. It holds from an hour ago
// to an hour ahead, so it must be made afresh for each server.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the names, dates and key set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  // Gives a copy, so that Answer can hang without holding the mutex, which would block Serve and
  // Requests.
  Reply Receive(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(
        {request.method, request.path, request.get_header_value("Range"), request.body});
    return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = Receive(request);
    // Once the latch opens, the reply goes on as usual.
    if (reply.hang == Hang::BeforeHeaders) closing.wait();
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.hang != Hang::BeforeBody) return response.set_content(reply.body, reply.mediaType);
    // Promises one byte, so the headers go out while the client waits for a body. Returning false
    // then breaks off the response without that byte.
    response.set_content_provider(1, reply.mediaType, [this](size_t, size_t, httplib::DataSink&) {
      closing.wait();
      return false;
    });
  }

  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread thread;
  std::latch closing{1};
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
  State& state = *_state;
  const bool secure = scheme == Scheme::Https;
  state.server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
  const auto answer = std::bind_front(&State::Answer, &state);
  state.server->Get(".*", answer).Post(".*", answer);
  // A connection that is kept open would hold up the stop.
  state.server->set_keep_alive_max_count(1);
  // Binding here, before the thread starts, makes the port known for the origin and lets a failure
  // throw while there is no thread to join.
  const int port = state.server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("no loopback port is free");
  state.origin = std::string(secure ? "https://" : "http://") + kHost + ':' + std::to_string(port);
  state.thread = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // The latch has to open first: a handler still waiting on it would keep the server's thread from
  // ending, and the join would never return.
  _state->closing.count_down();
  _state->server->stop();
  _state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(_state->mutex);
  _state->replies[path] = std::move(reply);
  return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const { return _state->origin + path; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->requests;
}
