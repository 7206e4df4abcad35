// TRV_WalkAppear: the first-person corridor view of a floor, drawn far to near with flat GDI
// shapes; TRV_WalkCanvas, the device-context calls it makes; and ScaleRectToWidth.
#pragma once

#include "TRVLib/maze/TRV_GridPos.h"
#include "TRVLib/screen/TRV_AppearObject.h"

class CBrush;
class CRgn;
class TRV_FieldFloor;

// The device-context calls of the corridor view, in the order it makes them. Drawing on a
// CDC forwards each one; tests record them instead.
class TRV_WalkCanvas {
 public:
  virtual ~TRV_WalkCanvas() = default;
  // What the cells' contents draw their tints and sprites into.
  virtual CDC* GetDC() = 0;
  virtual int IntersectClipRect(LPCRECT rect) = 0;
  // Null removes all clipping.
  virtual int SelectClipRgn(CRgn* region) = 0;
  virtual CPen* SelectObject(CPen* pen) = 0;
  virtual CBrush* SelectObject(CBrush* brush) = 0;
  virtual void FillRect(LPCRECT rect, CBrush* brush) = 0;
  virtual BOOL Rectangle(LPCRECT rect) = 0;
  virtual BOOL Polygon(const POINT* points, int count) = 0;
};

// The caller sets m_field, m_pos, m_rect and any field that should differ from its default,
// then calls Draw. None of this class's own fields is archived.
class TRV_WalkAppear : public TRV_AppearObject {
  DECLARE_SERIAL(TRV_WalkAppear)

 public:
  TRV_WalkAppear();

  // The element protocol's Draw stays the base's empty one: a view that holds this element
  // paints nothing of it. The game calls the view's own Draw below directly.
  using TRV_AppearObject::Draw;
  // Draws the view into m_rect; the second argument is ignored. Intersects the clip region
  // with m_rect first and removes clipping altogether at the end, whatever the caller had.
  void Draw(CDC* dc, int unused);
  void DrawTo(TRV_WalkCanvas& canvas);

  TRV_FieldFloor* m_field = nullptr;  // not owned
  TRV_GridPos m_pos;  // the viewer
  int m_sideCells = 1;  // side cells drawn on each side of the centre column
  int m_depth = 3;  // farthest cell drawn, 0 being the viewer's own; negative draws only the fill
  // Vanishing offsets: only the quotient by 10000 counts; -9999 to 9999 shift nothing.
  int m_offsetX = 0;
  int m_offsetY = 0;
  // Extent of the eye frame from the centre, per 10000 of half the smaller side.
  int m_leftWidth = 15000;
  int m_rightWidth = 15000;
  int m_topWidth = 15000;
  int m_bottomWidth = 15000;
  int m_shrink = 5000;  // scale per depth step, per 10000
  COLORREF m_wallColour = RGB(255, 255, 255);  // fill of walls and doors
  COLORREF m_backColour = RGB(0, 0, 0);  // background fill and every outline
};

// Rescales rect about its centre to the given width, keeping its aspect; divisions truncate
// toward zero. A source of zero width gives the empty rectangle at its centre.
void ScaleRectToWidth(LPRECT rect, int width);
