// Fitting a font to its room: the largest size from the start size down at which the text fits, and the memo of it.
#include "frontend/view/TextFit.h"

#include "platform/gdi/CFont.h"

namespace {

bool FitsAt(CDC& dc, const char* face, int tenths, const std::function<bool()>& fits) {
  CFont font;
  font.CreatePointFont(tenths, face, &dc);
  CFont* previous = dc.SelectObject(&font);
  const bool result = fits();
  dc.SelectObject(previous);
  return result;
}

}  // namespace

int FittingPointSize(CDC& dc, const char* face, int tenths, const std::function<bool()>& fits) {
  if (tenths <= 1 || FitsAt(dc, face, tenths, fits)) return tenths;
  int low = 1;  // taken to fit: nothing smaller is tried
  int high = tenths;  // does not fit
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    if (FitsAt(dc, face, middle, fits)) low = middle;
    else high = middle;
  }
  return low;
}

int WrappedHeight(CDC& dc, const CString& text, int width, UINT format) {
  CRect box(0, 0, width, 0);
  return dc.DrawText(static_cast<const char*>(text), &box, format | DT_CALCRECT);
}

int FitMemo::Size(CDC& dc, const char* face, int tenths, std::string key, const std::function<bool()>& fits) {
  key.append(1, '\0').append(face).append(1, '\0').append(std::to_string(tenths));
  if (!m_key.empty() && key == m_key) return m_size;
  m_size = FittingPointSize(dc, face, tenths, fits);
  if (key.size() <= kMaxKeyBytes) m_key = std::move(key);
  else m_key.clear();
  return m_size;
}
