// A pen: style, width in pixels and colour.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour);
  const PenData* Pen() const { return static_cast<const PenData*>(Data().get()); }
};
