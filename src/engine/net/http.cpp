/*
 * Sends HTTP requests through libcurl without blocking the caller. A request becomes a Transfer,
 * waits in a list under a mutex, and is picked up by a worker thread that runs all transfers on
 * one multi handle and calls back from that thread. SendHttp bridges back to the coroutine world:
 * the callback fulfils a promise, and the task checks its future until the result is there.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/environment.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMs = 1000;

// The release function is part of the type, so a handle is no larger than a pointer.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// A line break inside a header would start another header line, so such a request is refused.
bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

/// One request, from its options to its response.
class Transfer {
 public:
  Transfer(HttpRequest request, std::function<void(HttpResponse)> onDone)
      : _request(std::move(request)), _onDone(std::move(onDone)) {}

  CURL* Easy() const { return _easy.get(); }

  /// False for a request that cannot be sent.
  bool Prepare() {
    if (!_easy || !SetHeaders()) return false;
    // The scheme may be written in capitals. A request that starts on https may not be redirected
    // to plain http.
    const bool secure = ToLower(_request.url).starts_with("https:");
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // 0 would mean no limit.
    Set(CURLOPT_TIMEOUT_MS, long{std::max(1, RoundToInt(_request.timeoutSeconds * 1000))});
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // A name lookup under way must not hold up the quit.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    // Curl keeps this address, so a Transfer must not move; the lists hold it by unique_ptr.
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    // Otherwise the blank line after a proxy's own headers could pass for the end of the
    // response's headers.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // This option copies the text, which is needed because the encoded form is gone after this
    // statement. It also makes the request a post.
    if (!_request.form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm().c_str());
    return true;
  }

  // Stopping in a callback makes curl report an error, so the flags are looked at as well. A
  // response that is too large fails with its own reason, while one stopped after its headers
  // counts as complete and has an empty body.
  void Finish(CURLcode result) {
    if (_tooLarge) return Fail("the response is too large");
    if (result != CURLE_OK && !_stoppedAtBody) return Fail(curl_easy_strerror(result));
    _onDone({.status = Status(), .mediaType = MediaType(), .body = std::move(_body)});
  }

  void Fail(std::string reason) { _onDone({.error = std::move(reason)}); }

 private:
  // The curl function is variadic and converts nothing, so numbers must be passed as long, hence
  // 1L.
  void Set(CURLoption option, auto value) { curl_easy_setopt(Easy(), option, value); }

  bool SetHeaders() {
    for (const auto& [name, value] : _request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      if (HasLineBreak(line)) return false;
      // Appending returns the head of the list; releasing it first keeps reset from freeing the
      // lines already there.
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
    return true;
  }

  std::string Escape(const std::string& text) const {
    const Handle<char, curl_free> escaped(
        curl_easy_escape(Easy(), text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
  }

  std::string EncodeForm() const {
    std::string form;
    for (const auto& [name, value] : _request.form) {
      // The fields a = "1 2" and b = "&" become a=1%202&b=%26.
      form += (form.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
    }
    return form;
  }

  int Status() const {
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  std::string MediaType() const {
    const char* header = nullptr;
    curl_easy_getinfo(Easy(), CURLINFO_CONTENT_TYPE, &header);
    const std::string_view type = header ? header : "";
    // "text/html; charset=utf-8" gives "text/html"; without a semicolon the whole value is kept.
    return std::string(Trim(type.substr(0, type.find(';'))));
  }

  // Either callback ends the transfer by taking fewer bytes than it is given.

  static size_t OnHeader(char* line, size_t /*one*/, size_t size, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    const int statusClass = self.Status() / 100;
    // Another response may follow a 1xx or 3xx. With a 301 that leads to a 200, the blank line
    // after the first is passed over and the one after the second stops the transfer.
    const bool moreToCome = statusClass == 1 || statusClass == 3;
    self._stoppedAtBody = self._request.headersOnly && IsBlank({line, size}) && !moreToCome;
    return self._stoppedAtBody ? 0 : size;
  }

  static size_t OnBody(char* bytes, size_t /*one*/, size_t size, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    // Checked before the bytes are added, so the body never exceeds the limit; one of exactly that
    // size is accepted.
    self._tooLarge = self._body.size() + size > self._request.maxBodyBytes;
    if (self._tooLarge) return 0;
    self._body.append(bytes, size);
    return size;
  }

  HttpRequest _request;
  std::function<void(HttpResponse)> _onDone;
  // Curl does not copy this list. It is declared before the easy handle so that it is destroyed
  // after it.
  Handle<curl_slist, curl_slist_free_all> _headers;
  Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
  std::string _body;
  bool _stoppedAtBody = false;
  bool _tooLarge = false;
};

/// Runs all its transfers side by side on one thread.
class CurlClient : public HttpClient {
 public:
  ~CurlClient() override {
    // Without a thread nothing was ever sent, and there is no multi handle to wake.
    if (!_thread.joinable()) return;
    // Set before the wakeup, so that the worker sees it when its poll returns. Unfinished
    // transfers are dropped without a callback.
    _stopping = true;
    curl_multi_wakeup(_multi.get());
    _thread.join();
  }

  void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override {
    const std::scoped_lock lock(_mutex);
    if (!_thread.joinable()) {
      // Must exist before the thread starts, since the worker uses it without the mutex.
      _multi.reset(curl_multi_init());
      _thread = std::thread([this] { Run(); });
    }
    _waiting.push_back(std::make_unique<Transfer>(std::move(request), std::move(onDone)));
    curl_multi_wakeup(_multi.get());
  }

 private:
  using Transfers = std::vector<std::unique_ptr<Transfer>>;

  void Run() {
    while (!_stopping) {
      StartWaiting();
      int unused = 0;
      curl_multi_perform(_multi.get(), &unused);
      while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &unused)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      // Returns early on network activity or a wakeup. A wakeup sent before the poll begins is not
      // lost: it ends that poll at once.
      curl_multi_poll(_multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Curl wants an easy handle taken out of the multi handle before it is cleaned up.
    for (const auto& transfer : _running) curl_multi_remove_handle(_multi.get(), transfer->Easy());
  }

  Transfers TakeWaiting() {
    const std::scoped_lock lock(_mutex);
    // Emptying the list in one go lets requests be prepared and failed outside the mutex, so a
    // callback may call Send again.
    return std::exchange(_waiting, {});
  }

  void StartWaiting() {
    for (auto& transfer : TakeWaiting()) {
      if (transfer->Prepare() &&
          curl_multi_add_handle(_multi.get(), transfer->Easy()) == CURLM_OK) {
        _running.push_back(std::move(transfer));
      } else {
        transfer->Fail("the request cannot be sent");
      }
    }
  }

  void Finish(CURL* easy, CURLcode result) {
    const auto transfer = std::ranges::find(_running, easy, &Transfer::Easy);
    // This invalidates curl's message, which is why its handle and result arrive here as copies.
    curl_multi_remove_handle(_multi.get(), easy);
    (*transfer)->Finish(result);
    // Comes last, because it destroys the transfer. A callback that sends again adds only to
    // _waiting, so the iterator is still valid.
    _running.erase(transfer);
  }

  Handle<CURLM, curl_multi_cleanup> _multi;
  std::mutex _mutex;
  Transfers _waiting;  ///< Under the mutex.
  Transfers _running;  ///< The thread's own.
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace

std::shared_ptr<HttpClient> MakeCurlClient() { return std::make_shared<CurlClient>(); }

Task<HttpResponse> SendHttp(HttpRequest request) {
  if (!Env().http || !IsOnline()) {
    HttpResponse offline{.error = "there is no network"};
    co_return offline;
  }
  // Shared because std::function needs a callable it can copy, and a promise can only be moved.
  const auto promise = std::make_shared<std::promise<HttpResponse>>();
  std::future<HttpResponse> response = promise->get_future();
  Env().http->Send(std::move(request),
                   [promise](HttpResponse result) { promise->set_value(std::move(result)); });
  co_await Until([&response] {
    // A wait of zero only asks whether the result is there, so the calling thread is not held up.
    return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  co_return response.get();
}

}  // namespace engine
