#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"

class Helper {
 public:
  /// "05:07", or "05M 07S" when special.
  static std::string FormatTime(int minute, int second, bool isSpaceSpecial);
  /// "05:07", or "05H 07M" when special.
  static std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial);
  static int GetRandomGoldReward();
  static bool CheckNewDay(std::string_view stringTimeCheck);
  static void SetLayerRecursively(engine::Ref<engine::Node> obj, int layer);
};

class ListExtensions {
 public:
  /// Consecutive lists of `chunkSize`, the last maybe shorter. A size of -1 acts as 1; any other
  /// size below 1 logs an error and gives nothing.
  template <class T>
  static std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
    if (chunkSize == -1) chunkSize = 1;
    if (chunkSize < 1) {
      engine::Log::Error("[ListExtensions] Cannot make chunks of {}.", chunkSize);
      return {};
    }
    std::vector<std::vector<T>> chunks;
    for (const T& element : source) {
      if (chunks.empty() || std::ssize(chunks.back()) == chunkSize) chunks.emplace_back();
      chunks.back().push_back(element);
    }
    return chunks;
  }
};

namespace Nodewright {

class VideoUrlExtensions {
 public:
  /// By the text after the last dot.
  static bool IsVideoUrl(std::string_view url);
  /// By the content type that the server answers with.
  static engine::Task<bool> IsVideoUrlAsync(std::string url);
};

}  // namespace Nodewright
