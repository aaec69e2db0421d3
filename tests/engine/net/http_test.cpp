/*
 * Sends real requests to a loopback server and checks what comes back. Handlers are registered
 * first, Send then waits for the response, and some tests also look at what the server received.
 * The later tests cover requests that must end with an error, and one that is still pending when
 * the engine relaunches.
 */
#include "support/network_test.h"

using namespace engine;

namespace {

using Hang = LoopbackServer::Hang;

class Http : public NetworkTest {
 protected:
  HttpResponse Send(const HttpRequest& request) { return Await(SendHttp(request)); }
};

TEST_F(Http, FollowsARedirectToTheBodyAndItsMediaType) {
  // The charset parameter must be cut from the media type that the response reports.
  const auto file = server.Serve("/file", {.mediaType = "text/csv; charset=utf-8", .body = "a,b"});
  const HttpResponse response = Send({server.Serve("/old", {.status = 302, .location = file})});
  EXPECT_TRUE(response.IsSuccess()) << response.error;
  EXPECT_EQ(response.mediaType, "text/csv");
  EXPECT_EQ(response.body, "a,b");
}

TEST_F(Http, AnErrorStatusIsAResponseButNoSuccess) {
  const HttpResponse response = Send({server.Url("/missing")});
  // `error` stays empty as long as the server answered, so callers must check the status or
  // IsSuccess as well.
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 404);
  EXPECT_FALSE(response.IsSuccess());
}

TEST_F(Http, PostsAFormEncoded) {
  EXPECT_TRUE(
      Send({.url = server.Serve("/form", {}), .form = {{"a b", "1&2=é"}, {"c", ""}}}).IsSuccess());
  EXPECT_EQ(server.Requests().at(0).method, "POST");
  // A space becomes %20 rather than a plus, é becomes its two UTF-8 bytes, and an empty value
  // keeps its equals sign.
  EXPECT_EQ(server.Requests().at(0).body, "a%20b=1%262%3D%C3%A9&c=");
}

TEST_F(Http, AskedForHeadersOnlyItDoesNotWaitForTheBody) {
  // This body never arrives, so waiting for it would end in an error. The option must also survive
  // the redirect.
  const auto film = server.Serve("/film", {.mediaType = "video/mp4", .hang = Hang::BeforeBody});
  const auto link = server.Serve("/link", {.status = 301, .location = film});
  const HttpResponse response = Send({.url = link, .headersOnly = true});
  EXPECT_TRUE(response.IsSuccess()) << response.error;
  EXPECT_EQ(response.mediaType, "video/mp4");
}

TEST_F(Http, WhatIsUnboundedOrUnsafeFailsWithAReason) {
  // The file exists and is readable, so only a refusal of the scheme keeps its text out of the
  // response.
  dataFolder.Write("secret", "secret");
  const std::string secret = "file://" + (dataFolder.Path() / "secret").string();
  const HttpRequest requests[] = {
      {.url = server.Serve("/hang", {.hang = Hang::BeforeHeaders}), .timeoutSeconds = 0.1f},
      {.url = server.Serve("/stall", {.hang = Hang::BeforeBody}), .timeoutSeconds = 0},
      {.url = server.Serve("/large", {.body = std::string(1001, 'x')}), .maxBodyBytes = 1000},
      {.url = server.Serve("/loop", {.status = 302, .location = "/loop"})},
      {.url = server.Serve("/away", {.status = 302, .location = secret})},
      {.url = secret},
      {.url = server.Serve("/fine", {}), .headers = {{"Range", "0\r\nCookie: stolen"}}},
      {.url = ""},
  };
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Send(request);
    EXPECT_NE(response.error, "") << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefusedBeforeAnythingIsSent) {
  LoopbackServer impostor(LoopbackServer::Scheme::Https);
  const auto direct = impostor.Serve("/rates", {.body = "forged"});
  // The certificate is checked on the first connection and again on one reached by redirect.
  for (const auto& url : {direct, server.Serve("/old", {.status = 302, .location = direct})}) {
    const HttpResponse response = Send({url});
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
  }
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Http, AHangingRequestHoldsUpNeitherAnotherNorTheQuit) {
  const auto hanging = server.Serve("/hang", {.hang = Hang::BeforeHeaders});
  // The timeout is far longer than the test, and the callback must not run even when the engine
  // shuts down.
  Env().http->Send({.url = hanging, .timeoutSeconds = 1e5f},
                   [](const HttpResponse&) { ADD_FAILURE(); });
  // Wait until the server has the request, so that it is truly in flight.
  RunUntil([&] { return !server.Requests().empty(); });
  const auto fine = server.Serve("/fine", {});
  EXPECT_TRUE(Send({fine}).IsSuccess());

  Relaunch();
  EXPECT_NE(Send({fine}).error, "") << "without a client every request fails";
}

}  // namespace
