/*
 * Keeps the player's values in memory and decides when they are written. A change marks the store
 * dirty and sets a deadline; EndFrame commits once that has passed, handing a full copy to the
 * file's worker. BeginFrame collects failures and calls those who wait for the disk. The static
 * functions of Prefs forward to this store.
 */
#include "engine/storage/prefs.h"

#include "engine/core/app_local.h"
#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/storage/prefs_store.h"

namespace engine {

namespace detail {

namespace {
constexpr double kUnsavedSeconds = 0.5;
constexpr double kRetrySeconds = 1;
}  // namespace

PrefsStore::PrefsStore() : _file(Env().dataFolder), _values(_file.Load()) {}

void PrefsStore::Set(std::string_view key, Prefs::Value value) {
  const auto found = _values.find(key);
  // Setting an equal value causes no write. Int 1 and float 1 are not equal, so a change of kind
  // counts.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  CommitWithin(kUnsavedSeconds);
}

void PrefsStore::Delete(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) CommitWithin(kUnsavedSeconds);
}

void PrefsStore::SaveThen(Owner owner, Action onDisk) {
  // Even when no value has changed and nothing is written, the callback waits for a later
  // BeginFrame.
  _waitingForCommit.push_back({owner, std::move(onDisk)});
  Save();
}

void PrefsStore::CommitWithin(double seconds) {
  _dirty = true;
  const double due = Time::Realtime() + seconds;
  // The earlier deadline wins: a change at 10.0 s is due at 10.5 s, and one at 10.3 s does not
  // move that, so steady changes cannot put the commit off.
  _commitBy = std::min(_commitBy.value_or(due), due);
}

void PrefsStore::BeginFrame() {
  // Waiting here is rare, and keeps the disk's speed out of the course of the game.
  if (!_waitingForDisk.empty()) _file.WaitUntilWritten();
  const auto waiters = std::exchange(_waitingForDisk, {});
  if (RetryIfFailed()) {
    // They go in front, to keep their order, and wait for the retry's commit.
    _waitingForCommit.insert(_waitingForCommit.begin(), waiters.begin(), waiters.end());
    return;
  }
  for (const Waiter& waiter : waiters) {
    if (waiter.owner) Faults::Guard(waiter.onDisk);
  }
}

void PrefsStore::EndFrame() {
  if (_commitBy && Time::Realtime() >= *_commitBy) Commit();
}

void PrefsStore::Flush() {
  // The earlier write must end first: if it failed, RetryIfFailed makes the store dirty again,
  // without which Commit could write nothing.
  _file.WaitUntilWritten();
  RetryIfFailed();
  Commit();
  _file.WaitUntilWritten();
  // Commit has just emptied the list that is overwritten here.
  if (RetryIfFailed()) _waitingForCommit = std::exchange(_waitingForDisk, {});
}

void PrefsStore::Commit() {
  if (std::exchange(_dirty, false)) _file.Write(_values);
  _commitBy.reset();
  for (Waiter& waiter : std::exchange(_waitingForCommit, {})) {
    _waitingForDisk.push_back(std::move(waiter));
  }
}

bool PrefsStore::RetryIfFailed() {
  const auto failure = _file.TakeFailure();
  if (!failure) return false;
  // A failure that repeats the last message is not logged again at each retry.
  if (std::exchange(_loggedFailure, *failure) != *failure) {
    Log::Error("[Prefs] Saving failed and will be tried again: {}", *failure);
  }
  CommitWithin(kRetrySeconds);
  return true;
}

}  // namespace detail

namespace {

detail::PrefsStore& Store() { return AppLocal<detail::PrefsStore>(); }

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = Prefs::All().find(key);
  // There is no conversion: a key that holds int 3 gives GetFloat its fallback.
  const T* value = found == Prefs::All().end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetText(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetText(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) { return All().contains(key); }
void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }
const Prefs::Values& Prefs::All() { return Store().Values(); }

void Prefs::Save() { Store().Save(); }
void Prefs::SaveThen(Owner owner, Action onDisk) { Store().SaveThen(owner, std::move(onDisk)); }

}  // namespace engine
