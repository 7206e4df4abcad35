// The shared state behind each GDI object; a device context holds these while they are selected.
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <memory>

#include "platform/gdi/PixelWatch.h"
#include "platform/gdi/WinTypes.h"

class CGdiObject;

// One created GDI object. The CGdiObject that made it is its owner until that object is
// destroyed or deleted; a device context keeps the data alive while it is selected.
struct GdiObjectData {
  virtual ~GdiObjectData() = default;
  CGdiObject* owner = nullptr;
};

struct PenData : GdiObjectData {
  int style = PS_SOLID;
  int width = 1;  // pixels; 0 draws as 1
  COLORREF colour = 0;
};

struct BrushData : GdiObjectData {
  enum class Kind { Solid, Hatch, Null };
  Kind kind = Kind::Solid;
  int hatch = HS_BDIAGONAL;
  COLORREF colour = 0;
};

struct FontData : GdiObjectData {
  QFont font;
  int pixelHeight = 16;  // character height in pixels
};

struct BitmapData : GdiObjectData {
  QImage image;  // always Format_RGB32, at least 1 x 1
  PixelWatch watch;
};

struct RgnData : GdiObjectData {
  QRegion region;
};

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }
