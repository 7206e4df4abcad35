// Shared drawing helpers of the picture generator.
#include "tools/picgen/Art.h"

#include <QLinearGradient>

#include <cmath>
#include <vector>

namespace Art {

// Builds paths from a few coordinates and paints them on a caller's painter. The builders return
// paths and touch no painter; the painting helpers set the pen and brush themselves, directly or
// through Shape and Stroke, and do not put them back, so a caller must set its own again before
// drawing by hand. Later calls cover earlier ones, so call order is depth.
QPainterPath Ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// The closing edge is part of the path, so stroking three or more points draws it too; with two
// points it runs back over the same line.
QPainterPath Poly(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

namespace {

QPainterPath Spline(const std::vector<QPointF>& v, bool closed)
{
    QPainterPath p;
    const int n = int(v.size());
    if (n < 2)
        return p;
    // A closed path wraps the index, so with n = 4, at(-1) is v[3]; an open one clamps it to v[0],
    // repeating the end points.
    auto at = [&](int i) {
        if (closed)
            return v[size_t((i % n + n) % n)];
        return v[size_t(std::clamp(i, 0, n - 1))];
    };
    p.moveTo(v[0]);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        p.closeSubpath();
    return p;
}

} // namespace

QPainterPath Blob(std::initializer_list<QPointF> points)
{
    return Spline(std::vector<QPointF>(points), true);
}

QPainterPath Curve(std::initializer_list<QPointF> points)
{
    return Spline(std::vector<QPointF>(points), false);
}

void Shape(QPainter& p, const QPainterPath& path, QColor colour, double outline)
{
    const QRectF box = path.boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, colour.darker(150));
    p.setBrush(shade);
    if (outline > 0)
        p.setPen(QPen(Ink, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void Flat(QPainter& p, const QPainterPath& path, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void Stroke(QPainter& p, const QPainterPath& path, QColor colour, double width, Qt::PenCapStyle cap)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Eye(QPainter& p, QPointF c, double r, QPointF look, QColor iris)
{
    p.setPen(QPen(Ink, std::max(1.2, r * 0.25)));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // With look at 1 on one axis the pupil reaches 0.35r + 0.55r = 0.9r and stays inside the ball.
    const QPointF pupil = c + look * (r * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(pupil, r * 0.55, r * 0.55);
    Glint(p, pupil + QPointF(-r * 0.2, -r * 0.2), r * 0.18);
}

void Glint(QPainter& p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
}

void Limb(QPainter& p, const QPainterPath& path, QColor colour, double width)
{
    // The ink stroke is 5.2 wider than the colour laid over it, which leaves a 2.6 rim on each
    // side.
    Stroke(p, path, Ink, width + 2 * Line);
    Stroke(p, path, colour, width);
}

void Teeth(QPainter& p, QPointF from, QPointF to, int count, double length, QColor colour)
{
    const QPointF step = (to - from) / count;
    const double len = std::hypot(step.x(), step.y());
    // A row running left to right points its teeth down for a positive length; swapping the ends
    // or negating the length turns them up.
    const QPointF normal = QPointF(-step.y(), step.x()) / (len > 0 ? len : 1) * length;
    for (int i = 0; i < count; ++i) {
        const QPointF a = from + step * i, b = a + step;
        Shape(p, Poly({a, b, (a + b) / 2 + normal}), colour, 1.2);
    }
}

} // namespace Art
