/*
 * Reads sandbox.json into one options object for the whole app. The loading happens in the
 * constructor, so an exception from a bad value leaves no half-filled object behind.
 */
#include "services/sandbox/sandbox_options.h"

#include "engine/core/app_local.h"
#include "engine/storage/data_value.h"

namespace services::sandbox {

namespace {

struct LoadedOptions : SandboxOptions {
  LoadedOptions() {
    const auto file = engine::DataValue::LoadWithOverride("sandbox.json");
    online = file["online"].Bool();
    adFill = file["adFill"].Bool();
    rewardedFill = file["rewardedFill"].Bool();
    adDisplay = file["adDisplay"].Bool();
    nativeAds = file["nativeAds"].Bool();
    billing = file["billing"].Bool();
    analytics = file["analytics"].Bool();
    purchase = file["purchase"].AsEnum<Purchase>();
    consent = file["consent"].AsEnum<Consent>();
    review = file["review"].AsEnum<Review>();
    // The reader is given the bounds 0 and 1000, as it is for the listing prices.
    mediationRevenue = file["mediationRevenue"].Float(0, 1000);
    directRevenue = file["directRevenue"].Float(0, 1000);
    for (const auto& [id, listing] : file["listings"].Members()) {
      listings[id] = {listing["title"].Text(), listing["price"].Float(0, 1000)};
    }
  }
};

}  // namespace

// Returned as its base type and by reference: a caller's change reaches all later readers but is
// not written back to the file.
SandboxOptions& SandboxOptions::Current() { return engine::AppLocal<LoadedOptions>(); }

}  // namespace services::sandbox
