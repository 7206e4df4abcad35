// The size rule of the screens.
#include "frontend/ScaleToRect.h"

#include <algorithm>

int ScaleToRect(const RECT& rect, int value) {
  const LONGLONG side = std::max<LONGLONG>(LONGLONG{rect.right} - rect.left, LONGLONG{rect.bottom} - rect.top);
  return static_cast<int>(value * side * 170 / 600000);
}
