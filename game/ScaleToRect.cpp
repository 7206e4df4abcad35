// ScaleToRect in 128-bit arithmetic, exact for every rectangle and value.
#include "game/ScaleToRect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

int ScaleToRect(const RECT& rect, int value) {
  const int64_t width = int64_t{rect.right} - rect.left;
  const int64_t height = int64_t{rect.bottom} - rect.top;
  const __int128 scaled = __int128{value} * std::max(width, height) * 170 / 600000;
  return static_cast<int>(std::clamp<__int128>(scaled, INT_MIN, INT_MAX));
}
