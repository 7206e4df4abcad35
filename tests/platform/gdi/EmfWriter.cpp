// Test metafile writer over libEMF.
#include "EmfWriter.h"

#include <libEMF/emf.h>

bool WriteTwoColourMetafile(const char* path) {
  // Hundredths of a millimetre on libEMF's reference device (3.2 pixels a millimetre):
  // a frame of 200 x 100 pixels.
  RECT frame{0, 0, 6250, 3125};
  HDC dc = CreateEnhMetaFileA(0, path, &frame, "test\0\0");
  if (!dc) return false;
  HPEN nullPen = static_cast<HPEN>(GetStockObject(NULL_PEN));
  SelectObject(dc, nullPen);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(dc, red);
  Rectangle(dc, 0, 0, 100, 100);
  SelectObject(dc, blue);
  Rectangle(dc, 100, 0, 200, 100);
  HENHMETAFILE mf = CloseEnhMetaFile(dc);
  if (!mf) return false;
  DeleteEnhMetaFile(mf);
  DeleteObject(red);
  DeleteObject(blue);
  return true;
}
