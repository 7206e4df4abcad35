// TRV_AppearObject: archive form, grey frame, visibility, hit test and pick; DrawRectOutline.
#include "TRVLib/screen/TRV_AppearObject.h"

#include "platform/afx/CArchive.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_EventPoint.h"

// Gives a screen element its archive form, its visibility test and its part in picking. Visibility
// comes from a formula that starts as "1", the rectangle decides a hit, and a pick record passed
// from element to element keeps the data of the first one that fills it. One outline routine
// serves both the grey frame and DrawRectOutline, and draws with whichever pen is selected.
IMPLEMENT_SERIAL(TRV_AppearObject, CObject, 1)

namespace {

void OutlineRect(CDC* dc, const RECT& r) {
  dc->MoveTo(r.left, r.top);
  dc->LineTo(r.right, r.top);
  dc->LineTo(r.right, r.bottom);
  dc->LineTo(r.left, r.bottom);
  dc->LineTo(r.left, r.top);
}

}  // namespace

TRV_AppearObject::TRV_AppearObject() { m_visibleFormula.SetFormula("1"); }

TRV_AppearObject::~TRV_AppearObject() = default;

void TRV_AppearObject::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_pickCode;
    ar << m_rect.left << m_rect.top << m_rect.right << m_rect.bottom;
    ar << m_reserved1 << m_reserved2 << m_pickValue << m_shadowColour;
    ar << m_shadowOffset.x << m_shadowOffset.y;
    ar.WriteObject(m_eventPoint);
  } else {
    ar >> m_pickCode;
    ar >> m_rect.left >> m_rect.top >> m_rect.right >> m_rect.bottom;
    ar >> m_reserved1 >> m_reserved2 >> m_pickValue >> m_shadowColour;
    ar >> m_shadowOffset.x >> m_shadowOffset.y;
    m_eventPoint.Load(ar);
  }
  m_visibleFormula.Serialize(ar);
}

BOOL TRV_AppearObject::DrawFrame(CDC* dc, INT_PTR) {
  CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
  CPen* old = dc->SelectObject(&pen);
  OutlineRect(dc, m_rect);
  // The old pen goes back first, since GDI must not delete a pen that is still selected.
  dc->SelectObject(old);
  return pen.DeleteObject();
}

int TRV_AppearObject::IsVisible(CObject* owner) {
  if (owner && owner->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)))
    FormulaCurrentObject = static_cast<TRV_GenerateObject*>(owner);
  return m_visibleFormula.Calculate(nullptr, nullptr);
}

// With left 10 and right 20, x from 10 to 19 is a hit.
BOOL TRV_AppearObject::HitTest(int x, int y) { return PtInRect(&m_rect, POINT{x, y}); }

TRV_PickRecord* TRV_AppearObject::FillPick(TRV_PickRecord* record, INT_PTR param) {
  // An element without a pick code leaves the record empty for another to fill; a null record is
  // answered as null.
  if (!record || record->m_pickCode != 0 || m_pickCode == 0) return record;
  record->m_pickCode = m_pickCode;
  record->m_pickValue = m_pickValue;
  record->m_hasValue = m_pickValue != 0 ? 1 : 0;
  record->m_param = param;
  record->m_eventPoint = m_eventPoint;
  return record;
}

void DrawRectOutline(CDC* dc, LPCRECT rect, CPen* pen) {
  // Stays null when no pen is given, and then the pen already selected draws the outline.
  CPen* old = pen ? dc->SelectObject(pen) : nullptr;
  OutlineRect(dc, *rect);
  if (old) dc->SelectObject(old);
}
