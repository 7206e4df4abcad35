// The program's bitmaps, embedded as Qt resources ":/res/bitmaps/<number>.png"
// and ":/res/icon/128.png" by linking the res library.
#pragma once

#include <QImage>
#include <QString>

// The resource path of bitmap number.
QString ResourceBitmapPath(int number);

// Bitmap number as stored (an RGB image); a null image when there is none.
QImage LoadResourceBitmap(int number);
