#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/physics/records.h"

namespace engine::detail {

/// Two colliders that met in a step.
struct Touch {
  Ref<Fixture> first;
  Ref<Fixture> second;
  bool trigger = false;
  float share = 0;  ///< How far through the step they met.
  Vec3 point;
  Vec3 normal;  ///< Away from `second`.
  bool asleep = false;
};

/// Turns each step's touches into contacts between objects that begin, last and end.
class ContactBook {
 public:
  /// Whether the objects of these two were in a trigger contact after the last step.
  bool HasTriggerContact(const Fixture& first, const Fixture& second) const;
  void Note(const Touch& touch);
  /// Ends the step. A trigger contact between colliders that were not restless lasts unnoted.
  void Close();
  /// Tells the listeners, who may change anything.
  void Announce();

 private:
  enum class Phase { Exit, Stay, Enter };
  struct Contact {
    Touch touch;
    Phase phase = Phase::Enter;
    bool noted = true;
  };
  /// The ids of the two objects, and whether it is a trigger contact.
  using Key = std::tuple<uint64_t, uint64_t, bool>;

  static Key KeyOf(const Fixture& first, const Fixture& second, bool trigger);
  static void Tell(const Contact& contact, Ref<Fixture> own, Ref<Fixture> other, Vec3 normal);

  std::map<Key, Contact> _contacts;
  std::vector<std::pair<Key, Contact>> _news;
};

}  // namespace engine::detail
