// A generator over its own run-time sequence that keeps every value it hands out, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "TRVLib/object/TRV_Random.h"

// The same generator as the run-time's (state * 214013 + 2531011, (state >> 16) & 32767), but
// with a state of its own, so a digger given this one draws a sequence that nothing else in
// the process moves. Constructing it reseeds the shared state as every TRV_Random does.
class RecordingRandom : public TRV_Random {
 public:
  explicit RecordingRandom(std::uint32_t seed) : m_state(seed) {}
  int Next() override {
    m_state = m_state * 214013u + 2531011u;
    const int value = static_cast<int>((m_state >> 16) & 0x7FFFu);
    m_values.push_back(value);
    return value;
  }
  std::vector<int> m_values;

 private:
  std::uint32_t m_state;
};
