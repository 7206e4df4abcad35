// DrawShadowedText: the black copy moved by (3, 3), then the text in its colour.
#include "frontend/view/ShadowedText.h"

void DrawShadowedText(CDC& dc, const char* text, const CRect& rect, UINT format, COLORREF colour,
                      UINT shadowFormat) {
  dc.SetBkMode(TRANSPARENT);
  CRect shadow = rect;
  shadow.OffsetRect(3, 3);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.DrawText(text, &shadow, shadowFormat);
  CRect lit = rect;
  dc.SetTextColor(colour);
  dc.DrawText(text, &lit, format);
}
