// Small deterministic synthesis kit of the sound generator: a stereo buffer that can
// wrap around for loops, a seeded noise source, filters, envelopes and a reverb.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

double MidiToHz(double note);

// Interleaved-free stereo float buffer. With wrap set, writes past the end land at the
// start again, so a loop's note tails run over its seam without a break.
class StereoBuffer {
 public:
  StereoBuffer(std::size_t frames, bool wrap) : m_left(frames), m_right(frames), m_wrap(wrap) {}

  std::size_t Frames() const { return m_left.size(); }
  bool Wraps() const { return m_wrap; }
  void Add(std::size_t frame, float left, float right) {
    if (frame >= m_left.size()) {
      if (!m_wrap) return;
      frame %= m_left.size();
    }
    m_left[frame] += left;
    m_right[frame] += right;
  }
  // Adds a mono sample with an equal-power pan (-1 left .. +1 right).
  void AddPanned(std::size_t frame, float value, float pan);
  float& Left(std::size_t frame) { return m_left[frame]; }
  float& Right(std::size_t frame) { return m_right[frame]; }
  const std::vector<float>& LeftChannel() const { return m_left; }
  const std::vector<float>& RightChannel() const { return m_right; }

  void MixFrom(const StereoBuffer& other, float gain);
  float Peak() const;
  // Scales so that the peak is target (no-op for silence).
  void NormalizePeak(float target);
  // Linear fades in and out over the given seconds (for one-shot sounds).
  void FadeEdges(double inSeconds, double outSeconds);

 private:
  std::vector<float> m_left;
  std::vector<float> m_right;
  bool m_wrap;
};

// xorshift32: the same numbers for the same seed on every machine.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
  }
  double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }
  double Signed() { return Uniform() * 2.0 - 1.0; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t m_state;
};

// RBJ biquad; coefficients may be changed between samples for sweeps.
class Biquad {
 public:
  void SetLowPass(double hz, double q);
  void SetHighPass(double hz, double q);
  void SetBandPass(double hz, double q);
  double Process(double x) {
    const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
  }

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Attack, then exponential decay with time constant tau, ended by a release that
// starts at hold seconds (a negative hold: no release, the decay alone ends it).
double Envelope(double t, double attack, double tau, double hold, double release);

// A plain Schroeder-style reverb (combs and allpasses per side). Applied to a wrapping
// buffer it runs over the loop twice so that its tail crosses the seam.
class Reverb {
 public:
  Reverb(double roomSeconds, double feedback, double damping);
  void Apply(StereoBuffer& buffer, float wet);

 private:
  struct Line {
    std::vector<float> data;
    std::size_t pos = 0;
    float state = 0;
  };
  float ProcessSide(std::vector<Line>& combs, std::vector<Line>& allpasses, float x);

  std::vector<Line> m_combsL, m_combsR, m_allL, m_allR;
  float m_feedback;
  float m_damping;
};

}  // namespace soundgen
