// The box elements: a plain rectangle, an outlined box, a filled box and a picture element.
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/screen/TRV_AppearObject.h"

// A rectangle that draws nothing itself.
class TRV_RectAppear : public TRV_AppearObject {
  DECLARE_SERIAL(TRV_RectAppear)

 public:
  void Serialize(CArchive& ar) override;

  int m_rectReserved = 10000;  // archived and restored only
};

// A five-point outline in m_lineColour, after its shadow copy.
class TRV_BoxAppear : public TRV_RectAppear {
  DECLARE_SERIAL(TRV_BoxAppear)

 public:
  void Serialize(CArchive& ar) override;
  void Draw(CDC* dc, INT_PTR param) override;
  // The box drawn again; no grey outline.
  BOOL DrawFrame(CDC* dc, INT_PTR param) override;

  int m_penWidth = 1;
  COLORREF m_lineColour = RGB(255, 255, 255);
};

// A Rectangle filled with m_fillColour, after its shadow copy.
class TRV_BoxFillAppear : public TRV_BoxAppear {
  DECLARE_SERIAL(TRV_BoxFillAppear)

 public:
  void Serialize(CArchive& ar) override;
  void Draw(CDC* dc, INT_PTR param) override;

  COLORREF m_fillColour = RGB(255, 255, 255);
};

// A picture element holding its value formula; draws nothing itself.
class TRV_BitmapAppear : public TRV_RectAppear {
  DECLARE_SERIAL(TRV_BitmapAppear)

 public:
  void Serialize(CArchive& ar) override;

  TRV_StatusObForm m_valueFormula;
};
