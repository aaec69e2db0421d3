#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/ref.h"

namespace engine::detail {

/// The components of one kind that have signed up, so that nobody has to search the scene for them.
template <class T>
class Roster {
 public:
  static void Add(Ref<T> member) {
    auto& members = AppLocal<Roster>()._members;
    if (members.size() == members.capacity()) std::erase(members, nullptr);
    members.push_back(member);
  }

  /// Those that are active and enabled, oldest first.
  static std::vector<Ref<T>> Active() {
    std::vector<Ref<T>> active;
    for (const Ref<T>& member : AppLocal<Roster>()._members) {
      if (member && member->IsActiveAndEnabled()) active.push_back(member);
    }
    return active;
  }

  static void RemoveActive() {
    std::erase_if(AppLocal<Roster>()._members,
                  [](const Ref<T>& member) { return !member || member->IsActiveAndEnabled(); });
  }

 private:
  std::vector<Ref<T>> _members;
};

}  // namespace engine::detail
