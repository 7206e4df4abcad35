// TRV_PictureLay: registration, archive form and the masked drawing.
#include "TRVLib/maze/TRV_PictureLay.h"

#include <QImage>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/world/TRV_Space.h"

// Draws a numbered picture into a cell through a mask, loading both bitmaps on each draw. DrawCell
// gets them from g_loader by two names that differ only in their suffix, then combines them with
// the target in two raster steps. The loader is shared by all picture lays, so SetBitmapLoader
// changes it for every one.
IMPLEMENT_SERIAL(TRV_PictureLay, TRV_Lay, 1)

namespace {

// The program's bitmaps by name live under ":/res/", the backslash a folder separator.
int LoadResourceBitmap(CBitmap& bitmap, const CString& strName) {
  QString path = QStringLiteral(":/res/") + QString::fromUtf8(strName.GetString());
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QImage image(path);
  if (image.isNull()) return FALSE;
  return bitmap.CreateFromImage(image);
}

TRV_PictureLay::BitmapLoader g_loader = &LoadResourceBitmap;

constexpr int kMaskFolder = 2;

// For picture 12 the names end in "\12.bmp" and "\12m.bmp".
CString NameInMaskFolder(int nPicture, const char* suffix) {
  const std::string name = std::string(theSpace.m_folders[kMaskFolder].GetString()) + "\\" +
                           std::to_string(nPicture) + suffix;
  return CString(name.c_str());
}

}  // namespace

void TRV_PictureLay::Serialize(CArchive& ar) {
  TRV_Lay::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_picture << m_spare;
  } else {
    ar >> m_picture >> m_spare;
  }
}

CString TRV_PictureLay::PictureName(int nPicture) { return NameInMaskFolder(nPicture, ".bmp"); }

CString TRV_PictureLay::MaskName(int nPicture) { return NameInMaskFolder(nPicture, "m.bmp"); }

TRV_PictureLay::BitmapLoader TRV_PictureLay::SetBitmapLoader(BitmapLoader pLoader) {
  BitmapLoader old = g_loader;
  // Null brings back the built-in resource loader, so g_loader is never null.
  g_loader = pLoader ? pLoader : &LoadResourceBitmap;
  return old;
}

void TRV_PictureLay::DrawCell(CDC* dc, const CRect& rect, int flag) {
  if (m_picture == 0 || !dc) return;
  CBitmap picture;
  CBitmap mask;
  if (!g_loader(picture, PictureName(m_picture)) || !g_loader(mask, MaskName(m_picture))) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  const int width = rect.Width();
  const int height = rect.Height();
  const auto copy = [&](CBitmap& bitmap, DWORD rop) {
    if (!memory.SelectObject(&bitmap)) return;
    // A non-zero flag scales the whole bitmap to the rectangle; zero copies it unscaled from its
    // top left corner.
    if (flag) {
      BITMAP info{};
      bitmap.GetBitmap(&info);
      dc->StretchBlt(rect.left, rect.top, width, height, &memory, 0, 0, info.bmWidth,
                     info.bmHeight, rop);
    } else {
      dc->BitBlt(rect.left, rect.top, width, height, &memory, 0, 0, rop);
    }
  };
  // The mask has to go first: OR turns the target white where the mask is white, and AND then puts
  // the picture there. Where the mask is black, the target survives if the picture is white.
  copy(mask, SRCPAINT);
  copy(picture, SRCAND);
  memory.DeleteDC();
}
