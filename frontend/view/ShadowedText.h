// Text standing on a picture: a black copy under it, moved down and right.
#pragma once

#include "platform/gdi/CDC.h"

// Writes text in black in rect moved by (3, 3), laid out with shadowFormat, then in colour in
// rect itself, laid out with format, both on a transparent background. The DC is left with
// the transparent background and the text colour colour.
void DrawShadowedText(CDC& dc, const char* text, const CRect& rect, UINT format, COLORREF colour,
                      UINT shadowFormat);

// The shadow laid out as the text.
inline void DrawShadowedText(CDC& dc, const char* text, const CRect& rect, UINT format, COLORREF colour) {
  DrawShadowedText(dc, text, rect, format, colour, format);
}
