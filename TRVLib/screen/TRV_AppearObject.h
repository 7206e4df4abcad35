// TRV_AppearObject: a screen element with a rectangle, a visibility formula, a pick code and a
// shadow; and DrawRectOutline, the five-point outline that elements and screens share.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/gdi/WinTypes.h"
#include "TRVLib/screen/TRV_PickRecord.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class CDC;
class CPen;
class TRV_EventPoint;

// Elements are drawn, framed, hit-tested and picked on the GUI thread only; a view owns the
// elements it lists, while the game builds its own on the stack for one paint.
class TRV_AppearObject : public CObject {
  DECLARE_SERIAL(TRV_AppearObject)

 public:
  TRV_AppearObject();
  // Releases an event point that a load made (it is shared, never owned by one element).
  ~TRV_AppearObject() override;

  // The archive form: pick code, rectangle, the two reserved integers, pick value, shadow
  // colour and offset, event point (read back typed, so another class fails the load) and
  // the visibility formula's text. m_shown is not archived: a loaded element starts hidden.
  void Serialize(CArchive& ar) override;

  virtual void OnShow(CObject* owner) {}
  virtual void OnHide(CObject* owner) {}
  // param is the holder's drawing parameter; it may carry a pointer.
  virtual void Draw(CDC* dc, INT_PTR param) {}
  // A grey one-pixel outline of m_rect; answers whether the pen made for it was deleted.
  virtual BOOL DrawFrame(CDC* dc, INT_PTR param);
  // Evaluates the visibility formula (nonzero = visible). An owner that has the object
  // protocol becomes the formula's current object; any other leaves the current one as it is.
  virtual int IsVisible(CObject* owner);
  // Left and top edges inside, right and bottom outside.
  virtual BOOL HitTest(int x, int y);
  // Fills an empty record from this element when it has a pick code; a record already filled
  // is left untouched. Answers the record.
  virtual TRV_PickRecord* FillPick(TRV_PickRecord* record, INT_PTR param);

  RECT m_rect{0, 0, 0, 0};
  int m_reserved1 = 0;  // archived and restored only
  int m_reserved2 = 0;
  int m_pickCode = 0;  // 0: the element cannot be picked
  int m_pickValue = 0;
  COLORREF m_shadowColour = 0;
  POINT m_shadowOffset{0, 0};  // (0, 0): no shadow copy
  TRV_SharedRef<TRV_EventPoint> m_eventPoint;  // not owned; one a load made is held by the keeper
  TRV_StatusObForm m_visibleFormula;
  int m_shown = 0;  // set by the holding view from IsVisible
};

// Outlines rect with MoveTo to its top left and LineTo round its corners, so the outline
// covers column right and row bottom, one past the rectangle's own edges. A pen, when given,
// is selected for the call only; creates and deletes nothing.
void DrawRectOutline(CDC* dc, LPCRECT rect, CPen* pen);
