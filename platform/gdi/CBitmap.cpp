// Bitmap creation and loading from the program's resources.
#include "platform/gdi/CBitmap.h"

#include <QString>

// Each way of filling a bitmap builds a fresh BitmapData with an RGB32 image and passes it to
// Adopt only once the image is known to exist, so a failed call returns FALSE before the bitmap's
// current data is touched. LoadBitmap goes through CreateFromImage.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  auto d = std::make_shared<BitmapData>();
  // One bad size collapses both: 0 x 50 gives 1 x 1, not 1 x 50.
  if (width <= 0 || height <= 0) width = height = 1;
  d->image = QImage(width, height, QImage::Format_RGB32);
  if (d->image.isNull()) return FALSE;
  d->image.fill(Qt::black);
  Adopt(std::move(d));
  return TRUE;
}

BOOL CBitmap::CreateFromImage(const QImage& image) {
  if (image.isNull() || image.width() < 1 || image.height() < 1) return FALSE;
  auto d = std::make_shared<BitmapData>();
  d->image = image.convertToFormat(QImage::Format_RGB32);
  Adopt(std::move(d));
  return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id) {
  // A missing resource gives a null QImage, which CreateFromImage turns into FALSE.
  QImage image(QStringLiteral(":/res/bitmaps/%1.png").arg(id));
  return CreateFromImage(image);
}

int CBitmap::GetBitmap(BITMAP* info) const {
  const BitmapData* d = Bitmap();
  if (!d || !info) return 0;
  info->bmType = 0;
  info->bmWidth = d->image.width();
  info->bmHeight = d->image.height();
  info->bmWidthBytes = static_cast<LONG>(d->image.bytesPerLine());
  info->bmPlanes = 1;
  info->bmBitsPixel = 32;
  info->bmBits = nullptr;
  return sizeof(BITMAP);
}

QImage* CBitmap::Image() {
  auto* d = static_cast<BitmapData*>(Data().get());
  return d ? &d->image : nullptr;
}
