/*
 * Synthesises the game's sound effects and engine loops. Small helpers describe a single voice,
 * such as a thump, a crack or a whoosh, and larger ones add whole groups of them to a track:
 * falling pieces, arpeggios, brass chords, piston strokes. Each public function layers these at
 * times given in seconds. Order matters where Saturate or Echo is used, since they shape what the
 * track holds by then, and later layers stay out of it. The loops last a whole number of seconds
 * and their tones have whole-numbered pitches, so a tone completes its cycles at the seam.
 */
#include "content/sounds/sound_effects.h"

#include <cmath>

namespace content::sounds {

using namespace synth;
using enum Wave;

namespace {

/// The weight of a blow: a tone that drops as it dies.
Voice Thump(Glide pitch, float decay, float gain = 1) {
  // The length follows the decay: 0.05 gives a thump of 0.2 seconds.
  return {.wave = Triangle, .pitch = pitch, .seconds = 4 * decay, .decay = decay, .gain = gain};
}

/// The moment of contact: a burst of noise around a pitch.
Voice Crack(float pitch, float decay, float gain = 1) {
  return {.wave = Noise,
          .bandPass = {pitch},
          .seconds = 5 * decay,
          .attack = 0.001f,
          .decay = decay,
          .release = decay,
          .gain = gain};
}

/// Air that swells and fades as its pitch slides.
Voice Whoosh(Glide pitch, float seconds, float gain = 1) {
  // The shares of attack and release add up to the whole length, so there is no steady middle: 0.3
  // seconds swell for 0.165 and fade for 0.135.
  return {.wave = Noise,
          .bandPass = pitch,
          .resonance = 2.2f,
          .seconds = seconds,
          .attack = seconds * 0.55f,
          .release = seconds * 0.45f,
          .gain = gain};
}

/// A crash's roar, which darkens as it dies.
Voice Blast(Glide brightness, float decay, float gain = 1) {
  // A low-pass lets the deep end through, where Crack keeps to a band around its pitch.
  return {.wave = Noise,
          .lowPass = brightness,
          .seconds = 4.5f * decay,
          .decay = decay,
          .release = decay,
          .gain = gain};
}

// Designated initialisers must follow the order of these fields. Without a start, the pieces begin
// to land at once.
struct Debris {
  int pieces = 0;
  float start = 0;
  float seconds = 0;
  float lowestPitch = 0;
  float highestPitch = 0;
  float decay = 0;
  float gain = 1;
};

/// Pieces that land one after another, ever fewer and fainter.
void Scatter(Track& track, Partials material, const Debris& debris) {
  // With no pieces the loop is skipped, and so is the division by their number.
  for (int piece = 0; piece < debris.pieces; ++piece) {
    // Each piece draws its moment within a slot of its own, so the pieces stay in order while
    // their spacing varies. The share runs from 0 to 1 over the whole fall.
    const float share =
        (static_cast<float>(piece) + track.Random(0, 1)) / static_cast<float>(debris.pieces);
    // The power crowds the pieces towards the start: a share of 0.25 lands after 0.125 of the
    // time, and 0.5 after about 0.35.
    const float at = debris.start + debris.seconds * std::pow(share, 1.5f);
    const float pitch = track.Random(debris.lowestPitch, debris.highestPitch);
    // The first pieces have the full gain and the last about a fifth of it, each then varied by up
    // to a half.
    const float gain = debris.gain * (1 - 0.8f * share) * track.Random(0.5f, 1);
    track.Strike(at, material, {.pitch = pitch, .decay = debris.decay, .gain = gain});
    track.Add(at, Crack(pitch * 2, 0.004f, gain));
  }
}

void Arpeggio(Track& track, float at, float interval, std::initializer_list<const char*> notes,
              Body chime) {
  for (const char* note : notes) {
    // Replaces any pitch the caller gave. The body is a copy, so the caller's own is untouched.
    chime.pitch = Pitch(note);
    track.Strike(at, kChime, chime);
    // The interval runs from one start to the next, so notes may ring into each other. Six notes
    // 0.065 apart have their last at 0.325.
    at += interval;
  }
}

void Brass(Track& track, float at, float seconds, std::initializer_list<const char*> chord) {
  for (const char* note : chord) {
    // Two saws per note, a little flat and a little sharp, beat against each other and sound like
    // more than one player. At 440 they lie 2.2 apart. The flat one is twice as loud, so the pair
    // does not cancel out fully.
    for (const float detune : {0.998f, 1.003f}) {
      track.Add(at, {.wave = Saw,
                     .pitch = {Pitch(note) * detune},
                     .lowPass = {3600, 1500},
                     .seconds = seconds,
                     .attack = 0.015f,
                     .decay = 1.2f,
                     .release = seconds * 0.4f,
                     .vibrato = 0.004f,
                     .gain = detune < 1 ? 0.3f : 0.15f});
    }
  }
}

/// A second of an engine that fires `rate` times in it, as hard as `strengths` say in turn.
Track Pistons(int rate, std::initializer_list<float> strengths, float exhaustPitch, float rasp) {
  Track track = Track::Loop(1);
  const float period = 1 / static_cast<float>(rate);
  // The strokes divide the second evenly, so the loop closes on the same beat. The rate should be
  // a multiple of the number of strengths, or their pattern breaks at the seam: 18 with 3, 45 with
  // 5 and 64 with 8 all fit.
  for (int stroke = 0; stroke < rate; ++stroke) {
    // A stroke comes late by up to 6 percent of the period, which keeps the engine from sounding
    // mechanical without changing the order of strokes.
    const float at = (static_cast<float>(stroke) + track.Random(0, 0.06f)) * period;
    const float strength = std::data(strengths)[stroke % strengths.size()];
    // Decays are shares of the period, so strokes stay apart at any rate: at 18 a second the blow
    // decays over 0.033 seconds, at 64 over 0.009.
    track.Strike(
        at, kWood,
        {.pitch = exhaustPitch, .decay = 0.6f * period, .gain = strength, .brightness = 0.7f});
    track.Add(at, Crack(exhaustPitch * 8, 0.35f * period, strength * rasp));
  }
  return track;
}

}  // namespace

Track ButtonClick() {
  return Track()
      .Add(0, {.pitch = {620, 1250}, .seconds = 0.08f, .decay = 0.024f})
      .Strike(0, kWood, {.pitch = 1500, .decay = 0.006f, .gain = 0.3f});
}

Track Coin() {
  Track track;
  // Two chimes a fourth apart, the second 0.07 later and ringing longer; the metal strike gives
  // the first its edge.
  track.Strike(0, kChime, {.pitch = Pitch("G6"), .decay = 0.04f, .brightness = 0.35f});
  track.Strike(0.07f, kChime, {.pitch = Pitch("C7"), .decay = 0.1f, .brightness = 0.35f});
  return track.Strike(0, kMetal, {.pitch = 3900, .decay = 0.025f, .gain = 0.25f});
}

Track Fanfare() {
  Track track;
  // The short chords last 0.12 and start 0.13 apart, so a tiny gap parts them.
  Brass(track, 0, 0.12f, {"E4", "G4"});
  Brass(track, 0.13f, 0.12f, {"G4", "C5"});
  Brass(track, 0.26f, 0.12f, {"C5", "E5"});
  Brass(track, 0.39f, 0.24f, {"F4", "D5", "A5"});
  Brass(track, 0.65f, 0.12f, {"G4", "D5", "B5"});
  Brass(track, 0.78f, 0.95f, {"C4", "G4", "E5", "C6"});
  // Drum and cymbal fall together with the last chord at 0.78, and the chimes then climb while it
  // is held.
  track.Add(0.78f, Thump({130, 60}, 0.08f)).Add(0.78f, Crack(7000, 0.18f, 0.3f));
  Arpeggio(track, 0.85f, 0.07f, {"C6", "E6", "G6", "C7"}, {.decay = 0.13f, .gain = 0.2f});
  return track;
}

Track Grab() {
  return Track()
      .Add(0, {.wave = Triangle,
               .pitch = {260, 760},
               .seconds = 0.12f,
               .attack = 0.008f,
               .decay = 0.06f})
      .Add(0, Crack(1800, 0.008f, 0.3f));
}

Track PutDown() {
  return Track()
      .Add(0, Thump({430, 150}, 0.035f))
      .Strike(0, kWood, {.pitch = 330, .decay = 0.02f, .gain = 0.4f})
      .Add(0, Crack(1100, 0.01f, 0.5f));
}

Track Merged() {
  Track track;
  track.Add(0, {.pitch = {240, 900}, .seconds = 0.09f, .decay = 0.05f});
  track.Add(0, Crack(2400, 0.03f, 0.4f));
  Arpeggio(track, 0.05f, 0.055f, {"F5", "C6", "F6"},
           {.decay = 0.11f, .gain = 0.5f, .brightness = 0.4f});
  return track;
}

Track LevelUp() {
  Track track;
  // The rush of air lasts 0.45 and so reaches just past the brass, which enters at 0.4 once the
  // six rising notes have all been struck.
  track.Add(0, Whoosh({700, 6000}, 0.45f, 0.5f));
  Arpeggio(track, 0, 0.065f, {"F4", "A4", "C5", "F5", "A5", "C6"},
           {.decay = 0.1f, .gain = 0.55f, .brightness = 0.5f});
  Brass(track, 0.4f, 0.7f, {"F4", "C5", "A5"});
  Arpeggio(track, 0.4f, 0.09f, {"F6", "C7", "A6", "F7"},
           {.decay = 0.14f, .gain = 0.3f, .brightness = 0.3f});
  return track;
}

Track BinOpen() {
  // A latch, then a motor from 0.03 to 0.25 that rises in pitch, and a knock at 0.23 as the lid
  // arrives.
  return Track()
      .Strike(0, kMetal, {.pitch = 900, .decay = 0.015f, .gain = 0.7f})
      .Add(0.03f, {.wave = Saw,
                   .pitch = {150, 330},
                   .bandPass = {900, 1700},
                   .resonance = 3,
                   .seconds = 0.22f,
                   .attack = 0.03f,
                   .release = 0.05f,
                   .gain = 1.6f})
      .Add(0.02f, Whoosh({1200, 3500}, 0.22f, 0.4f))
      .Strike(0.23f, kMetal, {.pitch = 430, .decay = 0.04f, .gain = 0.5f});
}

Track BinClose() {
  return Track()
      .Add(0, Whoosh({1800, 600}, 0.07f, 0.6f))
      .Add(0.06f, Thump({190, 80}, 0.04f))
      .Add(0.06f, Crack(1500, 0.015f, 1.2f))
      .Strike(0.06f, kMetal, {.pitch = 240, .decay = 0.08f, .gain = 0.6f, .brightness = 0.8f})
      .Strike(0.16f, kMetal, {.pitch = 255, .decay = 0.04f, .gain = 0.25f, .brightness = 0.8f});
}

Track ShredderLoop() {
  constexpr int kBites = 36;
  Track track = Track::Loop(1);
  track.Drone({.wave = Saw, .pitch = {72}, .lowPass = {900}, .resonance = 2, .gain = 0.3f});
  track.Drone({.wave = Saw, .pitch = {293}, .bandPass = {1400}, .resonance = 2, .gain = 0.3f});
  for (int bite = 0; bite < kBites; ++bite) {
    // A bite strays by at most 0.7 of its slot, so bites keep their order and the last still
    // starts inside the loop.
    const float at = (static_cast<float>(bite) + track.Random(0, 0.7f)) / kBites;
    const float pitch = track.Random(700, 3000);
    track.Add(at, Crack(pitch, 0.014f, bite % 3 == 0 ? 1.8f : 0.8f));
    // Every third bite is a heavy one with a knock below it. As 36 divides by 3, the accents run
    // on evenly over the seam.
    if (bite % 3 == 0) track.Strike(at, kWood, {.pitch = pitch / 5, .decay = 0.02f, .gain = 0.5f});
  }
  return track.Saturate(1.5f);
}

Track ClubSwing() {
  // The second whoosh starts at 0.14, before the first ends at 0.3, and falls where the first
  // rose, so the two are heard as one pass.
  return Track().Add(0, Whoosh({300, 1900}, 0.3f)).Add(0.14f, Whoosh({1700, 450}, 0.26f, 0.7f));
}

Track ClubHit() {
  // Saturate comes before Echo, so the hit is driven alone and the echoes repeat the result.
  return Track()
      .Add(0, Thump({260, 70}, 0.05f))
      .Strike(0, kWood, {.pitch = 520, .decay = 0.04f, .gain = 0.9f, .brightness = 0.8f})
      .Add(0, Crack(2600, 0.014f, 2))
      .Saturate(2.5f)
      .Echo(0.06f, 0.16f);
}

Track Launch() {
  // The blow alone is saturated; the rushing air and the rising tone come after and keep their own
  // loudness. The long noise fades out at 0.9.
  return Track()
      .Add(0, Thump({200, 45}, 0.09f))
      .Add(0, Blast({6000, 400}, 0.07f, 1.2f))
      .Saturate(2)
      .Add(0.02f, Whoosh({500, 2600}, 0.25f, 1.6f))
      .Add(0.1f, {.wave = Noise,
                  .bandPass = {2400, 500},
                  .resonance = 2.2f,
                  .seconds = 0.8f,
                  .attack = 0.1f,
                  .release = 0.7f,
                  .gain = 1.4f})
      .Add(
          0.03f,
          {.pitch = {420, 1500}, .seconds = 0.5f, .attack = 0.08f, .release = 0.4f, .gain = 0.16f});
}

Track BigEngineLoop() {
  // The drone's 54 is three times the firing rate, so it locks to the strokes.
  return Pistons(18, {1, 0.65f, 0.8f}, 112, 2.6f)
      .Drone({.wave = Saw, .pitch = {54}, .lowPass = {380}, .gain = 0.3f})
      .Saturate(2.5f);
}

Track ElectricEngineLoop() {
  // The tones at 886 and 880 beat six times a second, a whole number, so the shimmer also closes
  // at the seam.
  return Track::Loop(1)
      .Drone({.wave = Saw, .pitch = {110}, .lowPass = {1200}, .gain = 0.5f})
      .Drone({.wave = Triangle, .pitch = {440}, .gain = 0.3f})
      .Drone({.pitch = {886}, .gain = 0.2f})
      .Drone({.pitch = {880}, .gain = 0.1f})
      .Drone({.pitch = {2210}, .gain = 0.05f})
      .Drone({.wave = Noise, .bandPass = {3000}, .resonance = 2, .gain = 0.12f});
}

Track JetEngineLoop() {
  // Two seconds long where the other engines have one, so its noise repeats half as often.
  return Track::Loop(2)
      .Drone({.wave = Noise, .lowPass = {420}, .gain = 3})
      .Drone({.wave = Noise, .bandPass = {1500}, .gain = 1})
      .Drone({.wave = Noise, .bandPass = {4200}, .resonance = 14, .gain = 1})
      .Drone({.pitch = {2100}, .gain = 0.06f})
      .Drone({.pitch = {3153}, .gain = 0.035f});
}

Track RadialEngineLoop() {
  // The drone at 90 has two cycles to a stroke.
  return Pistons(45, {1, 0.8f, 0.9f, 0.6f, 0.75f}, 190, 2.5f)
      .Drone({.wave = Saw, .pitch = {90}, .lowPass = {1300}, .gain = 0.45f})
      .Saturate(1.8f);
}

Track V8EngineLoop() {
  // Eight uneven strengths make the engine's lope, which comes round eight times a second. The
  // drone at 64 matches the firing rate.
  return Pistons(64, {1, 0.5f, 0.9f, 0.85f, 0.35f, 0.95f, 0.45f, 0.4f}, 150, 1.8f)
      .Drone({.wave = Saw, .pitch = {64}, .lowPass = {600}, .resonance = 2, .gain = 0.2f})
      .Saturate(3);
}

Track RubberBounce() {
  return Track()
      .Add(0, Thump({190, 70}, 0.055f))
      .Strike(0, kWood, {.pitch = 235, .decay = 0.05f, .gain = 0.45f, .brightness = 0.45f})
      .Add(0, Crack(700, 0.014f, 1.3f))
      .Saturate(1.8f);
}

Track WoodBounce() {
  // The weak second knock at 0.09, slightly higher, is the wood settling after the blow.
  return Track()
      .Strike(0, kWood, {.pitch = 310, .decay = 0.04f, .brightness = 0.75f})
      .Add(0, Thump({170, 100}, 0.025f, 0.6f))
      .Add(0, Crack(1700, 0.007f))
      .Strike(0.09f, kWood, {.pitch = 345, .decay = 0.025f, .gain = 0.25f});
}

Track StoneBounce() {
  Track track;
  track.Add(0, Thump({170, 60}, 0.045f)).Add(0, Blast({4200, 500}, 0.06f, 1.5f));
  // Saturate must come before Scatter, so that the blow is driven and the small chips after it
  // stay light.
  track.Strike(0, kWood, {.pitch = 680, .decay = 0.014f, .gain = 0.8f}).Saturate(2);
  Scatter(track, kWood,
          {.pieces = 14,
           .start = 0.05f,
           .seconds = 0.4f,
           .lowestPitch = 700,
           .highestPitch = 2200,
           .decay = 0.006f,
           .gain = 0.35f});
  return track;
}

Track MetalBounce() {
  // The two strikes differ by 6 in pitch, so the ring wavers while both last.
  return Track()
      .Strike(0, kMetal, {.pitch = 340, .decay = 0.15f, .brightness = 0.75f})
      .Strike(0, kMetal, {.pitch = 346, .decay = 0.1f, .gain = 0.4f})
      .Add(0, Thump({160, 80}, 0.03f))
      .Add(0, Crack(3200, 0.008f, 1.5f));
}

Track PlasticHit() {
  Track track;
  track.Strike(0, kWood, {.pitch = 470, .decay = 0.022f}).Add(0, Thump({380, 210}, 0.025f, 0.7f));
  track.Add(0, Crack(2800, 0.012f, 1.2f)).Saturate(1.5f);
  // The pieces start at 0.09, after the crack of the blow, and are heard apart from it.
  Scatter(track, kWood,
          {.pieces = 4,
           .start = 0.09f,
           .seconds = 0.22f,
           .lowestPitch = 480,
           .highestPitch = 800,
           .decay = 0.012f,
           .gain = 0.45f});
  return track;
}

Track MetalHit() {
  Track track;
  // Two strikes at 560 and 790 are not in a simple ratio, so the hit clangs and does not sound
  // like a note.
  track.Strike(0, kMetal, {.pitch = 560, .decay = 0.11f, .brightness = 0.85f});
  track.Strike(0, kMetal, {.pitch = 790, .decay = 0.07f, .gain = 0.7f, .brightness = 0.85f});
  track.Add(0, Crack(3800, 0.03f, 3)).Saturate(2);
  Scatter(track, kMetal,
          {.pieces = 4,
           .start = 0.12f,
           .seconds = 0.3f,
           .lowestPitch = 800,
           .highestPitch = 1500,
           .decay = 0.035f,
           .gain = 0.2f});
  return track;
}

Track CarHorn() {
  Track track;
  for (const float pitch : {410.0f, 512.0f}) {
    Voice honk{.wave = Saw,
               .pitch = {pitch},
               .lowPass = {2400},
               .resonance = 2.5f,
               .seconds = 0.13f,
               .attack = 0.01f};
    // The same voice is added twice: a short honk, then a long one at 0.19, which leaves a silence
    // of 0.06 between them and ends at 0.55.
    track.Add(0, honk);
    honk.seconds = 0.36f;
    track.Add(0.19f, honk);
  }
  // Applied to both pitches at once, so they blend into one rough horn.
  return track.Saturate(1.5f);
}

Track CarCrash() {
  Track track;
  track.Add(0, Thump({150, 38}, 0.12f, 1.3f)).Add(0, Blast({7000, 500}, 0.15f, 1.5f));
  // Sheet metal folding up, then glass, then the parts coming down.
  Scatter(track, kMetal,
          {.pieces = 8,
           .seconds = 0.2f,
           .lowestPitch = 150,
           .highestPitch = 480,
           .decay = 0.08f,
           .gain = 0.6f});
  // Splits the crash in two: the impact and the folding metal before it are driven hard, while the
  // glass and the falling parts are added after and stay bright.
  track.Saturate(3).Add(0.04f, Crack(6500, 0.09f, 0.45f));
  Scatter(track, kMetal,
          {.pieces = 26,
           .start = 0.05f,
           .seconds = 0.85f,
           .lowestPitch = 2600,
           .highestPitch = 6200,
           .decay = 0.035f,
           .gain = 0.17f});
  Scatter(track, kMetal,
          {.pieces = 5,
           .start = 0.4f,
           .seconds = 0.55f,
           .lowestPitch = 350,
           .highestPitch = 900,
           .decay = 0.05f,
           .gain = 0.22f});
  return track;
}

Track CratesCrash() {
  Track track;
  track.Add(0, Thump({140, 45}, 0.1f, 1.2f)).Add(0, Blast({3800, 300}, 0.12f, 1.4f));
  // Two more cracks at 0.02 and 0.07 follow the impact, so several crates seem to give way. They
  // are saturated with it; the 28 boards that follow are not.
  track.Add(0.02f, Crack(2200, 0.02f, 1.6f)).Add(0.07f, Crack(1600, 0.02f, 1.4f)).Saturate(2.2f);
  Scatter(track, kWood,
          {.pieces = 28,
           .start = 0.02f,
           .seconds = 1.05f,
           .lowestPitch = 190,
           .highestPitch = 720,
           .decay = 0.024f,
           .gain = 0.6f});
  return track;
}

}  // namespace content::sounds
