// The sound effects, built from glides, filtered noise, impacts and short jingles.
#include "tools/soundgen/Effects.h"

#include <functional>
#include <map>

#include "tools/soundgen/Instruments.h"

namespace soundgen {
namespace {

// Synthesises short one-shot sounds by adding layers into a stereo buffer. The helpers at the top
// each add one layer at a start time in seconds, and a table maps each effect name to a buffer
// length and a function that stacks such layers and instrument notes. RenderEffect looks the name
// up, seeds a random generator from it, runs the function and then applies reverb, edge fades and
// peak normalisation. The one generator is passed through the layers in turn, so adding, removing
// or resizing a noisy layer changes the noise of those after it.
std::size_t FrameAt(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }

// A sine gliding exponentially from f0 to f1 over length seconds, with an attack and
// a decay of time constant tau; drive > 0 rounds it towards a square.
void Glide(StereoBuffer& out, double start, double length, double f0, double f1, double amplitude, double tau,
           double drive = 0, float pan = 0) {
  double phase = 0;
  const std::size_t first = FrameAt(start), frames = FrameAt(length);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // The phase is summed sample by sample because the frequency keeps changing; computing sin(2 *
    // Pi * f * t) with a moving f would bend the pitch wrongly. The glide is even in musical
    // intervals: 90 to 28 Hz passes about 50 Hz halfway, not 59. Both frequencies must be above
    // zero.
    phase += 2 * Pi * f0 * std::pow(f1 / f0, t / length) / SampleRate;
    double v = std::sin(phase);
    // Dividing by tanh(1 + drive) keeps the peak at 1 whatever the drive. With drive 1.5 a sine
    // value of 0.5 is lifted to about 0.86 while 1 stays 1, which flattens the tops.
    if (drive > 0) v = std::tanh(v * (1 + drive)) / std::tanh(1 + drive);
    // The last two envelope arguments add up to length, so length should stay above 0.01 seconds.
    out.AddPanned(first + i, static_cast<float>(v * amplitude * Envelope(t, 0.003, tau, length - 0.01, 0.01)), pan);
  }
}

// Noise through a band-pass whose centre glides from f0 to f1; the envelope is an
// attack and an exponential decay, optionally shaped by a rate of bursts per second.
void NoiseBand(StereoBuffer& out, Rng& rng, double start, double length, double f0, double f1, double q,
               double amplitude, double attack, double tau, double burstsPerSecond = 0, float pan = 0) {
  Biquad band;
  const std::size_t first = FrameAt(start), frames = FrameAt(length);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // The filter is retuned once in 32 samples, which saves a pow and a coefficient calculation on
    // the others. Sample 0 is among the retuned ones, so the filter is set before its first use.
    if (i % 32 == 0) band.SetBandPass(f0 * std::pow(f1 / f0, t / length), q);
    double env = Envelope(t, attack, tau, length - 0.01, 0.01);
    // The factor swings between 1 at a burst and 0.35 between bursts, so the noise never stops
    // entirely. Cubing narrows the bursts: a quarter of the way through a cycle the factor is
    // already down to about 0.43. The first burst falls at t = 0.
    if (burstsPerSecond > 0) env *= 0.35 + 0.65 * std::pow(0.5 + 0.5 * std::cos(2 * Pi * burstsPerSecond * t), 3);
    out.AddPanned(first + i, static_cast<float>(band.Process(rng.Signed()) * env * amplitude), pan);
  }
}

// Low-passed noise with a falling cutoff: blasts and rumbles.
void Rumble(StereoBuffer& out, Rng& rng, double start, double length, double cutoff0, double cutoff1,
            double amplitude, double tau) {
  Biquad low;
  const std::size_t first = FrameAt(start), frames = FrameAt(length);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // The cutoff falls by equal ratios: from 4000 to 150 Hz it passes about 775 Hz halfway.
    if (i % 32 == 0) low.SetLowPass(cutoff0 * std::pow(cutoff1 / cutoff0, t / length), 0.8);
    const double env = Envelope(t, 0.004, tau, length - 0.02, 0.02);
    out.AddPanned(first + i, static_cast<float>(low.Process(rng.Signed()) * env * amplitude), 0);
  }
}

// A struck metal: inharmonic partials that die away quickly.
void Clang(StereoBuffer& out, double start, double base, double amplitude, double tau) {
  // The partials are not checked against the sample rate, so base * 8.93 has to stay below half of
  // it. The highest base in the table, 1480, reaches about 13200 Hz.
  static const double ratios[] = {1.0, 2.76, 5.40, 8.93};
  static const double levels[] = {1.0, 0.6, 0.35, 0.2};
  // After six time constants the slowest partial is down to about 0.25 percent, so the sound can
  // stop there without a release.
  const std::size_t first = FrameAt(start), frames = FrameAt(tau * 6);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    double v = 0;
    // Partial p decays p + 1 times as fast as the first, so the metal starts bright and ends on
    // its base tone.
    for (int p = 0; p < 4; ++p) v += levels[p] * std::sin(2 * Pi * base * ratios[p] * t) * std::exp(-t * (p + 1) / tau);
    out.AddPanned(first + i, static_cast<float>(v * amplitude * std::min(1.0, t / 0.001)), 0.1f);
  }
}

// An impact: a falling thump with a crack of noise.
void Impact(StereoBuffer& out, Rng& rng, double start, double f0, double f1, double amplitude, double crack) {
  // crack is relative to amplitude: 0.7 with a crack of 0.4 gives noise at 0.28. The noise lasts
  // 0.08 seconds against 0.18 for the thump, so only the onset is sharp.
  Glide(out, start, 0.18, f0, f1, amplitude, 0.05, 1.5);
  NoiseBand(out, rng, start, 0.08, 2500, 900, 0.8, amplitude * crack, 0.001, 0.02);
}

// A footfall: a tone dropping to 60 percent of its pitch, 150 to 90 Hz for instance, under a short
// scuff of noise.
void Step(StereoBuffer& out, Rng& rng, double start, double pitch, double amplitude) {
  Glide(out, start, 0.12, pitch, pitch * 0.6, amplitude, 0.03, 1.0);
  NoiseBand(out, rng, start, 0.1, 1800, 700, 1.0, amplitude * 0.6, 0.001, 0.025);
}

// Plays MIDI pitches at equal distances; hold is the key time, and decaying timbres ring on beyond
// it. A later layer can continue the pattern by its start time: four notes 0.08 apart from 0 leave
// 0.32 as the next place, where get_jewel brings in its bells.
void Tune(StereoBuffer& out, Rng& rng, Timbre timbre, double start, double spacing, std::initializer_list<int> pitches,
          float velocity, double hold = 0.1) {
  double at = start;
  for (int p : pitches) {
    RenderNote(out, timbre, {at, hold, static_cast<double>(p), velocity, 0}, rng);
    at += spacing;
  }
}

// seconds fixes the buffer length, not the length of the layers. A music box note in jewel is
// rendered for 2.85 seconds against a buffer of 0.8, so the ending is shaped by the fade in
// RenderEffect.
struct Effect {
  double seconds;
  std::function<void(StereoBuffer&, Rng&)> render;
};

// The table is built on the first call and shared afterwards, which is why RenderEffect may
// compare iterators from separate calls. Amplitudes matter only in relation to each other within
// one effect, because the result is normalised at the end.
const std::map<std::string, Effect>& Effects() {
  static const std::map<std::string, Effect> effects = {
      {"acid", {1.4, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0, 1.4, 3500, 2200, 0.8, 0.5, 0.05, 0.6);
         // Eighteen blips of 40 ms at random moments, each sweeping upwards, bubble over the hiss.
         for (int i = 0; i < 18; ++i) {
           const double at = 0.05 + r.Uniform() * 1.1;
           Glide(o, at, 0.04, 350 + r.Uniform() * 400, 1400 + r.Uniform() * 900, 0.25, 0.015);
         }
       }}},
      {"antique", {0.8, [](StereoBuffer& o, Rng& r) { Tune(o, r, Timbre::Marimba, 0, 0.12, {67, 72}, 0.6); }}},
      {"jewel", {0.8, [](StereoBuffer& o, Rng& r) {
         Tune(o, r, Timbre::MusicBox, 0, 0.07, {88, 95}, 0.5);
         Tune(o, r, Timbre::Bell, 0.14, 0, {100}, 0.12);
       }}},
      {"total", {1.4, [](StereoBuffer& o, Rng& r) {
         Tune(o, r, Timbre::Marimba, 0, 0.09, {72, 76, 79}, 0.5);
         // 0.27 is three spacings of 0.09, so the bell chord lands as the fourth step of the run.
         for (int p : {72, 76, 79, 84}) RenderNote(o, Timbre::Bell, {0.27, 0.5, static_cast<double>(p), 0.18f, 0}, r);
       }}},
      {"attack_range", {0.45, [](StereoBuffer& o, Rng& r) {
         // A length of 0 still sounds, since the pluck adds a ring of 1.2 seconds of its own.
         RenderNote(o, Timbre::Pluck, {0, 0, 45, 0.7f, 0}, r);
         NoiseBand(o, r, 0.02, 0.4, 2400, 500, 1.2, 0.6, 0.02, 0.12);
       }}},
      {"hit_range", {0.3, [](StereoBuffer& o, Rng& r) {
         Impact(o, r, 0, 220, 90, 0.7, 0.5);
         RenderNote(o, Timbre::Wood, {0, 0, 76, 0.3f, 0}, r);
       }}},
      {"enemy_attack_range", {0.5, [](StereoBuffer& o, Rng& r) {
         RenderNote(o, Timbre::Pluck, {0, 0, 38, 0.6f, 0.3f}, r);
         // The noise rises and swells over 0.3 seconds, the reverse of attack_range, where it
         // falls from a quick start.
         NoiseBand(o, r, 0.03, 0.45, 500, 2600, 1.2, 0.6, 0.3, 0.2);
       }}},
      {"enemy_hit_range", {0.35, [](StereoBuffer& o, Rng& r) { Impact(o, r, 0, 140, 50, 0.8, 0.7); }}},
      {"bomb", {1.5, [](StereoBuffer& o, Rng& r) {
         Rumble(o, r, 0, 1.5, 4000, 150, 1.0, 0.35);
         Glide(o, 0, 0.8, 90, 28, 0.8, 0.25, 2.0);
       }}},
      {"grenade", {1.3, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0, 0.3, 700, 2200, 1.5, 0.4, 0.12, 0.2);
         // The blast and its low glide share the start 0.3, exactly where the whoosh before them
         // ends; move all three together.
         Rumble(o, r, 0.3, 1.0, 3500, 200, 0.9, 0.25);
         Glide(o, 0.3, 0.6, 110, 35, 0.6, 0.18, 2.0);
       }}},
      {"charge", {0.6, [](StereoBuffer& o, Rng& r) {
         for (int i = 0; i < 3; ++i) Step(o, r, i * 0.11, 150, 0.45);
         NoiseBand(o, r, 0.2, 0.4, 600, 2500, 1.0, 0.5, 0.15, 0.15);
       }}},
      {"enemy_charge", {0.7, [](StereoBuffer& o, Rng& r) {
         Glide(o, 0, 0.5, 95, 70, 0.45, 0.3, 3.0);
         for (int i = 0; i < 3; ++i) Step(o, r, 0.05 + i * 0.13, 90, 0.5);
         NoiseBand(o, r, 0.3, 0.4, 2000, 500, 1.0, 0.5, 0.05, 0.15);
       }}},
      {"digger", {1.5, [](StereoBuffer& o, Rng& r) {
         Glide(o, 0, 1.5, 42, 38, 0.35, 2.0, 4.0);
         // Sixteen bursts a second for 0.8 seconds make about 13 strokes. The decay time of 2.0
         // outlasts the layer, so they stay nearly level until the slower, brighter layer takes
         // over at 0.8.
         NoiseBand(o, r, 0, 0.8, 900, 700, 0.9, 0.7, 0.01, 2.0, 16);
         NoiseBand(o, r, 0.8, 0.7, 2500, 1800, 1.4, 0.6, 0.02, 0.4, 9);
       }}},
      {"syaberu", {0.9, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0.0, 0.3, 2600, 1300, 1.1, 0.8, 0.02, 0.08);
         NoiseBand(o, r, 0.42, 0.3, 2400, 1200, 1.1, 0.8, 0.02, 0.08);
         Rumble(o, r, 0.1, 0.7, 900, 300, 0.2, 0.15);
       }}},
      {"pickaxe", {0.9, [](StereoBuffer& o, Rng& r) {
         Clang(o, 0, 820, 0.45, 0.09);
         Impact(o, r, 0, 260, 110, 0.35, 0.5);
         NoiseBand(o, r, 0.35, 0.25, 2200, 1100, 1.0, 0.7, 0.01, 0.06);
         NoiseBand(o, r, 0.6, 0.25, 2000, 1000, 1.0, 0.6, 0.01, 0.06);
       }}},
      {"enemy_dead1", {0.8, [](StereoBuffer& o, Rng& r) {
         Glide(o, 0, 0.55, 620, 140, 0.35, 0.3, 1.5);
         NoiseBand(o, r, 0.35, 0.45, 1200, 300, 0.7, 0.45, 0.02, 0.12);
       }}},
      {"enemy_dead2", {0.9, [](StereoBuffer& o, Rng& r) {
         Tune(o, r, Timbre::Marimba, 0, 0.08, {79, 74, 70, 67, 62}, 0.45, 0.05);
         NoiseBand(o, r, 0.4, 0.5, 900, 250, 0.7, 0.4, 0.03, 0.15);
       }}},
      {"enemy_hit1", {0.35, [](StereoBuffer& o, Rng& r) { Impact(o, r, 0, 160, 55, 0.9, 0.6); }}},
      {"enemy_hit2", {0.4, [](StereoBuffer& o, Rng& r) {
         Impact(o, r, 0, 120, 45, 0.9, 0.9);
         Rumble(o, r, 0.02, 0.3, 1500, 300, 0.3, 0.08);
       }}},
      {"hit1", {0.3, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0, 0.12, 3000, 1200, 1.0, 0.6, 0.005, 0.04);
         Impact(o, r, 0.03, 240, 100, 0.7, 0.4);
       }}},
      {"hit2", {0.3, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0, 0.1, 4200, 1600, 1.2, 0.6, 0.003, 0.03);
         Impact(o, r, 0.02, 300, 120, 0.7, 0.5);
       }}},
      {"miss1", {0.35, [](StereoBuffer& o, Rng& r) { NoiseBand(o, r, 0, 0.35, 700, 3200, 1.6, 0.9, 0.12, 0.08); }}},
      {"miss2", {0.4, [](StereoBuffer& o, Rng& r) { NoiseBand(o, r, 0, 0.4, 3000, 600, 1.6, 0.9, 0.1, 0.1); }}},
      {"miss3", {0.45, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0, 0.2, 900, 2800, 1.6, 0.8, 0.07, 0.05);
         NoiseBand(o, r, 0.18, 0.27, 900, 2800, 1.6, 0.7, 0.07, 0.06);
       }}},
      {"guard1", {0.5, [](StereoBuffer& o, Rng& r) {
         Clang(o, 0, 1150, 0.5, 0.08);
         RenderNote(o, Timbre::Wood, {0, 0, 70, 0.3f, 0}, r);
       }}},
      {"guard2", {0.5, [](StereoBuffer& o, Rng& r) {
         Clang(o, 0, 930, 0.5, 0.1);
         NoiseBand(o, r, 0, 0.06, 3000, 2000, 1.0, 0.3, 0.001, 0.015);
       }}},
      {"guard3", {0.55, [](StereoBuffer& o, Rng& r) {
         Clang(o, 0, 1480, 0.45, 0.07);
         Clang(o, 0.09, 1250, 0.3, 0.06);
       }}},
      {"fallwall", {1.0, [](StereoBuffer& o, Rng& r) {
         NoiseBand(o, r, 0, 0.35, 1200, 400, 0.8, 0.4, 0.1, 0.2);
         Glide(o, 0.3, 0.5, 75, 35, 0.8, 0.15, 2.0);
         Rumble(o, r, 0.3, 0.7, 1200, 150, 0.5, 0.2);
       }}},
      {"gas", {1.1, [](StereoBuffer& o, Rng& r) { NoiseBand(o, r, 0, 1.1, 3000, 1800, 0.7, 0.8, 0.04, 0.45); }}},
      {"getmush", {0.35, [](StereoBuffer& o, Rng& r) {
         Glide(o, 0, 0.08, 300, 900, 0.5, 0.04);
         Tune(o, r, Timbre::Marimba, 0.08, 0, {81}, 0.35, 0.05);
       }}},
      {"openbox", {1.0, [](StereoBuffer& o, Rng& r) {
         // A narrow band (q of 6) chopped 22 times a second creaks for 0.4 seconds before the
         // notes start at 0.42.
         NoiseBand(o, r, 0, 0.4, 700, 900, 6.0, 0.6, 0.05, 0.5, 22);
         Tune(o, r, Timbre::MusicBox, 0.42, 0.07, {84, 88, 91, 96}, 0.35, 0.05);
       }}},
      {"thru", {0.8, [](StereoBuffer& o, Rng& r) {
         double phase = 0;
         for (std::size_t i = 0; i < FrameAt(0.7); ++i) {
           const double t = static_cast<double>(i) / SampleRate;
           // The pitch sinks from 220 Hz by 120 Hz a second and wobbles by 60 Hz 14 times a
           // second. At 0.7 seconds the centre is 136 Hz, so the lowest value is 76 and the
           // frequency stays positive.
           phase += 2 * Pi * (220 - 120 * t + 60 * std::sin(2 * Pi * 14 * t)) / SampleRate;
           o.AddPanned(i, static_cast<float>(0.5 * std::sin(phase) * Envelope(t, 0.03, 0.25, 0.6, 0.1)), 0);
         }
         Rumble(o, r, 0, 0.7, 700, 250, 0.25, 0.2);
       }}},
      {"get_jewel", {1.0, [](StereoBuffer& o, Rng& r) {
         Tune(o, r, Timbre::MusicBox, 0, 0.08, {84, 88, 91, 96}, 0.45);
         Tune(o, r, Timbre::Bell, 0.32, 0.06, {100, 103}, 0.1);
       }}},
      {"get_antique", {1.0, [](StereoBuffer& o, Rng& r) { Tune(o, r, Timbre::Marimba, 0, 0.11, {67, 71, 74, 79}, 0.5); }}},
      {"get_unique", {1.5, [](StereoBuffer& o, Rng& r) {
         Tune(o, r, Timbre::Marimba, 0, 0.1, {72, 76, 79}, 0.45);
         for (int p : {72, 79, 84, 88}) RenderNote(o, Timbre::Flute, {0.3, 0.75, static_cast<double>(p), 0.12f, 0}, r);
         RenderNote(o, Timbre::Bell, {0.3, 0.5, 96, 0.12f, 0}, r);
       }}},
      {"get_other", {0.5, [](StereoBuffer& o, Rng& r) { Tune(o, r, Timbre::Marimba, 0, 0.1, {76, 81}, 0.5); }}},
      {"return", {1.3, [](StereoBuffer& o, Rng& r) {
         // Four glides at 1, 2, 3 and 4 times the lowest pitch climb two octaves each, entering 50
         // ms apart and growing weaker: the last goes from 1200 to 4800 Hz at 0.045.
         for (int k = 0; k < 4; ++k) Glide(o, k * 0.05, 0.9, 300.0 * (k + 1), 1200.0 * (k + 1), 0.18 / (k + 1), 0.6);
         NoiseBand(o, r, 0, 1.0, 2000, 7000, 2.0, 0.15, 0.3, 0.4);
         RenderNote(o, Timbre::Bell, {0.85, 0.2, 91, 0.2f, 0}, r);
       }}},
      {"stairs", {1.0, [](StereoBuffer& o, Rng& r) {
         // The four steps fall in pitch, 180, 160, 140 and 120 Hz, as if going down.
         for (int i = 0; i < 4; ++i) Step(o, r, i * 0.2, 180 - i * 20, 0.6);
       }}},
  };
  return effects;
}

}  // namespace

// The names come out in sorted order, because the table is a std::map.
std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const auto& [name, effect] : Effects()) names.push_back(name);
  return names;
}

StereoBuffer RenderEffect(const std::string& name) {
  const auto it = Effects().find(name);
  if (it == Effects().end()) return StereoBuffer(0, false);
  StereoBuffer out(FrameAt(it->second.seconds), false);
  // An FNV-1a hash of the name seeds the noise, so an effect sounds the same on each run and does
  // not depend on which others are rendered; renaming one changes its noise. The multiplication is
  // meant to wrap at 32 bits.
  std::uint32_t seed = 2166136261u;
  for (char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
  Rng rng(seed);
  it->second.render(out, rng);
  // The order matters: the fade comes after the reverb so that it also covers the reverb's tail at
  // the cut, and the normalisation comes last so that neither step can shift the final peak.
  Reverb(0.025, 0.6, 0.4).Apply(out, 0.12f);
  out.FadeEdges(0.002, 0.03);
  out.NormalizePeak(0.5f);
  return out;
}

}  // namespace soundgen
