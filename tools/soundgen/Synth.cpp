// The sound generator's synthesis kit.
#include "tools/soundgen/Synth.h"

#include <algorithm>

namespace soundgen {

// Provides the signal-processing parts for building sounds: pitch conversion, panning and level
// work on stereo buffers, biquad filter setup, an envelope and a reverb. Times are given in
// seconds and turned into frame counts through SampleRate. Filters and reverb keep their history
// between calls, so samples must reach them in playing order.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Maps pan -1..1 to an angle of 0..Pi/2, so the squares of both gains sum to 1. Centre gives about
// 0.707 per side, not 0.5.
void StereoBuffer::AddPanned(std::size_t frame, float value, float pan) {
  const double angle = (pan + 1.0) * Pi / 4.0;
  Add(frame, static_cast<float>(value * std::cos(angle)), static_cast<float>(value * std::sin(angle)));
}

void StereoBuffer::MixFrom(const StereoBuffer& other, float gain) {
  // Mixing stops at the shorter buffer; a longer source is cut off, not wrapped, even when this
  // buffer wraps.
  const std::size_t n = std::min(Frames(), other.Frames());
  for (std::size_t i = 0; i < n; ++i) {
    m_left[i] += other.m_left[i] * gain;
    m_right[i] += other.m_right[i] * gain;
  }
}

float StereoBuffer::Peak() const {
  float peak = 0;
  for (std::size_t i = 0; i < m_left.size(); ++i) peak = std::max({peak, std::fabs(m_left[i]), std::fabs(m_right[i])});
  return peak;
}

void StereoBuffer::NormalizePeak(float target) {
  const float peak = Peak();
  if (peak <= 0) return;
  const float gain = target / peak;
  for (std::size_t i = 0; i < m_left.size(); ++i) {
    m_left[i] *= gain;
    m_right[i] *= gain;
  }
}

void StereoBuffer::FadeEdges(double inSeconds, double outSeconds) {
  const std::size_t n = Frames();
  // Each fade is limited to the buffer's length; on a short sound the two may overlap, and their
  // gains then multiply.
  const std::size_t in = std::min<std::size_t>(n, static_cast<std::size_t>(inSeconds * SampleRate));
  const std::size_t out = std::min<std::size_t>(n, static_cast<std::size_t>(outSeconds * SampleRate));
  for (std::size_t i = 0; i < in; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(in);
    m_left[i] *= g;
    m_right[i] *= g;
  }
  for (std::size_t i = 0; i < out; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(out);
    // Counts back from the end, so the last frame gets gain 0 and the fade rises towards the
    // middle.
    m_left[n - 1 - i] *= g;
    m_right[n - 1 - i] *= g;
  }
}

// Dividing by a0 here lets Process leave it out. The sample history stays untouched, which lets a
// sweep change coefficients without restarting the filter.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  m_b0 = b0 / a0;
  m_b1 = b1 / a0;
  m_b2 = b2 / a0;
  m_a1 = a1 / a0;
  m_a2 = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
  // The cutoff is capped at 19845 Hz (0.45 of the sample rate), keeping w below Pi, where the
  // formulas hold.
  const double w = 2 * Pi * std::min(hz, SampleRate * 0.45) / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
  const double w = 2 * Pi * std::min(hz, SampleRate * 0.45) / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  const double w = 2 * Pi * std::min(hz, SampleRate * 0.45) / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Envelope(double t, double attack, double tau, double hold, double release) {
  if (t < 0) return 0;
  // With a zero attack the first branch is never taken, so nothing divides by zero and the level
  // starts at 1.
  double level = t < attack ? t / attack : std::exp(-(t - attack) / tau);
  if (hold >= 0 && t > hold) {
    // The release scales the decaying level linearly: with hold 1 and release 0.5, t = 1.25 halves
    // it and t = 1.5 silences it.
    const double r = (t - hold) / release;
    level *= r >= 1 ? 0 : 1 - r;
  }
  return level;
}

Reverb::Reverb(double roomSeconds, double feedback, double damping)
    : m_feedback(static_cast<float>(feedback)), m_damping(static_cast<float>(damping)) {
  // Unequal lengths keep the combs' echoes from coinciding, and the slightly longer right-hand
  // lines make the two sides differ. A room of 0.03 s gives first combs of 1323 and 1371 samples.
  static const double combs[] = {1.0, 1.13, 1.27, 1.41};
  static const double allpasses[] = {0.12, 0.05};
  for (double c : combs) {
    Line l, r;
    l.data.assign(static_cast<std::size_t>(roomSeconds * c * SampleRate), 0.0f);
    r.data.assign(static_cast<std::size_t>(roomSeconds * c * 1.037 * SampleRate), 0.0f);
    m_combsL.push_back(l);
    m_combsR.push_back(r);
  }
  for (double a : allpasses) {
    Line l, r;
    // The extra sample keeps the line from being empty in a tiny room, since ProcessSide indexes
    // it and takes a remainder by its size.
    l.data.assign(static_cast<std::size_t>(roomSeconds * a * SampleRate) + 1, 0.0f);
    r.data.assign(static_cast<std::size_t>(roomSeconds * a * 1.05 * SampleRate) + 1, 0.0f);
    m_allL.push_back(l);
    m_allR.push_back(r);
  }
}

float Reverb::ProcessSide(std::vector<Line>& combs, std::vector<Line>& allpasses, float x) {
  float sum = 0;
  for (Line& c : combs) {
    const float out = c.data[c.pos];
    // Smooths the value fed back, so higher damping dulls the echoes faster as they recirculate.
    // The old sample is read before its slot is overwritten, making the delay exactly the line's
    // length.
    c.state = out * (1 - m_damping) + c.state * m_damping;
    c.data[c.pos] = x + c.state * m_feedback;
    c.pos = (c.pos + 1) % c.data.size();
    sum += out;
  }
  sum *= 0.25f;
  for (Line& a : allpasses) {
    const float delayed = a.data[a.pos];
    const float out = delayed - 0.5f * sum;
    a.data[a.pos] = sum + 0.5f * delayed;
    a.pos = (a.pos + 1) % a.data.size();
    sum = out;
  }
  return sum;
}

void Reverb::Apply(StereoBuffer& buffer, float wet) {
  const std::size_t n = buffer.Frames();
  // The dry signal is copied because the last pass overwrites the buffer while still needing the
  // original input.
  std::vector<float> dryL = buffer.LeftChannel(), dryR = buffer.RightChannel();
  // For a loop, the first pass only fills the delay lines, so the second begins with the tail of
  // the loop's end already sounding.
  const int passes = buffer.Wraps() ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const float in = (dryL[i] + dryR[i]) * 0.5f;
      const float l = ProcessSide(m_combsL, m_allL, in);
      const float r = ProcessSide(m_combsR, m_allR, in);
      if (pass == passes - 1) {
        buffer.Left(i) = dryL[i] + wet * l;
        buffer.Right(i) = dryR[i] + wet * r;
      }
    }
  }
}

}  // namespace soundgen
