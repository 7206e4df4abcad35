// The background music: chord progressions, melody rules and the arrangement of each
// piece, rendered into a wrapping buffer so that every piece loops without a seam.
#include "tools/soundgen/Music.h"

#include <algorithm>
#include <cstdlib>

#include "tools/soundgen/Instruments.h"

namespace soundgen {
namespace {

// Composes and renders looping background pieces from a table of keys, scales, chord lists and
// playing styles. RenderMusic sizes a wrapping buffer to a whole number of bars, and Arrange fills
// it with a melody from ComposeMelody, then bar by bar with pad, arpeggio, bass and drums. Chords
// and scales are semitones relative to the key and become MIDI notes only when the key is added.
// One generator, seeded per piece, drives both the melody and the small level variations, so a
// piece comes out the same each time as long as the order of draws is kept.
typedef std::vector<int> Chord;  // semitones above the key; the first is the root

Chord Major(int r) { return {r, r + 4, r + 7}; }
Chord Minor(int r) { return {r, r + 3, r + 7}; }
Chord Dim(int r) { return {r, r + 3, r + 6}; }
// Tones are not folded back into one octave: Dom7(7) is 7, 11, 14, 17. The order is therefore
// rising, which the arpeggio patterns count on.
Chord Dom7(int r) { return {r, r + 4, r + 7, r + 10}; }
Chord Maj7(int r) { return {r, r + 4, r + 7, r + 11}; }
Chord Min7(int r) { return {r, r + 3, r + 7, r + 10}; }

const std::vector<int> MajorScale = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MinorScale = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> DorianScale = {0, 2, 3, 5, 7, 9, 10};

enum class Drums { None, Soft, Steady, Busy };
enum class Arp { Quarters, Rolling, Broken, Driving };

// ComposeMelody repeats its plan every 16 bars, and the lists below all have 16. Another length is
// accepted, but a piece that stops elsewhere ends without the closing bar.
struct Piece {
  std::string name;
  double bpm;
  int key;  // MIDI note of the tonic in the lead's octave
  std::vector<int> scale;
  std::vector<Chord> bars;  // one chord per 4/4 bar
  Timbre lead, arp;
  Arp arpStyle;
  Drums drums;
  bool busyBass;
  float leadLevel;
  std::uint32_t seed;
};

struct Beat {
  double onset, length;  // beats within the bar
};
// A bar may hold at most eight beats, because ComposeMelody reserves eight contour slots per bar.
typedef std::vector<Beat> Rhythm;

const std::vector<Rhythm> CalmRhythms = {
    {{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}}, {{0, 1.5}, {1.5, 0.5}, {2, 2}}, {{0, 2}, {2, 1}, {3, 1}},
    {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 2}}, {{0, 3}, {3, 1}},              {{0.5, 0.5}, {1, 1}, {2, 1}, {3, 1}},
};
const std::vector<Rhythm> BusyRhythms = {
    {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
    {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}},
    {{0, 1.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
    {{0, 0.5}, {0.5, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 2}},
};
// One note of 3.5 beats leaves half a beat of breath before the next phrase.
const Rhythm CadenceRhythm = {{0, 3.5}};

// The second remainder is for negative pitches, since % keeps the sign in C++: -1 becomes 11.
int PitchClass(int p) { return ((p % 12) + 12) % 12; }

// Octaves are ignored on both sides, so chord tones above 11 match too. The set is relative to
// key; pass 0 when pitch is relative as well.
bool InSet(const std::vector<int>& set, int pitch, int key) {
  for (int s : set)
    if (PitchClass(s + key) == PitchClass(pitch)) return true;
  return false;
}

// The bar's scale: a chord tone outside the scale replaces the scale tone a semitone
// below it (the raised seventh of a minor key's dominant).
std::vector<int> BarScale(const Piece& piece, const Chord& chord) {
  std::vector<int> scale = piece.scale;
  for (int tone : chord) {
    // Major(7) over the minor scale shows the effect: 7 fits, 11 does not and replaces 10, and 14
    // counts as 2 and fits. The scale is a copy, so the change lasts for this bar only.
    if (InSet(scale, tone, 0)) continue;
    for (int& s : scale)
      if (PitchClass(s) == PitchClass(tone - 1)) s = PitchClass(tone);
  }
  return scale;
}

// Searches outwards and tries the lower side first, so ties go down: for a C major chord and
// target 74 the answer is 72, not 76. Twelve distances cover the octave, so target comes back
// unchanged only if the set is empty.
int NearestInSet(const std::vector<int>& set, int key, int target) {
  for (int d = 0; d < 12; ++d) {
    if (InSet(set, target - d, key)) return target - d;
    if (InSet(set, target + d, key)) return target + d;
  }
  return target;
}

// Walks by semitones and counts those in the scale: from 72 in C major two steps pass 73, 74, 75
// and stop at 76. The scale must not be empty, or a nonzero walk would not end.
int StepInScale(const std::vector<int>& scale, int key, int pitch, int steps) {
  const int direction = steps > 0 ? 1 : -1;
  for (int moved = 0; moved != steps;) {
    pitch += direction;
    if (InSet(scale, pitch, key)) moved += direction;
  }
  return pitch;
}

struct MelodyNote {
  int bar;
  Beat beat;
  int pitch;
};

// Four phrases of four bars: A, A' (A's rhythm and contour, closing on a long note),
// B (new material) and A again, closing on the last chord to lead into the first bar.
std::vector<MelodyNote> ComposeMelody(const Piece& piece, Rng& rng) {
  const std::vector<Rhythm>& rhythms = piece.drums == Drums::Busy ? BusyRhythms : CalmRhythms;
  const int bars = static_cast<int>(piece.bars.size());
  // The range spans 19 semitones. It has to stay at 11 or more, or the octave shifts further down
  // could step over it.
  const int low = piece.key - 3, high = piece.key + 16;
  std::vector<int> phraseRhythm(4), bRhythm(4);
  for (int i = 0; i < 4; ++i) {
    phraseRhythm[i] = rng.Below(static_cast<int>(rhythms.size()));
    bRhythm[i] = rng.Below(static_cast<int>(rhythms.size()));
  }
  std::vector<int> contour;  // offsets from the phrase's first pitch, for the repeats
  std::vector<MelodyNote> notes;
  int pitch = piece.key + 4;
  for (int bar = 0; bar < bars; ++bar) {
    const int phrase = (bar / 4) % 4, inPhrase = bar % 4;
    // With 16 bars this picks bars 7 and 15 counted from 0, the ends of the second and fourth
    // phrases.
    const bool closing = inPhrase == 3 && (phrase == 1 || phrase == 3);
    const Rhythm& rhythm = closing ? CadenceRhythm : rhythms[phrase == 2 ? bRhythm[inPhrase] : phraseRhythm[inPhrase]];
    const Chord& chord = piece.bars[bar];
    const std::vector<int> scale = BarScale(piece, chord);
    for (std::size_t n = 0; n < rhythm.size(); ++n) {
      const Beat& beat = rhythm[n];
      const bool strong = beat.onset == 0 || beat.onset == 2;
      const std::size_t index = static_cast<std::size_t>(inPhrase) * 8 + n;
      // Phrases 1 and 3 replay the pitches stored by phrase 0. They use the same rhythms, so the
      // slots line up, and the snapping below then fits the old shape to the new chord.
      if (phrase != 2 && phrase != 0 && index < contour.size() && !closing) {
        pitch = piece.key + 4 + contour[index];
      } else {
        int steps = rng.Below(5) - 2;
        // A draw of 0 becomes a step up or down, so the line asks for movement each time, though
        // snapping may still return it to the same pitch.
        if (steps == 0) steps = rng.Below(2) ? 1 : -1;
        // Two semitones per scale step is an estimate used to turn the line back near the edge of
        // the range; the octave shifts below catch what slips past.
        if (pitch + steps * 2 > high) steps = -std::abs(steps);
        if (pitch + steps * 2 < low) steps = std::abs(steps);
        pitch = StepInScale(scale, piece.key, pitch, steps);
      }
      // Beats 1 and 3 and the closing notes land on chord tones, which carries the harmony; the
      // other notes may be any tone of the bar's scale.
      if (strong || closing) pitch = NearestInSet(chord, piece.key, pitch);
      else pitch = NearestInSet(scale, piece.key, pitch);
      // Out of range by an octave keeps the note in its scale and chord.
      while (pitch < low) pitch += 12;
      while (pitch > high) pitch -= 12;
      if (phrase == 0) {
        if (contour.size() <= index) contour.resize(index + 1, 0);
        // The pitch is stored after snapping and shifting, so the repeats start from what was
        // really played.
        contour[index] = pitch - (piece.key + 4);
      }
      notes.push_back({bar, beat, pitch});
    }
  }
  return notes;
}

// The whole melody is composed before any other draw, so changes to the accompaniment leave the
// tune alone, while an extra draw in the melody alters all that follows.
void Arrange(const Piece& piece, StereoBuffer& out) {
  Rng rng(piece.seed);
  const double beat = 60.0 / piece.bpm;
  const double barSeconds = 4 * beat;
  const int bars = static_cast<int>(piece.bars.size());

  for (const MelodyNote& m : ComposeMelody(piece, rng)) {
    Note note;
    note.start = m.bar * barSeconds + m.beat.onset * beat;
    // Notes stop slightly early to stay separate: at 96 bpm a beat is 0.625 seconds and a one-beat
    // note is held for 0.575.
    note.length = m.beat.length * beat * 0.92;
    note.pitch = m.pitch;
    note.velocity = piece.leadLevel * static_cast<float>(0.85 + 0.15 * rng.Uniform());
    note.pan = 0.1f;
    RenderNote(out, piece.lead, note, rng);
  }

  // The entries count chord tones from the root; 3 means the fourth tone, or the root an octave up
  // in a triad.
  static const int rolling[] = {0, 1, 2, 3, 2, 1, 2, 1};
  static const int broken[] = {0, 2, 1, 2, 0, 2, 1, 2};
  static const int driving[] = {0, 0, 2, 0, 1, 0, 2, 1};
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& chord = piece.bars[bar];
    const double barStart = bar * barSeconds;
    // Pad: the chord held for the whole bar, low and wide.
    for (std::size_t t = 0; t < chord.size(); ++t) {
      // The pad's release runs on after the bar, so neighbouring chords overlap; alternate tones
      // go left and right.
      Note pad{barStart, barSeconds * 0.97, static_cast<double>(piece.key - 12 + chord[t]), 0.045f,
               t % 2 ? 0.45f : -0.45f};
      RenderNote(out, Timbre::Pad, pad, rng);
    }
    // Arpeggio of the chord tones an octave below the lead.
    const int steps = piece.arpStyle == Arp::Quarters ? 4 : 8;
    for (int s = 0; s < steps; ++s) {
      const int* pattern = piece.arpStyle == Arp::Broken ? broken : piece.arpStyle == Arp::Driving ? driving : rolling;
      const int index = piece.arpStyle == Arp::Quarters ? s % 3 : pattern[s];
      // An index past the chord wraps and rises an octave: 3 gives chord[0] + 12 for a triad but
      // chord[3] for a seventh chord.
      const int tone = chord[index % chord.size()] + 12 * (index / static_cast<int>(chord.size()));
      Note arp{barStart + s * barSeconds / steps, barSeconds / steps * 0.9, static_cast<double>(piece.key - 12 + tone),
               static_cast<float>((s % 2 ? 0.09 : 0.12) * (0.9 + 0.1 * rng.Uniform())), -0.3f};
      RenderNote(out, piece.arp, arp, rng);
    }
    // Bass: root and fifth, or driving eighths in the busy pieces.
    const int root = piece.key - 24 + chord[0] % 12;
    if (piece.busyBass) {
      for (int e = 0; e < 8; ++e) {
        // Seven of the eight notes repeat the root; the one on beat 4 takes the fifth and leads
        // into the next bar.
        Note bass{barStart + e * beat / 2, beat * 0.4, static_cast<double>(root + (e == 6 ? 7 : 0)),
                  e % 2 ? 0.2f : 0.26f, 0};
        RenderNote(out, Timbre::Bass, bass, rng);
      }
    } else {
      Note first{barStart, beat * 1.8, static_cast<double>(root), 0.28f, 0};
      Note second{barStart + 2 * beat, beat * 1.8, static_cast<double>(root + 7), 0.22f, 0};
      RenderNote(out, Timbre::Bass, first, rng);
      RenderNote(out, Timbre::Bass, second, rng);
    }
    // Drums.
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      const double at = barStart + sixteenth * beat / 4;
      // The accent is drawn on each sixteenth, even when no drum uses it, so switching between
      // styles does not shift the later draws of the arpeggio levels unless a noisy drum plays.
      const float accent = static_cast<float>(0.8 + 0.2 * rng.Uniform());
      switch (piece.drums) {
        case Drums::None:
          break;
        case Drums::Soft:
          if (sixteenth % 2 == 0) RenderNote(out, Timbre::Shaker, {at, 0, 0, (sixteenth % 4 ? 0.05f : 0.08f) * accent, 0.35f}, rng);
          if (sixteenth == 12) RenderNote(out, Timbre::Wood, {at, 0, 84, 0.1f * accent, -0.2f}, rng);
          break;
        case Drums::Steady:
          if (sixteenth == 0 || sixteenth == 8) RenderNote(out, Timbre::Kick, {at, 0, 0, 0.35f, 0}, rng);
          if (sixteenth % 2 == 0) RenderNote(out, Timbre::Hat, {at, 0, 0, 0.07f * accent, 0.3f}, rng);
          if (sixteenth == 4 || sixteenth == 12) RenderNote(out, Timbre::Wood, {at, 0, 79, 0.1f * accent, -0.2f}, rng);
          break;
        case Drums::Busy:
          if (sixteenth == 0 || sixteenth == 6 || sixteenth == 8) RenderNote(out, Timbre::Kick, {at, 0, 0, 0.4f, 0}, rng);
          // The hat is louder on the offbeat eighths, steps 2, 6, 10 and 14.
          RenderNote(out, Timbre::Hat, {at, 0, 0, (sixteenth % 4 == 2 ? 0.1f : 0.05f) * accent, 0.3f}, rng);
          if (sixteenth == 4 || sixteenth == 12) RenderNote(out, Timbre::Shaker, {at, 0, 0, 0.16f * accent, -0.1f}, rng);
          break;
      }
    }
  }
}

// Each piece opens on its tonic chord and ends on a chord rooted at 7 or 10, so that the end pulls
// back to the first bar when the piece loops.
std::vector<Piece> Pieces() {
  // Keys: C major, A minor, D minor, D dorian, E minor, C minor, G major.
  return {
      {"town", 96, 72, MajorScale,
       {Major(0), Minor(9), Major(5), Major(7), Major(0), Minor(9), Min7(2), Dom7(7),
        Major(5), Major(7), Minor(4), Minor(9), Min7(2), Dom7(7), Major(0), Dom7(7)},
       Timbre::Flute, Timbre::Marimba, Arp::Rolling, Drums::Soft, false, 0.26f, 11},
      {"m_small", 76, 69, MinorScale,
       {Minor(0), Major(8), Major(3), Major(10), Minor(0), Major(8), Minor(5), Major(7),
        Minor(5), Minor(0), Major(8), Major(3), Minor(5), Minor(0), Major(7), Dom7(7)},
       Timbre::Bell, Timbre::MusicBox, Arp::Quarters, Drums::None, false, 0.2f, 23},
      {"m_lot", 128, 62, MinorScale,
       {Minor(0), Minor(0), Major(8), Major(10), Minor(0), Minor(0), Minor(5), Major(7),
        Major(8), Major(10), Minor(0), Minor(0), Minor(5), Major(7), Minor(0), Major(7)},
       Timbre::Pluck, Timbre::Marimba, Arp::Driving, Drums::Busy, true, 0.34f, 37},
      {"even", 88, 62, DorianScale,
       {Minor(0), Major(5), Major(10), Minor(0), Minor(0), Major(5), Minor(7), Major(10),
        Major(3), Major(10), Major(5), Minor(0), Major(8), Major(10), Minor(7), Minor(7)},
       Timbre::Marimba, Timbre::Pluck, Arp::Broken, Drums::None, false, 0.3f, 41},
      {"odd", 92, 64, MinorScale,
       {Minor(0), Major(8), Major(3), Major(10), Minor(0), Major(8), Minor(5), Major(10),
        Major(8), Major(10), Minor(0), Minor(7), Major(8), Major(10), Major(3), Major(10)},
       Timbre::Flute, Timbre::MusicBox, Arp::Rolling, Drums::Soft, false, 0.24f, 53},
      {"s_lot", 140, 60, MinorScale,
       {Minor(0), Major(8), Minor(5), Major(7), Minor(0), Major(8), Dim(2), Major(7),
        Minor(5), Major(7), Minor(0), Major(8), Minor(5), Dim(2), Major(7), Dom7(7)},
       Timbre::Marimba, Timbre::Pluck, Arp::Driving, Drums::Busy, true, 0.34f, 67},
      {"making", 116, 67, MajorScale,
       {Major(0), Major(7), Minor(9), Minor(4), Major(5), Major(0), Maj7(5), Major(7),
        Major(0), Major(7), Minor(9), Minor(4), Major(5), Major(7), Major(0), Dom7(7)},
       Timbre::MusicBox, Timbre::Marimba, Arp::Rolling, Drums::Steady, false, 0.3f, 79},
  };
}

}  // namespace

std::vector<std::string> MusicNames() {
  std::vector<std::string> names;
  for (const Piece& p : Pieces()) names.push_back(p.name);
  return names;
}

StereoBuffer RenderMusic(const std::string& name) {
  for (const Piece& piece : Pieces()) {
    if (piece.name != name) continue;
    // The length is exact in bars, 40 seconds for 16 bars at 96 bpm; extra time for tails would
    // break the beat at the loop.
    const double seconds = piece.bars.size() * 4 * 60.0 / piece.bpm;
    // true makes the buffer wrap, so notes ringing past the last bar sound over the first.
    StereoBuffer out(static_cast<std::size_t>(seconds * SampleRate), true);
    Arrange(piece, out);
    // There is no edge fade here, unlike in the effects, because it would leave a dip at the loop
    // point. Normalising comes last so that the reverb cannot alter the final peak.
    Reverb(0.037, 0.78, 0.35).Apply(out, 0.22f);
    out.NormalizePeak(0.4f);
    return out;
  }
  return StereoBuffer(0, false);
}

}  // namespace soundgen
