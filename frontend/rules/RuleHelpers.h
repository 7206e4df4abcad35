// Small helpers of the rules the view runs: turn arithmetic that wraps, and texts chosen at random.
#pragma once

#include <iterator>

#include "TRVLib/object/TRV_Random.h"
#include "platform/afx/AfxTypes.h"

// now - then and turn + n in 64 bits; saved turns are not trusted, so both wrap rather
// than overflow.
inline LONGLONG TurnsSince(LONGLONG now, LONGLONG then) {
  return static_cast<LONGLONG>(static_cast<ULONGLONG>(now) - static_cast<ULONGLONG>(then));
}
inline LONGLONG TurnsAfter(LONGLONG turn, LONGLONG n) {
  return static_cast<LONGLONG>(static_cast<ULONGLONG>(turn) + static_cast<ULONGLONG>(n));
}

// One draw of theRandom: the first text when the value is even.
inline const char* PickOfTwo(const char* even, const char* odd) { return theRandom.Next() % 2 == 0 ? even : odd; }
// One draw of theRandom: the text at the value modulo the number of texts.
template <int N>
const char* PickOf(const char* const (&texts)[N]) {
  return texts[theRandom.Next() % N];
}
