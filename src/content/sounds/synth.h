#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"

/// The kit that every sound is made with. Times are in seconds and pitches in hertz.
namespace content::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A frequency that slides to `to` over the length of its voice, or stays when that is 0.
struct Glide {
  float from = 0;
  float to = 0;
};

/// One oscillator, through a filter, under an envelope.
struct Voice {
  Wave wave = Wave::Sine;
  Glide pitch;
  Glide lowPass;  ///< At most one of the two filters.
  Glide bandPass;
  float resonance = 0.8f;  ///< The filter's Q.
  float seconds = 0.2f;    ///< Attack and release included.
  float attack = 0.002f;
  float decay = 0;  ///< The time in which it falls to about a third; 0 holds the level.
  float release = 0.02f;
  float vibrato = 0;  ///< The share by which the pitch wavers.
  float gain = 1;
};

/// A struck body: sine partials that die away, the higher ones sooner.
struct Body {
  float pitch = 440;
  float decay = 0.1f;  ///< Of the first partial.
  float gain = 1;
  float brightness = 0.6f;  ///< Each partial's level against the one before.
};

/// A material's partials, as multiples of its pitch.
using Partials = std::initializer_list<float>;
inline constexpr Partials kMetal{1, 1.59f, 2.31f, 2.92f, 4.17f, 5.43f};
inline constexpr Partials kWood{1, 2.27f, 3.6f};
inline constexpr Partials kChime{1, 2, 3.01f, 4.2f};
inline constexpr Partials kMarimba{1, 4, 9.9f};

/// "A4" is 440; sharps and flats are written "F#3" and "Bb5". Throws for anything else.
float Pitch(std::string_view note);

/// A sound in the making.
class Track {
 public:
  /// It grows with what is added.
  Track() = default;
  /// What runs past its end goes on at its start, so that it repeats without a seam.
  static Track Loop(float seconds);

  Track& Add(float at, const Voice& voice);
  Track& Add(float at, const Track& other, float gain = 1);
  Track& Strike(float at, Partials partials, const Body& body);
  /// Holds a voice all the way round a loop; a pitch must fit it a whole number of times.
  Track& Drone(Voice voice);
  /// Rounds the peaks off, which thickens the sound; 1 is a little, 5 a lot.
  Track& Saturate(float drive);
  /// Adds three repeats, `delay` apart, each `feedback` times as loud as the last.
  Track& Echo(float delay, float feedback);

  /// From the track's own stream, so that a recipe always gives the same sound.
  float Random(float low, float high) { return _random.Range(low, high); }

  /// At the loudness that all sounds share, with room left for several to play at once.
  engine::Samples Master() const;

 private:
  void Mix(float at, const std::vector<float>& samples, float gain);

  std::vector<float> _samples;
  bool _loops = false;
  engine::RandomStream _random{1};
};

}  // namespace content::synth
