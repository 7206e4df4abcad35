// Shrinking a font until its text fits the room it is given.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/afx/CString.h"
#include "platform/gdi/CDC.h"

// The largest point size in tenths of a point, at most tenths, at which fits() holds while a
// font of that size in face is selected into dc; 1 when none does. tenths itself is tried
// first, so text that fits keeps its size. The DC's font is left as it was.
int FittingPointSize(CDC& dc, const char* face, int tenths, const std::function<bool()>& fits);

// The last point size fitted, with everything the fitting depended on, so that a text laid out
// unchanged is not measured again on every paint. The caller's key names what fits() reads
// (texts, widths, heights); the face and tenths are added to it here. A key longer than
// kMaxKeyBytes is not kept, which bounds the memo's memory.
class FitMemo {
 public:
  static constexpr std::size_t kMaxKeyBytes = 64 * 1024;
  // As FittingPointSize, measured only when face, tenths or key differ from the last call's.
  int Size(CDC& dc, const char* face, int tenths, std::string key, const std::function<bool()>& fits);

 private:
  std::string m_key;  // empty: nothing kept
  int m_size = 0;
};

// The height of text word-wrapped to width in the DC's font, as DrawText lays it out.
int WrappedHeight(CDC& dc, const CString& text, int width, UINT format);
