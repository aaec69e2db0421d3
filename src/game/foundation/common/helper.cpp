/*
 * Gathers small services for game code: time texts, a random gold reward, and two checks of
 * whether a URL leads to a video. The day check and the layer change are only forwarded to the
 * helpers that implement them.
 */
#include "game/foundation/common/helper.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "game/foundation/common/engine_extensions.h"
#include "game/foundation/common/kelvro_helper.h"

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
  // The pattern is chosen at run time, so it needs `fmt::runtime` to pass the compile-time format
  // check. Minutes are not wrapped: 75 and 5 give "75:05".
  return fmt::format(fmt::runtime(isSpaceSpecial ? "{:02}M {:02}S" : "{:02}:{:02}"), minute,
                     second);
}

std::string Helper::FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
  return fmt::format(fmt::runtime(isSpaceSpecial ? "{:02}H {:02}M" : "{:02}:{:02}"), hour, minute);
}

int Helper::GetRandomGoldReward() { return engine::Random().Range(100, 250); }

bool Helper::CheckNewDay(std::string_view stringTimeCheck) {
  return Kelvro::KelvroHelper::CheckNewDay(stringTimeCheck);
}

void Helper::SetLayerRecursively(engine::Ref<engine::Node> obj, int layer) {
  LayerExtentions::SetLayerRecursivelyExtention(obj, layer);
}

namespace Nodewright {

bool VideoUrlExtensions::IsVideoUrl(std::string_view url) {
  constexpr std::string_view kExtensions[] = {"mp4", "flv", "m4a", "3gp", "mkv"};
  const size_t dot = url.rfind('.');
  // Lower case makes "clip.MP4" match. Without a dot the whole text is compared.
  const std::string extension = engine::ToLower(dot == url.npos ? url : url.substr(dot + 1));
  return std::ranges::count(kExtensions, extension) > 0;
}

// Takes the URL by value, so that the coroutine owns its text while it is suspended.
engine::Task<bool> VideoUrlExtensions::IsVideoUrlAsync(std::string url) {
  if (engine::IsBlank(url)) co_return false;
  const engine::HttpRequest request{
      .url = url, .headers = {{"Range", "bytes=0-0"}}, .headersOnly = true};
  const engine::HttpResponse response = co_await engine::SendHttp(request);
  if (!response.error.empty()) engine::Log::Error("[VideoUrlExtensions] {}", response.error);
  co_return response.IsSuccess() && engine::ToLower(response.mediaType).starts_with("video/");
}

}  // namespace Nodewright
