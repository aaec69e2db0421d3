#pragma once

#include <memory>
#include <string>
#include <vector>

/// An HTTP server on a free port of this machine. A path without a reply gives 404.
class LoopbackServer {
 public:
  /// Where the server stops answering, until it is destroyed.
  enum class Hang { Never, BeforeHeaders, BeforeBody };

  /// A secure server signs a certificate of its own, which is sound but which nobody vouches for.
  enum class Scheme { Http, Https };

  struct Reply {
    int status = 200;
    std::string mediaType = "text/plain";
    std::string body;
    std::string location;  ///< For a redirect.
    Hang hang = Hang::Never;
  };

  struct Request {
    std::string method;
    std::string path;
    std::string range;
    std::string body;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// Sets or replaces the reply to `path`, and gives its address.
  std::string Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = {}) const;
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
