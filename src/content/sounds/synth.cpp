/*
 * Renders voices to samples and mixes them into tracks. Adding a voice runs it through Oscillate,
 * then ApplyEnvelope, then Mix; Strike and Drone work out voices and hand them to the same path.
 * Saturate and Echo rework what has been mixed so far, so their place among the calls changes the
 * sound. Master leaves the track as it is and turns a copy into 16-bit samples at the shared
 * loudness.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

using namespace engine;

namespace content::synth {

namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr size_t kBlock = 32;  ///< Samples between updates of the pitch and the filter.
constexpr float kVibratoRate = 5.5f;

constexpr float kLoudness = 0.115f;  ///< The RMS of a sound's loudest moment, of full scale.
constexpr float kMomentSeconds = 0.1f;
constexpr float kBassPitch = 110;
constexpr float kKnee = 0.45f;  ///< Peaks above this bend toward the ceiling.
constexpr float kCeiling = 0.75f;

size_t SampleCount(float seconds) { return RoundToInt(double{seconds} * kSampleRate); }

// Slides by equal ratios in equal times, as the ear hears pitch: from 100 to 400 it passes 200 at
// a share of 0.5, not 250. `from` must be above 0 when `to` is set.
float At(Glide glide, float share) {
  return glide.to > 0 ? glide.from * std::pow(glide.to / glide.from, share) : glide.from;
}

class Oscillator {
 public:
  Oscillator(Wave wave, uint64_t seed) : _wave(wave), _noise(static_cast<uint32_t>(seed)) {}

  void Tune(float pitch) { _step = pitch * kSampleSeconds; }

  float Next() {
    // The phase counts cycles and is kept in double so that long sounds do not drift. One
    // subtraction is enough to wrap it as long as the pitch is below the sample rate.
    _phase += _step;
    if (_phase >= 1) _phase -= 1;
    const auto phase = static_cast<float>(_phase);
    switch (_wave) {
      case Wave::Sine:
        // The triangle gives the angle in quarter turns, from -1 to 1, which is the range the
        // polynomial is fitted for.
        return Sine(Triangle(phase));
      case Wave::Triangle:
        return Triangle(phase);
      case Wave::Saw:
        return Saw(phase);
      case Wave::Square:
        // Two saws half a cycle apart: at phase 0.25 that is -0.5 - 0.5 = -1, at 0.75 it is 1.
        // Both edges inherit the smoothing of the saw.
        return Saw(phase) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
      default:
        return Noise();
    }
  }

 private:
  /// Rises from 0, as a sine does.
  static float Triangle(float phase) {
    return phase < 0.25f ? 4 * phase : phase < 0.75f ? 2 - 4 * phase : 4 * phase - 4;
  }

  /// Of `x` quarter turns, for -1 to 1: good to 80 dB, and far cheaper than `std::sin`.
  static float Sine(float x) { return x * (1.570320f + x * x * (-0.642113f + x * x * 0.071861f)); }

  /// Its jump is smoothed over a sample on either side, against aliasing.
  float Saw(float phase) const {
    const float ramp = 2 * phase - 1;
    // Right after the jump the ramp is -1 and the correction 1, right before it they are 1 and -1,
    // so both sides meet at 0. One step away the correction has faded to nothing. A step of 0
    // takes neither branch, so nothing is divided by it.
    if (phase < _step) return ramp + Squared(1 - phase / _step);
    if (phase > 1 - _step) return ramp - Squared(1 - (1 - phase) / _step);
    return ramp;
  }

  float Noise() {
    // A linear congruential generator that relies on unsigned overflow. The low bits of such a
    // generator repeat soonest, so they are dropped; the upper 24 fit a float exactly and are
    // scaled to -1 up to just below 1.
    _noise = _noise * 1664525 + 1013904223;
    return static_cast<float>(_noise >> 8) * 0x1p-23f - 1;
  }

  static float Squared(float x) { return x * x; }

  Wave _wave;
  double _phase = 0;
  float _step = 0;
  uint32_t _noise;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  void Tune(float cutoff, float resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is held to 0.45 of
    // it.
    _g = std::tan(kPi * std::min(cutoff * kSampleSeconds, 0.45f));
    _damping = 1 / resonance;
    _scale = 1 / (1 + _g * (_g + _damping));
  }

  // Solves for the band output first, with the feedback of this same sample worked in through
  // `_scale`, then moves both states on. Tune must have run before, since a `_scale` of 0 yields
  // silence.
  void Feed(float input) {
    _band = (_bandState + _g * (input - _lowState)) * _scale;
    _low = _lowState + _g * _band;
    _bandState = 2 * _band - _bandState;
    _lowState = 2 * _low - _lowState;
  }

  float LowPass() const { return _low; }
  // Times the damping, the peak at the centre has a gain of 1 whatever the resonance.
  float BandPass() const { return _band * _damping; }

 private:
  float _g = 0;
  float _damping = 0;
  float _scale = 0;
  float _band = 0;
  float _low = 0;
  float _bandState = 0;
  float _lowState = 0;
};

std::vector<float> Oscillate(const Voice& voice, uint64_t seed) {
  std::vector<float> samples(SampleCount(voice.seconds));
  Oscillator oscillator(voice.wave, seed);
  Filter filter;
  const bool isBand = voice.bandPass.from > 0;
  const Glide cutoff = isBand ? voice.bandPass : voice.lowPass;

  for (size_t i = 0; i < samples.size(); ++i) {
    // True for sample 0 as well, so oscillator and filter are tuned before their first use.
    if (i % kBlock == 0) {
      const float time = static_cast<float>(i) * kSampleSeconds;
      const float waver = voice.vibrato * std::sin(2 * kPi * kVibratoRate * time);
      oscillator.Tune(At(voice.pitch, time / voice.seconds) * (1 + waver));
      if (cutoff.from > 0) filter.Tune(At(cutoff, time / voice.seconds), voice.resonance);
    }
    samples[i] = oscillator.Next();
    if (cutoff.from <= 0) continue;
    filter.Feed(samples[i]);
    samples[i] = isBand ? filter.BandPass() : filter.LowPass();
  }
  return samples;
}

void ApplyEnvelope(const Voice& voice, std::vector<float>& samples) {
  const float rise = kSampleSeconds / voice.attack;
  const float fall = kSampleSeconds / voice.release;
  const float fade = voice.decay > 0 ? std::exp(-kSampleSeconds / voice.decay) : 1;
  float level = 1;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float in = std::min(1.0f, static_cast<float>(i) * rise);
    const float out = std::min(1.0f, static_cast<float>(samples.size() - i) * fall);
    samples[i] *= level * in * out;
    // The decay waits until the attack has reached full level. With a decay of 0.1 the level is
    // down to 0.37 a tenth of a second later.
    if (in == 1) level *= fade;
  }
}

/// Deep bass counts for little, as it does to the ear and to a phone's speaker.
float LoudestMoment(std::vector<float> samples) {
  Filter bass;
  bass.Tune(kBassPitch, 0.5f);
  for (float& sample : samples) {
    bass.Feed(sample);
    // Taking the low and the damped band part away leaves the filter's high-pass output.
    sample -= bass.LowPass() + bass.BandPass();
  }

  const size_t window = SampleCount(kMomentSeconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // The window slides: the newest square comes in and the one a window ago goes out, so the cost
    // does not grow with the window's length.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even for a shorter sound: 0.05 s at an RMS of 0.2 counts as 0.14
  // and is therefore raised more.
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

/// Centres a loop on silence and makes it begin there, so that it starts without a click.
void StartAtZero(std::vector<float>& loop) {
  const double sum = std::accumulate(loop.begin(), loop.end(), 0.0);
  const auto offset = static_cast<float>(sum / static_cast<double>(loop.size()));
  for (float& sample : loop) sample -= offset;
  const auto isQuiet = [](float sample) { return std::abs(sample) < 0.002f; };
  // Rotating keeps the circular order, so the old seam just moves inside the loop. If no sample is
  // quiet enough, the loop stays as it is.
  std::rotate(loop.begin(), std::ranges::find_if(loop, isQuiet), loop.end());
}

// The curve leaves the knee with a slope of 1, so there is no audible corner, and levels off at
// the ceiling: 0.6 becomes about 0.59, 1.05 about 0.74.
float Limit(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

float Pitch(std::string_view note) {
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  // The index in `kScale` is the number of semitones above C, the dots standing for the black
  // keys. A note that is too short gives npos, which ends the next test before `back()` is called
  // on an empty view.
  const size_t step = note.size() >= 2 ? kScale.find(note.front()) : std::string_view::npos;
  if (step == std::string_view::npos || note.back() < '0' || note.back() > '8') {
    throw std::invalid_argument("not a note: " + std::string(note));
  }
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  // For "F#3" this is 5 - 9 + 1 - 12 = -15 semitones, or about 185 Hz.
  const int aboveA4 = static_cast<int>(step) - 9 + accidental + 12 * (note.back() - '4');
  return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

Track Track::Loop(float seconds) {
  Track track;
  track._samples.resize(SampleCount(seconds));
  track._loops = true;
  return track;
}

void Track::Mix(float at, const std::vector<float>& samples, float gain) {
  size_t place = SampleCount(at);
  if (_loops) {
    // A loop keeps its length and takes the start modulo it, and longer samples go round as often
    // as they need, adding up. Otherwise the track is grown first, so the wrap below can happen
    // only after the last sample is written.
    place %= _samples.size();
  } else {
    _samples.resize(std::max(_samples.size(), place + samples.size()));
  }
  for (const float sample : samples) {
    _samples[place] += sample * gain;
    if (++place == _samples.size()) place = 0;
  }
}

Track& Track::Add(float at, const Voice& voice) {
  // Draws a seed for a voice of any wave. An extra voice or a call of Random therefore shifts the
  // noise of the voices added after it.
  std::vector<float> samples = Oscillate(voice, _random.Next());
  ApplyEnvelope(voice, samples);
  Mix(at, samples, voice.gain);
  return *this;
}

Track& Track::Add(float at, const Track& other, float gain) {
  Mix(at, other._samples, gain);
  return *this;
}

Track& Track::Strike(float at, Partials partials, const Body& body) {
  constexpr float kHighestPitch = 15000;
  float gain = body.gain;
  for (const float ratio : partials) {
    // Stops at the first partial that is too high, so the partials must be listed in rising order.
    if (body.pitch * ratio > kHighestPitch) break;
    // A partial at 4 times the pitch dies away about 2.6 times as fast. Five decay times bring it
    // below one percent before it is cut off.
    const float decay = body.decay / std::pow(ratio, 0.7f);
    Add(at, {.pitch = {body.pitch * ratio},
             .seconds = 5 * decay,
             .attack = 0.001f,
             .decay = decay,
             .release = decay,
             .gain = gain});
    gain *= body.brightness;
  }
  return *this;
}

Track& Track::Drone(Voice voice) {
  // The release lies over the attack of the next time round, and the two add up to one.
  voice.attack = voice.release = 0.02f;
  voice.seconds = static_cast<float>(_samples.size()) * kSampleSeconds + voice.release;
  return Add(0, voice);
}

Track& Track::Saturate(float drive) {
  const auto [lowest, highest] = std::ranges::minmax(_samples);
  // Scaled by the peak first, so `drive` means the same however loud the mix is.
  const float scale = drive / std::max(-lowest, highest);
  for (float& sample : _samples) sample = std::tanh(sample * scale);
  return *this;
}

Track& Track::Echo(float delay, float feedback) {
  // A copy, because Mix writes to `_samples`, and may reallocate it, while it reads its argument.
  const std::vector<float> dry = _samples;
  for (const float repeat : {1.0f, 2.0f, 3.0f}) {
    Mix(repeat * delay, dry, std::pow(feedback, repeat));
  }
  return *this;
}

Samples Track::Master() const {
  std::vector<float> samples = _samples;
  if (_loops) StartAtZero(samples);
  const float gain = kLoudness / LoudestMoment(samples);
  Samples mastered(samples.size());
  std::ranges::transform(samples, mastered.begin(), [gain](float sample) {
    // The limiter keeps the value within 0.75 of full scale, so the cast cannot overflow.
    return static_cast<int16_t>(Limit(sample * gain) * INT16_MAX);
  });
  return mastered;
}

}  // namespace content::synth
