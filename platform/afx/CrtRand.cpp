// The generator state of the calling thread.
#include "platform/afx/CrtRand.h"

#include <cstdint>

namespace {
thread_local std::uint32_t g_state = 1;
}

void afx::CrtSrand(unsigned int seed) { g_state = seed; }

unsigned int afx::CrtRandState() { return g_state; }

int afx::CrtRand() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFFu);
}
