/*
 * Renders each entry of the sound library and measures the samples, with no playback. Levels gives
 * the loudness over time, and LargestStep and ExpectNoSeam look for jumps where a loop starts
 * over. Other tests compare the library's identifiers with the game's enums and check the pitch of
 * synthesised notes.
 */
#include "content/sounds/sound_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <span>

#include "content/sounds/synth.h"
#include "game/foundation/audio/sound_type.h"

using namespace engine;

namespace {

using Stretch = std::span<const int16_t>;

// Relative to full scale: INT16_MAX gives 0, half of it about -6, and complete silence minus
// infinity.
double Decibels(double amplitude) { return 20 * std::log10(amplitude / INT16_MAX); }

/// The level of each tenth of a second, in steps of half that.
std::vector<double> Levels(Samples samples) {
  constexpr size_t kWindow = kSampleRate / 10;
  // Pads a shorter sound with silence to one full window, so the result is never empty.
  samples.resize(std::max(samples.size(), kWindow));
  std::vector<double> levels;
  for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 2) {
    const Stretch window = Stretch(samples).subspan(at, kWindow);
    // The window multiplied by itself gives the sum of squares; starting from 0.0 adds it up as
    // double, where an int could overflow.
    const double energy = std::inner_product(window.begin(), window.end(), window.begin(), 0.0);
    levels.push_back(Decibels(std::sqrt(energy / kWindow)));
  }
  return levels;
}

int LargestStep(Stretch samples) {
  int largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

void ExpectNoSeam(const Samples& loop) {
  constexpr size_t kNearby = kSampleRate / 200;
  const int nearby =
      std::max(LargestStep(Stretch(loop).first(kNearby)), LargestStep(Stretch(loop).last(kNearby)));
  // The jump from the last sample to the first may be no larger than the steps within 5 ms of
  // either end, so it does not stand out as a click.
  EXPECT_LE(std::abs(loop.back() - loop.front()), nearby);

  // Played twice in a row, so that some windows span the join and a fade at either end shows up as
  // a quiet one.
  Samples twice = loop;
  twice.insert(twice.end(), loop.begin(), loop.end());
  EXPECT_GT(std::ranges::min(Levels(twice)), -45) << "it has a gap";
}

TEST(SoundLibrary, HoldsEveryIdentifierOnceAndLoopsWhatRunsOn) {
  // A multiset, so an identifier held twice fails the comparison as well as one left out.
  std::multiset<std::string> expected;
  for (const auto id : EnumValues<Quorvane::SoundType>()) expected.insert(EnumName(id));
  for (const auto id : EnumValues<Quorvane::MusicType>()) expected.insert(EnumName(id));

  std::multiset<std::string> held;
  for (const AudioEntry& entry : content::SoundLibrary()) {
    held.insert(entry.id);
    const bool runsOn = entry.id.starts_with("bgm_") || entry.id.starts_with("Shoot_Engine_") ||
                        entry.id.ends_with("Shredding");
    EXPECT_EQ(entry.loop, runsOn) << entry.id;
  }
  EXPECT_EQ(held, expected);
}

TEST(SoundLibrary, AllAreEquallyLoudWithoutClippingClicksOrSeams) {
  constexpr int kSilence = INT16_MAX / 200;
  size_t bytes = 0;
  for (const AudioEntry& entry : content::SoundLibrary()) {
    SCOPED_TRACE(entry.id);
    const Samples samples = entry.make();
    // Stops the test for an empty sound, which front and back below could not handle.
    ASSERT_GT(samples.size(), kSampleRate / 20u);
    bytes += samples.size() * sizeof(int16_t);

    // The loudest tenth of a second counts, so a short effect and a long tune are held to the same
    // level, from -20 to -14.
    EXPECT_NEAR(std::ranges::max(Levels(samples)), -17, 3);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The highest peak must stay under about 79% of full scale. Negating the lowest sample happens
    // in int, so even -32768 does not overflow.
    EXPECT_LT(Decibels(std::max<int>(-lowest, highest)), -2);
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    // The average must be near zero, so the wave is centred and has no constant offset.
    EXPECT_NEAR(sum / static_cast<double>(samples.size()), 0, kSilence);
    EXPECT_NEAR(samples.front(), 0, kSilence);
    if (entry.loop) {
      ExpectNoSeam(samples);
    } else {
      EXPECT_NEAR(samples.back(), 0, kSilence);
    }
  }
  EXPECT_LT(bytes, 8'000'000u);
}

TEST(Synth, ANoteSoundsAtItsPitch) {
  using namespace content::synth;
  EXPECT_NEAR(Pitch("C4"), 261.63, 0.01);
  EXPECT_EQ(Pitch("Bb2"), Pitch("A#2"));
  EXPECT_THROW(Pitch("H4"), std::invalid_argument);

  for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
    const Samples second = Track::Loop(1).Drone({.wave = wave, .pitch = {Pitch("A4")}}).Master();
    int cycles = 0;
    // Counts upward zero crossings, one per cycle, so one second of A4 has 440. The tolerance of 1
    // covers a crossing that falls on the loop's seam.
    for (size_t i = 1; i < second.size(); ++i) cycles += second[i - 1] < 0 && second[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1) << EnumName(wave);
  }
}

}  // namespace
