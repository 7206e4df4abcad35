// Scene helpers of the picture generator.
#include "tools/picgen/SceneArt.h"

#include <QRadialGradient>

namespace SceneArt {

double Dice::Next(double from, double to)
{
    // The state wraps modulo 2^32. The low 8 bits, the weakest in such a generator, are dropped;
    // the other 24 over 2^24 give a fraction below 1, so int(Next(0, 4)) yields 0 to 3.
    m_state = m_state * 1664525u + 1013904223u;
    return from + (to - from) * double(m_state >> 8) / double(1u << 24);
}

void Glow(QPainter& p, QPointF centre, double radius, QColor colour, int alpha)
{
    QRadialGradient g(centre, radius);
    QColor inner = colour, outer = colour;
    // The alpha argument replaces the one in colour. Both stops share the hue, so only the opacity
    // falls off.
    inner.setAlpha(alpha);
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void Stars(QPainter& p, const QRectF& sky, int count, uint32_t seed)
{
    Dice d(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(d.Next(sky.left(), sky.right()), d.Next(sky.top(), sky.bottom()));
        const double r = d.Next(0.6, 2.0);
        p.setBrush(QColor(255, 255, 230, int(d.Next(90, 230))));
        p.drawEllipse(c, r, r);
    }
}

void Planks(QPainter& p, const QRectF& area, QColor wood, double width, uint32_t seed)
{
    Dice d(seed);
    p.save();
    p.setClipRect(area);
    for (double x = area.left(); x < area.right(); x += width) {
        const QColor c = wood.darker(int(d.Next(90, 130)));
        p.fillRect(QRectF(x, area.top(), width, area.height()), c);
        p.fillRect(QRectF(x, area.top(), 2, area.height()), wood.darker(220));
        for (int k = 0; k < 3; ++k) {
            // The knot's x range needs a width above 16. At 64 the centres lie 8 to 56 into the
            // plank, which keeps the knots off the dark seam.
            const double y = d.Next(area.top(), area.bottom());
            p.setPen(QPen(wood.darker(170), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x + d.Next(8, width - 8), y), 4, 9);
        }
    }
    p.restore();
}

void Stones(QPainter& p, const QRectF& area, QColor stone, double w, double h, uint32_t seed)
{
    Dice d(seed);
    p.save();
    p.setClipRect(area);
    int row = 0;
    for (double y = area.top(); y < area.bottom(); y += h, ++row) {
        // Odd rows start half a block to the left so that joints do not line up; the clip trims
        // blocks that overrun the area.
        for (double x = area.left() - (row % 2) * w / 2; x < area.right(); x += w) {
            p.setPen(QPen(stone.darker(250), 3));
            p.setBrush(stone.darker(int(d.Next(85, 135))));
            p.drawRoundedRect(QRectF(x + 2, y + 2, w - 4, h - 4), 6, 6);
        }
    }
    p.restore();
}

void Dim(QPainter& p, QSizeF size, int alpha)
{
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0, 0, 0, alpha));
    // At 1024 x 768 the radius is about 717: nothing is added within 358 of the centre, and the
    // corners, 640 away, get an alpha of about 134.
    QRadialGradient v(QPointF(size.width() / 2, size.height() / 2), size.width() * 0.7);
    v.setColorAt(0.5, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(QRectF(QPointF(0, 0), size), v);
}

} // namespace SceneArt
