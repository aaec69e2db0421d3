/*
 * Turns the touches found by the physics into enter, stay and exit calls on listeners. Note
 * gathers touches and keeps one per pair of objects, Close compares them with the contacts already
 * known and queues the news, and Announce delivers it; they must run in that order. Listeners may
 * destroy or disable anything while they are told, so delivery checks again before each call.
 */
#include "engine/physics/contact_book.h"

#include "engine/core/log.h"

namespace engine::detail {
namespace {

Ref<Node> ObjectOf(const Fixture& fixture) {
  return fixture.body ? fixture.body->rigidBody->node : fixture.collider->node;
}

/// A fixture lasts a little longer than the Refs to its collider.
bool Exists(Ref<Fixture> fixture) { return fixture && fixture->collider->node; }

bool BothEnabled(const Touch& touch) {
  return touch.first && touch.first->enabled && touch.second && touch.second->enabled;
}

void CollectListeners(const Node& node, std::vector<Ref<Component>>& listeners) {
  for (const auto& component : node.ComponentList()) {
    // Kept as Refs, so that a component destroyed by an earlier listener can be noticed.
    if (dynamic_cast<ContactListener*>(component.get())) listeners.emplace_back(component.get());
  }
}

}  // namespace

ContactBook::Key ContactBook::KeyOf(const Fixture& first, const Fixture& second, bool trigger) {
  const uint64_t a = ObjectOf(first).Id();
  const uint64_t b = ObjectOf(second).Id();
  // Sorting the ids makes the order of the fixtures irrelevant: 7 and 3 give the same key as 3 and
  // 7. Triggers and collisions of one pair are kept apart.
  return {std::min(a, b), std::max(a, b), trigger};
}

bool ContactBook::HasTriggerContact(const Fixture& first, const Fixture& second) const {
  const auto found = _contacts.find(KeyOf(first, second, true));
  // A contact noted for the first time does not count until Close has moved it on from Enter.
  return found != _contacts.end() && found->second.phase != Phase::Enter;
}

void ContactBook::Note(const Touch& touch) {
  const Key key = KeyOf(*touch.first, *touch.second, touch.trigger);
  // A contact that is already known is left in place and so keeps its phase.
  Contact& contact = _contacts.try_emplace(key, Contact{touch}).first->second;
  // The first touch of a round replaces the old one, then only a smaller share does: of 0.6, 0.2
  // and 0.4, the second stays.
  if (!contact.noted || touch.share < contact.touch.share) contact.touch = touch;
  contact.noted = true;
}

void ContactBook::Close() {
  for (auto entry = _contacts.begin(); entry != _contacts.end();) {
    Contact& contact = entry->second;
    const Touch& touch = contact.touch;
    // A collision must be noted again each round to last. A trigger contact also lasts without
    // that while both fixtures are enabled and neither is restless.
    const bool lasts = contact.noted || (touch.trigger && BothEnabled(touch) &&
                                         !touch.first->restless && !touch.second->restless);
    if (!lasts) contact.phase = Phase::Exit;
    const bool quiet = contact.phase == Phase::Stay && touch.asleep;
    // Queues a copy, because the phase is reset just below and the entry may be erased. If either
    // fixture is gone, nothing is queued.
    if (!quiet && touch.first && touch.second) _news.emplace_back(*entry);
    contact.phase = Phase::Stay;
    contact.noted = false;
    entry = lasts ? std::next(entry) : _contacts.erase(entry);
  }
  // The serials settle ties, so the order does not hang on the keys of the map.
  std::ranges::sort(_news, {}, [](const auto& entry) {
    const Touch& touch = entry.second.touch;
    return std::tuple(entry.second.phase, touch.share, touch.first->serial, touch.second->serial,
                      touch.trigger);
  });
}

void ContactBook::Announce() {
  // The news is moved out first, so listeners cannot disturb the list being walked.
  for (const auto& [key, contact] : std::exchange(_news, {})) {
    const Touch& touch = contact.touch;
    if (contact.phase != Phase::Exit && !BothEnabled(touch)) {
      // An earlier listener has taken a collider away. What never began must not end either.
      if (contact.phase == Phase::Enter) _contacts.erase(key);
      continue;
    }
    Tell(contact, touch.first, touch.second, touch.normal);
    // The normal points away from the other collider, so it is reversed for the second side.
    Tell(contact, touch.second, touch.first, -touch.normal);
  }
}

void ContactBook::Tell(const Contact& contact, Ref<Fixture> own, Ref<Fixture> other, Vec3 normal) {
  if (!Exists(own) || !Exists(other)) return;
  std::vector<Ref<Component>> listeners;
  CollectListeners(*own->collider->node, listeners);
  // When the collider sits on the body's own node, its listeners must not be collected twice.
  if (ObjectOf(*own) != own->collider->node) CollectListeners(*ObjectOf(*own), listeners);

  const Collision collision{other->collider, contact.touch.point, normal};
  for (const Ref<Component> component : listeners) {
    // A listener may have destroyed the other collider, and then the remaining ones are not told.
    if (!collision.other) return;
    if (!component || !component->IsActiveAndEnabled()) continue;
    auto& listener = dynamic_cast<ContactListener&>(*component);
    const bool trigger = contact.touch.trigger;
    Faults::Guard([&] {
      switch (contact.phase) {
        case Phase::Enter:
          return trigger ? listener.OnTriggerEnter(collision.other)
                         : listener.OnCollisionEnter(collision);
        case Phase::Stay:
          return trigger ? listener.OnTriggerStay(collision.other)
                         : listener.OnCollisionStay(collision);
        case Phase::Exit:
          return trigger ? listener.OnTriggerExit(collision.other)
                         : listener.OnCollisionExit(collision);
      }
    });
  }
}

}  // namespace engine::detail
