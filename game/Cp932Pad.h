// Column padding that counts CP932 widths, as printf's %-Ns and %Ns counted bytes of that encoding.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/Cp932.h"

// The text followed by spaces up to nWidth columns ("%-Ns"); a wider text is kept whole.
inline CString PadRightCp932(const CString& text, int nWidth) {
  int pad = nWidth - afx::Cp932Width(text.Str());
  return pad > 0 ? text + CString(' ', pad) : text;
}

// Spaces and then the text, nWidth columns in all ("%Ns"); a wider text is kept whole.
inline CString PadLeftCp932(const CString& text, int nWidth) {
  int pad = nWidth - afx::Cp932Width(text.Str());
  return pad > 0 ? CString(' ', pad) + text : text;
}
