// A bitmap: an RGB32 image, made empty-safe (never smaller than 1 x 1).
#pragma once

#include "platform/gdi/CGdiObject.h"

class CDC;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

class CBitmap : public CGdiObject {
 public:
  // A size of 0 or less in either direction makes a 1 x 1 bitmap, as GDI does.
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // Loads resource bitmap id from ":/res/bitmaps/<id>.png"; FALSE when there is none.
  BOOL LoadBitmap(UINT id);
  // Takes a copy of image, converted to RGB32 (test pictures, decoded files).
  BOOL CreateFromImage(const QImage& image);
  int GetBitmap(BITMAP* info) const;

  const BitmapData* Bitmap() const { return static_cast<const BitmapData*>(Data().get()); }
  QImage* Image();
};
