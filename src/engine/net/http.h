#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;  ///< http or https.
  HttpFields headers = {};
  HttpFields form = {};      ///< When not empty, the request is a URL-encoded post.
  bool headersOnly = false;  ///< Completes as soon as the response headers are read.
  float timeoutSeconds = 10;
  size_t maxBodyBytes = 4 << 20;
};

struct HttpResponse {
  std::string error = {};  ///< Why no response came; empty when one did.
  int status = 0;
  std::string mediaType = {};  ///< Without its parameters.
  std::string body = {};

  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
 public:
  /// Abandons the requests under way without waiting for them.
  virtual ~HttpClient() = default;
  /// Never blocks. `onDone` may be called on any thread.
  virtual void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;
};

/// The real client. It checks certificates and starts its thread with the first request.
std::shared_ptr<HttpClient> MakeCurlClient();

/// Sends through the environment's client and resumes on the main thread. It does not throw.
Task<HttpResponse> SendHttp(HttpRequest request);

}  // namespace engine
