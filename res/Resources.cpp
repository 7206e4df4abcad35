// Loading of embedded bitmaps by resource number.
#include "res/Resources.h"

QString ResourceBitmapPath(int number)
{
    return QStringLiteral(":/res/bitmaps/%1.png").arg(number);
}

QImage LoadResourceBitmap(int number)
{
    return QImage(ResourceBitmapPath(number));
}
