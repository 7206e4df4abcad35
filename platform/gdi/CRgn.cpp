// Rectangular regions.
#include "platform/gdi/CRgn.h"

// An empty or inverted rectangle still succeeds: the wrapper then holds an empty region.
BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  auto d = std::make_shared<RgnData>();
  if (right > left && bottom > top) d->region = QRegion(left, top, right - left, bottom - top);
  Adopt(std::move(d));
  return TRUE;
}
