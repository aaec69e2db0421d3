/*
 * Checks against a loopback server that a URL counts as a video by its response's status and media
 * type, not by its path.
 */
#include "game/foundation/common/helper.h"
#include "support/network_test.h"

namespace {

using VideoUrl = NetworkTest;

TEST_F(VideoUrl, IsToldByTheMediaTypeOfAGoodResponseWithoutLoadingTheVideo) {
  // The first response hangs before its body, so its true can come only from the status and
  // headers.
  const std::pair<std::string, bool> cases[] = {
      {server.Serve("/film", {.status = 206,
                              .mediaType = "Video/MP4; codecs=avc1",
                              .hang = LoopbackServer::Hang::BeforeBody}),
       true},
      {server.Serve("/page.mp4", {.mediaType = "text/html", .body = "<html>"}), false},
      {server.Serve("/gone", {.status = 410, .mediaType = "video/mp4", .body = "gone"}), false},
      {"nonsense://address", false},
      {" ", false},
  };
  for (const auto& [url, isVideo] : cases) {
    EXPECT_EQ(Await(Nodewright::VideoUrlExtensions::IsVideoUrlAsync(url)), isVideo) << url;
  }
  // Only the first byte is requested.
  EXPECT_EQ(server.Requests().at(0).range, "bytes=0-0");
}

}  // namespace
