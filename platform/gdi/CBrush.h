// A brush: solid, hatched (aligned to the device origin) or null.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  CBrush(int hatch, COLORREF colour) { CreateHatchBrush(hatch, colour); }
  BOOL CreateSolidBrush(COLORREF colour);
  BOOL CreateHatchBrush(int hatch, COLORREF colour);
  const BrushData* Brush() const { return static_cast<const BrushData*>(Data().get()); }
};
