/*
 * Writes two looping pieces of music from text. A tune is a table of bars, each with a chord and a
 * melody of eight words; Score turns the words into times, pitches and lengths and hands them to
 * an instrument, a function that adds its sound to the track. Accompaniment is one line for all
 * bars, whose digits pick notes from the chord of the bar at hand. The order of calls matters:
 * Echo works on what has been played so far, so both pieces play the melody first, then echo it,
 * and add accompaniment and drums after that.
 */
#include "content/sounds/music.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <sstream>
#include <string>

namespace content::sounds {

using namespace synth;
using enum Wave;

namespace {

// Must stay even: swing goes by whether a step is odd, and steps are also counted through from the
// start of the piece.
constexpr int kStepsPerBar = 8;

/// Words stand for eighths: a note, "-" to hold the last one, "." to rest. A number picks from the
/// bar's chord instead, counting from its bass note as 0.
using Line = std::string_view;

struct Bar {
  std::string_view chord;  ///< Two notes for the bass, then three above them.
  Line melody;
};

using Instrument = void (*)(Track& track, float at, float pitch, float seconds);

// Splits at any run of blanks, so the padding that lines up the tables means nothing.
std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

/// Plays lines and drum patterns into a loop of whole bars.
class Score {
 public:
  /// `swing` delays every second eighth by that share of one.
  Score(std::span<const Bar> bars, float beatsPerMinute, float swing)
      : _bars(bars),
        _step(30 / beatsPerMinute),
        _swing(swing),
        _track(Track::Loop(TimeOf(BarCount(), 0))) {}

  void Melody(Instrument instrument, int firstBar = 0) {
    for (int bar = firstBar; bar < BarCount(); ++bar) PlayBar(instrument, bar, _bars[bar].melody);
  }

  void Accompany(Instrument instrument, Line line, int firstBar = 0) {
    for (int bar = firstBar; bar < BarCount(); ++bar) PlayBar(instrument, bar, line);
  }

  /// The pattern has a letter for each eighth and repeats: "X" strikes, "x" softly, "." rests.
  void Drum(const Track& drum, std::string_view pattern) {
    // The pattern runs on across bar lines, so 16 letters span two bars and 32 span four.
    for (int step = 0; step < BarCount() * kStepsPerBar; ++step) {
      const char hit = pattern[step % pattern.size()];
      if (hit != '.') _track.Add(TimeOf(0, step), drum, hit == 'X' ? 1 : 0.5f);
    }
  }

  /// Of all that was played so far.
  void Echo(int steps, float feedback) { _track.Echo(TimeOf(0, steps), feedback); }

  // Moves the track out, so this is the last call on a score.
  Track Finish() { return std::move(_track); }

 private:
  int BarCount() const { return static_cast<int>(_bars.size()); }

  float TimeOf(int bar, int step) const {
    // With a swing of 0.3, step 1 falls at 1.3 eighths and step 2 at 2, so long and short eighths
    // alternate as 1.3 and 0.7. Step 8 of a bar is step 0 of the next, which lets a note end on
    // the bar line.
    return (static_cast<float>(bar * kStepsPerBar + step) + (step % 2 == 1 ? _swing : 0)) * _step;
  }

  void PlayBar(Instrument instrument, int bar, Line line) {
    const std::vector<std::string> chord = Words(_bars[bar].chord);
    const std::vector<std::string> words = Words(line);
    for (int step = 0; step < kStepsPerBar; ++step) {
      // A line needs at least eight words, as at() throws when one is missing.
      const std::string& word = words.at(step);
      // A "-" was already counted by the note before it. At the start of a bar it is silent,
      // because notes are not held over the bar line.
      if (word == "." || word == "-") continue;
      // For "D5 - - B4" this stops at 3, so the D5 lasts three eighths.
      int end = step + 1;
      while (end < kStepsPerBar && words.at(end) == "-") ++end;

      const float at = TimeOf(bar, step);
      const auto play = [&](const std::string& note) {
        instrument(_track, at, Pitch(note), TimeOf(bar, end) - at);
      };
      // Letters come after the digits in the character set, so this tells a note's name from picks
      // out of the chord.
      if (word.front() > '9') {
        play(word);
      } else {
        // "234" over "C2 G2 E4 G4 C4" sounds E4, G4 and C4 together. A digit past 4 makes at()
        // throw.
        for (const char digit : word) play(chord.at(digit - '0'));
      }
    }
  }

  // These members are initialised in order, and the length of the track is worked out from the
  // three before it, so it has to stay last.
  std::span<const Bar> _bars;
  // Half a beat: 30 / 128 is about 0.234 for the lobby, so its sixteen bars last 30 seconds.
  float _step;  ///< Seconds.
  float _swing;
  Track _track;
};

void Lead(Track& track, float at, float pitch, float seconds) {
  // The filter follows the pitch, so high and low notes keep the same colour: a note of 440 closes
  // from 2200 to 880.
  track.Add(at, {.wave = Square,
                 .pitch = {pitch},
                 .lowPass = {pitch * 5, pitch * 2},
                 .seconds = seconds,
                 .attack = 0.006f,
                 .decay = 0.5f,
                 .release = 0.07f,
                 .vibrato = 0.004f,
                 .gain = 0.3f});
}

void Bells(Track& track, float at, float pitch, float /*seconds*/) {
  // Sounds an octave above the written note. The blow dies by its own decay, so the note's length
  // is not used.
  track.Strike(at, {1, 3.01f},
               {.pitch = 2 * pitch, .decay = 0.1f, .gain = 0.1f, .brightness = 0.3f});
}

void Marimba(Track& track, float at, float pitch, float /*seconds*/) {
  track.Strike(at, kMarimba, {.pitch = pitch, .decay = 0.17f, .gain = 0.55f, .brightness = 0.3f});
}

void Guitar(Track& track, float at, float pitch, float seconds) {
  // Sounds for 0.8 of its length, which leaves a gap before the next chord.
  track.Add(at, {.wave = Saw,
                 .pitch = {pitch},
                 .lowPass = {3000, 700},
                 .seconds = seconds * 0.8f,
                 .attack = 0.004f,
                 .decay = 0.12f,
                 .gain = 0.17f});
}

void Keys(Track& track, float at, float pitch, float seconds) {
  track.Add(at, {.wave = Triangle,
                 .pitch = {pitch},
                 .seconds = seconds,
                 .attack = 0.012f,
                 .decay = 1.1f,
                 .release = 0.05f,
                 .gain = 0.12f});
}

/// Bright enough to be heard on a phone's speaker.
void Bass(Track& track, float at, float pitch, float seconds) {
  track.Add(at, {.wave = Saw,
                 .pitch = {pitch},
                 .lowPass = {900, 260},
                 .resonance = 1.3f,
                 .seconds = seconds * 0.9f,
                 .attack = 0.005f,
                 .decay = 0.45f,
                 .release = 0.04f,
                 .gain = 0.42f});
}

Track Kick(float gain) {
  // A low tone that falls gives the body, and a much shorter one on top gives the click. Both
  // scale with the gain, so their balance stays the same.
  return Track()
      .Add(0, {.pitch = {130, 42}, .seconds = 0.17f, .decay = 0.06f, .gain = gain})
      .Add(0, {.pitch = {900, 120}, .seconds = 0.025f, .decay = 0.008f, .gain = gain * 0.4f});
}

Track Hiss(float pitch, float attack, float decay, float gain) {
  // The length follows from the envelope: the snare's 0.001 and 0.045 give 0.226 seconds.
  return Track().Add(0, {.wave = Noise,
                         .bandPass = {pitch},
                         .seconds = attack + 5 * decay,
                         .attack = attack,
                         .decay = decay,
                         .gain = gain});
}

Track Snare() {
  return Hiss(2800, 0.001f, 0.045f, 0.65f)
      .Strike(0, kWood, {.pitch = 195, .decay = 0.035f, .gain = 0.25f});
}

Track WoodBlock(float pitch) {
  return Track().Strike(0, kWood, {.pitch = pitch, .decay = 0.016f, .gain = 0.25f});
}

// In these chords the second note is the fifth, above the root up to G and below it for A and Bb,
// which keeps the bass between C2 and D3. The upper three stay between Bb3 and A4, so chords
// change without leaps.
constexpr std::string_view kC = "C2 G2 E4 G4 C4";
constexpr std::string_view kDm = "D2 A2 D4 F4 A4";
constexpr std::string_view kEm = "E2 B2 E4 G4 B3";
constexpr std::string_view kF = "F2 C3 F4 A4 C4";
constexpr std::string_view kG = "G2 D3 D4 G4 B3";
constexpr std::string_view kGm = "G2 D3 D4 G4 Bb3";
constexpr std::string_view kAm = "A2 E2 E4 A4 C4";
constexpr std::string_view kBb = "Bb2 F2 D4 F4 Bb3";

// clang-format off
constexpr Bar kLobbyTune[] = {
    {kC,  "E5 .  G5 E5 .  C5 D5 E5"},
    {kG,  "D5 -  -  B4 .  G4 B4 D5"},
    {kAm, "C5 .  E5 C5 .  A4 C5 E5"},
    {kF,  "F5 -  E5 -  C5 -  .  . "},
    {kC,  "E5 .  G5 E5 .  C5 D5 E5"},
    {kG,  "G5 -  -  D5 .  D5 E5 G5"},
    {kF,  "A5 -  G5 F5 .  E5 D5 - "},
    {kC,  "C5 -  -  -  .  C5 D5 E5"},
    {kF,  "F5 -  A5 -  C6 -  A5 F5"},
    {kG,  "G5 -  -  D5 -  -  G5 F5"},
    {kEm, "E5 -  G5 -  B5 -  G5 E5"},
    {kAm, "A5 -  -  E5 -  -  C5 E5"},
    {kDm, "F5 .  F5 E5 D5 -  A5 - "},
    {kF,  "A5 .  A5 G5 F5 -  C6 - "},
    {kG,  "B5 -  -  A5 -  -  G5 - "},
    {kG,  ".  G5 F5 .  D5 .  B4 D5"},
};

// The last bar ends on a lone G4, which leads into the A4 of the first when the loop comes round.
constexpr Bar kWorkshopTune[] = {
    {kF,  "A4  C5 F5 .  A5  .   F5 C5 "},
    {kDm, "D5  .  F5 A5 -   .   F5 D5 "},
    {kGm, "G5  .  D5 .  Bb4 D5  G5 F5 "},
    {kC,  "E5  -  C5 -  .   .   G4 Bb4"},
    {kF,  "A4  C5 F5 .  A5  .   C6 A5 "},
    {kDm, "F5  .  A5 D6 -   .   A5 F5 "},
    {kBb, "Bb5 .  A5 G5 F5  .   D5 F5 "},
    {kC,  "G5  -  -  -  .   C5  D5 E5 "},
    {kBb, "F5  .  D5 F5 -   Bb5 A5 G5 "},
    {kAm, "A5  .  E5 C5 -   E5  G5 A5 "},
    {kGm, "Bb5 A5 G5 .  D5  .   F5 G5 "},
    {kC,  "E5  .  G5 .  C5  .   .  G4 "},
};
// clang-format on

}  // namespace

Track LobbyMusic() {
  Score score(kLobbyTune, 128, 0);
  score.Melody(Lead);
  // Bars count from 0, so the bells join in for the second half.
  score.Melody(Bells, 8);
  score.Echo(3, 0.16f);
  score.Accompany(Guitar, ". 234 . 234 . 234 . 234");
  score.Accompany(Bass, "0 - . 0 1 - 0 1");
  score.Drum(Kick(0.7f), "X...X...X...X..x");
  // Three bars and a half of plain backbeat, then a fill. The 32 letters go four times into
  // sixteen bars, so the loop ends on the fill.
  score.Drum(Snare(), "..X...X...X...X...X...X...X..xXx");
  // The loud stroke falls between the beats here; in the workshop it falls on them.
  score.Drum(Hiss(9000, 0.001f, 0.018f, 0.2f), "xX");
  return score.Finish();
}

Track WorkshopMusic() {
  Score score(kWorkshopTune, 104, 0.3f);
  score.Melody(Marimba);
  // Here the bells have the last four of twelve bars.
  score.Melody(Bells, 8);
  // An even number of steps, so the swing does not lengthen the echo's delay.
  score.Echo(2, 0.15f);
  score.Accompany(Keys, "234 - - 234 - - 234 -");
  score.Accompany(Bass, "0 - . . 1 - . 0");
  score.Drum(Kick(0.5f), "X...X...");
  score.Drum(WoodBlock(1150), "..X...X.");
  // One soft knock, on the last eighth of every second bar.
  score.Drum(WoodBlock(820), "...............x");
  score.Drum(Hiss(7000, 0.012f, 0.025f, 0.13f), "Xx");
  return score.Finish();
}

}  // namespace content::sounds
