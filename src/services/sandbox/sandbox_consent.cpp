/*
 * Plays a consent service whose answer is kept in the preferences. Update has to succeed before a
 * form can appear: until then the status is Unknown, and LoadAndShowFormIfRequired finishes
 * without showing anything. A stored answer outranks both the options and the update, so later
 * launches need neither. Results arrive through callbacks after a short delay, and the form's
 * callback waits until its sheet closes.
 */
#include "services/sandbox/sandbox_consent.h"

#include "engine/core/environment.h"
#include "engine/storage/prefs.h"
#include "services/sandbox/sandbox_options.h"
#include "services/sandbox/test_sheets.h"

namespace services::sandbox {

namespace {

using Mode = SandboxOptions::Consent;

constexpr const char* kAnswerKey = "sandbox.consent";  ///< 1 agreed, 0 declined.
constexpr float kAnswerSeconds = 0.03f;

void ShowForm(const Consent::Done& done) {
  ShowTestSheet({.picture = "consent",
                 .title = "Your privacy",
                 .body =
                     "May ads be chosen to suit you?\nThis is a test form. Whatever you answer, "
                     "you will only ever see test ads.",
                 .acceptCaption = "I agree",
                 .closeCaption = "No, thanks",
                 .onClosed = [done](bool accepted) {
                   // Declining is an answer too: the key then exists, which is what CurrentStatus
                   // tests. Neither choice is reported as an error.
                   engine::Prefs::SetInt(kAnswerKey, accepted ? 1 : 0);
                   engine::Prefs::Save();
                   done(std::nullopt);
                 }});
}

}  // namespace

Consent::Status SandboxConsent::CurrentStatus() const {
  if (engine::Prefs::HasKey(kAnswerKey)) return Status::Obtained;
  if (!_updated) return Status::Unknown;
  return SandboxOptions::Current().consent == Mode::notRequired ? Status::NotRequired
                                                                : Status::Required;
}

bool SandboxConsent::CanRequestAds() const {
  const Status status = CurrentStatus();
  // Obtained means answered, not agreed, so ads may be requested after a refusal as well.
  return status == Status::Obtained || status == Status::NotRequired;
}

void SandboxConsent::Update(const Request& /*request*/, Done done) {
  _latency.Later(
      [this, done] {
        // A failure leaves _updated alone, so an earlier success still counts.
        if (!engine::IsOnline() || SandboxOptions::Current().consent == Mode::failUpdate) {
          done("The consent server could not be reached.");
          return;
        }
        _updated = true;
        done(std::nullopt);
      },
      kAnswerSeconds);
}

void SandboxConsent::LoadAndShowFormIfRequired(Done done) {
  _latency.Later(
      [this, done] {
        // Read after the delay, so an Update that finished in the meantime is taken into account.
        if (CurrentStatus() != Status::Required) {
          done(std::nullopt);
        } else if (SandboxOptions::Current().consent == Mode::failForm) {
          done("The consent form could not be loaded.");
        } else {
          ShowForm(done);
        }
      },
      kAnswerSeconds);
}

}  // namespace services::sandbox
