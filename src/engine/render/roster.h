#pragma once

#include <vector>

#include "engine/core/app_local.h"

namespace engine::detail {

/// The few components of a type that are at work, in the order they joined.
template <class T>
class Roster {
 public:
  static void Join(T* member) {
    Leave(member);
    AppLocal<Roster>()._members.push_back(member);
  }
  static void Leave(T* member) { std::erase(AppLocal<Roster>()._members, member); }
  static const std::vector<T*>& All() { return AppLocal<Roster>()._members; }

 private:
  std::vector<T*> _members;
};

}  // namespace engine::detail
