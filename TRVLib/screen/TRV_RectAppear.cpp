// The box elements: archive forms and the outlined and filled boxes with their shadows.
#include "TRVLib/screen/TRV_RectAppear.h"

#include "platform/afx/CArchive.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/screen/TRV_TextAppear.h"

// Paints outlined and filled boxes, each preceded by a copy in the shadow colour when the shadow
// offset is not zero, and archives the fields each class adds behind those of its base. The shadow
// has to come first because the box is drawn over it. Pens and brushes live for one call and leave
// the device context before they are deleted.
IMPLEMENT_SERIAL(TRV_RectAppear, TRV_AppearObject, 1)
IMPLEMENT_SERIAL(TRV_BoxAppear, TRV_RectAppear, 1)
IMPLEMENT_SERIAL(TRV_BoxFillAppear, TRV_BoxAppear, 1)
IMPLEMENT_SERIAL(TRV_BitmapAppear, TRV_RectAppear, 1)

namespace {

// One nonzero coordinate is enough: (0, 3) gives a shadow moved along y alone.
bool HasShadow(POINT offset) { return offset.x != 0 || offset.y != 0; }

void Outline(CDC* dc, const RECT& r, int width, COLORREF colour) {
  CPen pen(PS_SOLID, width, colour);
  DrawRectOutline(dc, &r, &pen);
  pen.DeleteObject();
}

void Fill(CDC* dc, const RECT& r, int width, COLORREF line, COLORREF fill) {
  CPen pen(PS_SOLID, width, line);
  CBrush brush(fill);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Rectangle(&r);
  if (oldBrush) dc->SelectObject(oldBrush);
  if (oldPen) dc->SelectObject(oldPen);
  brush.DeleteObject();
  pen.DeleteObject();
}

}  // namespace

void TRV_RectAppear::Serialize(CArchive& ar) {
  TRV_AppearObject::Serialize(ar);
  if (ar.IsStoring())
    ar << m_rectReserved;
  else
    ar >> m_rectReserved;
}

void TRV_BoxAppear::Serialize(CArchive& ar) {
  TRV_RectAppear::Serialize(ar);
  if (ar.IsStoring())
    ar << m_penWidth << m_lineColour;
  else
    ar >> m_penWidth >> m_lineColour;
}

void TRV_BoxAppear::Draw(CDC* dc, INT_PTR) {
  if (HasShadow(m_shadowOffset))
    Outline(dc, ShiftedRect(m_rect, m_shadowOffset), m_penWidth, m_shadowColour);
  Outline(dc, m_rect, m_penWidth, m_lineColour);
}

BOOL TRV_BoxAppear::DrawFrame(CDC* dc, INT_PTR param) {
  // Draw is virtual, so a filled box is framed by painting it filled again.
  Draw(dc, param);
  return TRUE;
}

void TRV_BoxFillAppear::Serialize(CArchive& ar) {
  TRV_BoxAppear::Serialize(ar);
  if (ar.IsStoring())
    ar << m_fillColour;
  else
    ar >> m_fillColour;
}

void TRV_BoxFillAppear::Draw(CDC* dc, INT_PTR) {
  // The shadow uses one colour for line and interior, so it is a solid block.
  if (HasShadow(m_shadowOffset))
    Fill(dc, ShiftedRect(m_rect, m_shadowOffset), m_penWidth, m_shadowColour, m_shadowColour);
  Fill(dc, m_rect, m_penWidth, m_lineColour, m_fillColour);
}

void TRV_BitmapAppear::Serialize(CArchive& ar) {
  TRV_RectAppear::Serialize(ar);
  m_valueFormula.Serialize(ar);
}
