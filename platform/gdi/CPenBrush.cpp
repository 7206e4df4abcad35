// Creation of pens and brushes.
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"

// Fills a new data record per call and hands it to Adopt, which lets go of the wrapper's former
// object. Colours keep only their low 24 bits.
BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
  auto d = std::make_shared<PenData>();
  d->style = style;
  d->width = width < 1 ? 1 : width;
  d->colour = colour & 0xFFFFFF;
  Adopt(std::move(d));
  return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
  auto d = std::make_shared<BrushData>();
  d->kind = BrushData::Kind::Solid;
  d->colour = colour & 0xFFFFFF;
  Adopt(std::move(d));
  return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF colour) {
  // Checked before Adopt, so a refused hatch leaves the former brush in place.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return FALSE;
  auto d = std::make_shared<BrushData>();
  d->kind = BrushData::Kind::Hatch;
  d->hatch = hatch;
  d->colour = colour & 0xFFFFFF;
  Adopt(std::move(d));
  return TRUE;
}
