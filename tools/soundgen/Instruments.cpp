// Additive, FM, plucked-string and noise instruments of the sound generator.
#include "tools/soundgen/Instruments.h"

#include <algorithm>

namespace soundgen {
namespace {

// Turns a note into samples by one of several synthesis methods and adds them to a stereo buffer.
// RenderNote picks the method and its constants from the timbre; the renderers convert the start
// time to a frame, compute each sample from the time since the onset, and mix it in with the
// note's velocity and pan. Nothing is overwritten, so notes can overlap freely. Only the plucked
// string and the noise hits draw from the random generator, so adding one of those changes what
// the caller draws afterwards.
struct Partial {
  double ratio;
  double amplitude;
  double tauScale;  // decay time relative to the note's
};

// Sum of decaying sine partials: marimba, music box and bell-like tones.
void RenderPartials(StereoBuffer& out, const Note& note, const Partial* partials, int count, double attack,
                    double tau, double release) {
  const double f = MidiToHz(note.pitch);
  // A longer note only extends the rendered time and leaves the decay rate alone. With tau 0.55 a
  // note of 0.1 seconds takes 2.85; a negative length counts as 0.
  const double ring = std::max(note.length, 0.0) + 5 * tau;
  const std::size_t first = static_cast<std::size_t>(note.start * SampleRate);
  const std::size_t frames = static_cast<std::size_t>(ring * SampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    double v = 0;
    for (int p = 0; p < count; ++p) {
      // Partials close to half the sample rate are dropped because they would fold back as false
      // tones. It must be continue, not break: the music box table lists ratio 2 after 5.2.
      if (f * partials[p].ratio > SampleRate * 0.45) continue;
      v += partials[p].amplitude * std::sin(2 * Pi * f * partials[p].ratio * t) *
           Envelope(t, attack, tau * partials[p].tauScale, ring - release, release);
    }
    out.AddPanned(first + i, static_cast<float>(v * note.velocity), note.pan);
  }
}

// A second sine at modRatio times the pitch pushes the phase of the first. The push dies away in
// 0.4 of tau, so a bright strike settles into a nearly pure tone.
void RenderFm(StereoBuffer& out, const Note& note, double modRatio, double index, double tau) {
  const double f = MidiToHz(note.pitch);
  const double ring = note.length + 4 * tau;
  const std::size_t first = static_cast<std::size_t>(note.start * SampleRate);
  const std::size_t frames = static_cast<std::size_t>(ring * SampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double mod = index * std::exp(-t / (tau * 0.4)) * std::sin(2 * Pi * f * modRatio * t);
    const double v = std::sin(2 * Pi * f * t + mod) * Envelope(t, 0.002, tau, ring - 0.05, 0.05);
    out.AddPanned(first + i, static_cast<float>(v * note.velocity), note.pan);
  }
}

// Sustained tones: harmonics with an attack, a held level and a release.
void RenderSustained(StereoBuffer& out, const Note& note, const double* harmonics, int count, double attack,
                     double release, double detuneCents, double vibratoDepth) {
  const double f = MidiToHz(note.pitch);
  const double total = note.length + release;
  const std::size_t first = static_cast<std::size_t>(note.start * SampleRate);
  const std::size_t frames = static_cast<std::size_t>(total * SampleRate);
  // One copy is tuned up and the other down by this factor. At 5 cents it is about 1.0029, and the
  // two copies of a 262 Hz note beat about 1.5 times a second.
  const double detune = std::pow(2.0, detuneCents / 1200.0);
  double phaseA = 0, phaseB = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    double level = std::min(1.0, t / attack);
    // The release multiplies the attack level instead of replacing it, so a note shorter than its
    // attack fades without a jump.
    if (t > note.length) level *= std::max(0.0, 1 - (t - note.length) / release);
    // The vibrato grows in over 0.4 seconds at 5 cycles a second; a depth of 0.004 is about 7
    // cents either way.
    const double vibrato = 1 + vibratoDepth * std::min(1.0, t / 0.4) * std::sin(2 * Pi * 5.0 * t);
    phaseA += 2 * Pi * f * vibrato * detune / SampleRate;
    phaseB += 2 * Pi * f * vibrato / detune / SampleRate;
    double v = 0;
    for (int h = 0; h < count; ++h) {
      // Harmonics rise in order, so the first one too high ends the loop.
      if (f * (h + 1) > SampleRate * 0.45) break;
      v += harmonics[h] * (std::sin((h + 1) * phaseA) + std::sin((h + 1) * phaseB)) * 0.5;
    }
    out.AddPanned(first + i, static_cast<float>(v * level * note.velocity), note.pan);
  }
}

// Karplus-Strong string: a burst of filtered noise circulating in a damped delay line.
void RenderPluck(StereoBuffer& out, const Note& note, Rng& rng) {
  const double f = MidiToHz(note.pitch);
  // The delay length sets the pitch; at least two samples are needed for the averaging below to
  // have a neighbour.
  const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(SampleRate / f));
  std::vector<float> line(period);
  float previous = 0;
  for (float& s : line) {
    previous = static_cast<float>(0.5 * previous + 0.5 * rng.Signed());
    s = previous;
  }
  const double ring = note.length + 1.2;
  const std::size_t first = static_cast<std::size_t>(note.start * SampleRate);
  const std::size_t frames = static_cast<std::size_t>(ring * SampleRate);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t next = (pos + 1) % period;
    const float v = line[pos];
    // Averaging neighbours wears down the high harmonics first, and the factor, twice 0.4985,
    // takes a further 0.3 percent on each trip round the line. A factor of 0.5 would let the
    // string ring much longer.
    line[pos] = 0.4985f * (line[pos] + line[next]);
    pos = next;
    const double t = static_cast<double>(i) / SampleRate;
    const double gate = std::min(t / 0.004, 1.0) * (t > ring - 0.05 ? (ring - t) / 0.05 : 1.0);
    out.AddPanned(first + i, static_cast<float>(v * gate * note.velocity), note.pan);
  }
}

// The two filters in series leave the band from lowHz to highHz. The note's pitch and length have
// no effect; tau alone sets the duration, 0.15 seconds for 0.025.
void RenderNoiseHit(StereoBuffer& out, const Note& note, Rng& rng, double lowHz, double highHz, double tau) {
  Biquad high, low;
  high.SetHighPass(lowHz, 0.7);
  low.SetLowPass(highHz, 0.7);
  const std::size_t first = static_cast<std::size_t>(note.start * SampleRate);
  const std::size_t frames = static_cast<std::size_t>(6 * tau * SampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double v = low.Process(high.Process(rng.Signed())) * Envelope(t, 0.001, tau, -1, 1);
    out.AddPanned(first + i, static_cast<float>(v * note.velocity), note.pan);
  }
}

void RenderKick(StereoBuffer& out, const Note& note) {
  const std::size_t first = static_cast<std::size_t>(note.start * SampleRate);
  const std::size_t frames = static_cast<std::size_t>(0.4 * SampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // The pitch drops from 120 Hz towards 45 and is near 73 after 30 ms, which gives the thud.
    phase += 2 * Pi * (45 + 75 * std::exp(-t / 0.03)) / SampleRate;
    const double v = std::sin(phase) * Envelope(t, 0.002, 0.09, 0.35, 0.05);
    out.AddPanned(first + i, static_cast<float>(v * note.velocity), note.pan);
  }
}

}  // namespace

void RenderNote(StereoBuffer& out, Timbre timbre, const Note& note, Rng& rng) {
  switch (timbre) {
    case Timbre::Marimba: {
      static const Partial p[] = {{1, 1, 1}, {4, 0.22, 0.3}, {9.9, 0.05, 0.12}};
      // Higher bars ring shorter: 0.5 at pitch 60, about 0.27 at 79. The limits take hold from 87
      // upwards and 43 downwards.
      const double tau = std::clamp(0.5 - (note.pitch - 60) * 0.012, 0.18, 0.7);
      RenderPartials(out, note, p, 3, 0.003, tau, 0.05);
      break;
    }
    case Timbre::MusicBox: {
      static const Partial p[] = {{1, 1, 1}, {3, 0.18, 0.35}, {5.2, 0.07, 0.2}, {2, 0.12, 0.6}};
      RenderPartials(out, note, p, 4, 0.002, 0.55, 0.05);
      break;
    }
    case Timbre::Bell:
      RenderFm(out, note, 3.5, 1.6, 0.9);
      break;
    case Timbre::Pad: {
      static const double h[] = {1, 0.35, 0.2, 0.1, 0.06, 0.03};
      RenderSustained(out, note, h, 6, 0.45, 0.7, 5, 0.0);
      break;
    }
    case Timbre::Bass: {
      static const Partial p[] = {{1, 1, 1}, {2, 0.35, 0.6}, {3, 0.12, 0.4}};
      RenderPartials(out, note, p, 3, 0.006, 0.5, 0.06);
      break;
    }
    case Timbre::Flute: {
      static const double h[] = {1, 0.18, 0.06, 0.02};
      RenderSustained(out, note, h, 4, 0.05, 0.18, 2, 0.004);
      break;
    }
    case Timbre::Pluck:
      RenderPluck(out, note, rng);
      break;
    case Timbre::Kick:
      RenderKick(out, note);
      break;
    case Timbre::Hat:
      RenderNoiseHit(out, note, rng, 7000, 14000, 0.025);
      break;
    case Timbre::Shaker:
      RenderNoiseHit(out, note, rng, 3500, 9000, 0.04);
      break;
    case Timbre::Wood: {
      static const Partial p[] = {{1, 1, 1}, {2.7, 0.4, 0.5}};
      Note wood = note;
      // The length is cleared so that the click lasts 0.175 seconds whatever the caller asks for.
      wood.length = 0;
      RenderPartials(out, wood, p, 2, 0.001, 0.035, 0.02);
      break;
    }
  }
}

}  // namespace soundgen
