// TRV_PictureLay: a cell content that draws a numbered picture through its mask in the corridor view.
#pragma once

#include "TRVLib/maze/TRV_Lay.h"

class CBitmap;
class CString;

class TRV_PictureLay : public TRV_Lay {
  DECLARE_SERIAL(TRV_PictureLay)

 public:
  // Loads the program's resource bitmap of that name (maskcg\12.bmp); FALSE when there is none.
  using BitmapLoader = int (*)(CBitmap& bitmap, const CString& strName);

  TRV_PictureLay() = default;
  // The lay's mark and number, the picture, then the spare value.
  void Serialize(CArchive& ar) override;
  // ORs the mask onto the rectangle, then ANDs the picture over it; with flag set both are
  // stretched whole onto the rectangle, else the rectangle's size is copied from their
  // top-left corner.  Nothing when the picture is 0 or either bitmap cannot be loaded.
  void DrawCell(CDC* dc, const CRect& rect, int flag) override;

  // The names of the picture and its mask in the world's mask folder.
  static CString PictureName(int nPicture);
  static CString MaskName(int nPicture);
  // Replaces the resource loader (null restores it); answers the one it replaced.
  static BitmapLoader SetBitmapLoader(BitmapLoader pLoader);

  int m_picture = 0;  // 0 draws nothing
  int m_spare = 0;    // archived; read by nothing
};
