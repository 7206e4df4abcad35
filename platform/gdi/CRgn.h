// A clipping region made of rectangles.
#pragma once

#include "platform/gdi/CGdiObject.h"

// Holds one rectangular region whose right and bottom edges are exclusive; Rgn() is null until a
// region is created.
class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect) {
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
  }
  const RgnData* Rgn() const { return static_cast<const RgnData*>(Data().get()); }
};
