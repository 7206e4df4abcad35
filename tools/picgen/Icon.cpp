// The application icon: a cut jewel over a pickaxe on a night-blue tile.
#include "tools/picgen/Art.h"
#include "tools/picgen/Picture.h"

#include <QLinearGradient>

using namespace Art;

QImage RenderIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    QLinearGradient tile(0, 0, 0, 100);
    tile.setColorAt(0, QColor(40, 54, 110));
    tile.setColorAt(1, QColor(12, 16, 40));
    p.setPen(QPen(QColor(236, 186, 64), 3));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(3, 3, 94, 94), 16, 16);
    // Pickaxe, handle from lower left to upper right, head across the top.
    Limb(p, Poly({{20, 82}, {72, 30}}), QColor(150, 96, 50), 7);
    Shape(p, Blob({{40, 22}, {62, 16}, {84, 20}, {94, 34}, {80, 28}, {64, 28}, {56, 38}, {48, 30}}), QColor(180, 186, 200));
    // The jewel in front.
    const QPainterPath gem = Poly({{30, 50}, {40, 40}, {60, 40}, {70, 50}, {50, 80}});
    Shape(p, gem, QColor(60, 200, 230));
    Flat(p, Poly({{40, 40}, {60, 40}, {54, 50}, {46, 50}}), QColor(180, 240, 255));
    Stroke(p, Poly({{30, 50}, {70, 50}}), Ink, 1.6);
    Stroke(p, Poly({{46, 50}, {50, 80}, {54, 50}}), Ink, 1.2);
    Glint(p, {44, 45}, 2.5);
    p.end();
    return icon;
}
