// ScaleToRect in 128-bit arithmetic, exact for every rectangle and value.
#include "game/ScaleToRect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// Scales a length by a rectangle's longer side and centres a 4:3 frame in a client area, widening
// coordinates before subtracting them.
int ScaleToRect(const RECT& rect, int value) {
  const int64_t width = int64_t{rect.right} - rect.left;
  const int64_t height = int64_t{rect.bottom} - rect.top;
  // Dividing last keeps precision: value 100 on 640 by 480 gives 10880000 / 600000, cut to 18.
  const __int128 scaled = __int128{value} * std::max(width, height) * 170 / 600000;
  return static_cast<int>(std::clamp<__int128>(scaled, INT_MIN, INT_MAX));
}

RECT TextFrame(const RECT& client) {
  const int64_t width = std::max<int64_t>(0, int64_t{client.right} - client.left);
  const int64_t height = std::max<int64_t>(0, int64_t{client.bottom} - client.top);
  // A 1000 by 600 client gives a frame of 800 by 600, starting 100 from the left.
  const int64_t frameWidth = std::min(width, 4 * height / 3);
  const int64_t frameHeight = std::min(height, 3 * width / 4);
  const auto left = static_cast<LONG>(client.left + (width - frameWidth) / 2);
  const auto top = static_cast<LONG>(client.top + (height - frameHeight) / 2);
  return RECT{left, top, static_cast<LONG>(left + frameWidth), static_cast<LONG>(top + frameHeight)};
}
