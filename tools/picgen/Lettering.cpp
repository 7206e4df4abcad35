// Stroke skeletons of the capitals used in our logos and signs.
#include "tools/picgen/Lettering.h"

#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace {

// Points of an elliptic arc, angles in degrees counter-clockwise from east
// with y pointing down on screen.
void Arc(QPainterPath& p, QPointF c, double rx, double ry, double from, double to, bool join)
{
    // One step per 6 degrees, but at least four: a half circle gets 30 steps and so 31 points.
    const int steps = std::max(4, int(std::abs(to - from) / 6));
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180.0;
        // The minus on the sine allows for the downward y axis, so 90 degrees is the top of the
        // arc.
        const QPointF q(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
        if (i == 0 && !join)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
}

void Line(QPainterPath& p, std::initializer_list<QPointF> points)
{
    bool first = true;
    for (const QPointF& q : points) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
}

// Returns the letter's advance width.
double Letter(QPainterPath& p, QChar ch)
{
    // Letters are drawn on a cap height of 1, with y 0 at the top and x starting at 0.
    switch (ch.unicode()) {
    case 'A':
        Line(p, {{0, 1}, {0.36, 0}, {0.72, 1}});
        Line(p, {{0.15, 0.64}, {0.57, 0.64}});
        return 0.72;
    case 'B':
        Line(p, {{0.3, 0.5}, {0, 0.5}, {0, 0}, {0.3, 0}});
        // The upper bowl runs from (0.3, 0) round to (0.3, 0.5), where the stroke began.
        Arc(p, {0.3, 0.25}, 0.25, 0.25, 90, -90, true);
        Line(p, {{0, 0.5}, {0, 1}, {0.33, 1}});
        Arc(p, {0.33, 0.75}, 0.25, 0.25, -90, 90, true);
        p.lineTo(0.3, 0.5);
        return 0.58;
    case 'E':
        Line(p, {{0.56, 0}, {0, 0}, {0, 1}, {0.56, 1}});
        Line(p, {{0, 0.5}, {0.46, 0.5}});
        return 0.56;
    case 'G':
        Arc(p, {0.4, 0.5}, 0.4, 0.5, 38, 360, false);
        p.lineTo(0.8, 0.56);
        Line(p, {{0.8, 0.56}, {0.45, 0.56}});
        return 0.8;
    case 'I':
        Line(p, {{0, 0}, {0, 1}});
        return 0.0;
    case 'L':
        Line(p, {{0, 0}, {0, 1}, {0.54, 1}});
        return 0.54;
    case 'M':
        Line(p, {{0, 1}, {0, 0}, {0.4, 0.72}, {0.8, 0}, {0.8, 1}});
        return 0.8;
    case 'N':
        Line(p, {{0, 1}, {0, 0}, {0.66, 1}, {0.66, 0}});
        return 0.66;
    case 'O':
        Arc(p, {0.42, 0.5}, 0.42, 0.5, 90, 450, false);
        p.closeSubpath();
        return 0.84;
    case 'R':
        Line(p, {{0, 1}, {0, 0}, {0.34, 0}});
        Arc(p, {0.34, 0.26}, 0.26, 0.26, 90, -90, true);
        p.lineTo(0, 0.52);
        Line(p, {{0.3, 0.52}, {0.64, 1}});
        return 0.64;
    case 'V':
        Line(p, {{0, 0}, {0.36, 1}, {0.72, 0}});
        return 0.72;
    default:
        // Characters without a skeleton, the space among them, draw nothing and just leave a gap.
        return 0.5;
    }
}

} // namespace

namespace Lettering {

QPainterPath Skeleton(const QString& text, double spacing)
{
    QPainterPath all;
    double x = 0;
    for (QChar ch : text) {
        QPainterPath letter;
        const double advance = Letter(letter, ch);
        all.addPath(letter.translated(x, 0));
        x += advance + spacing;
    }
    return all;
}

QPainterPath Outline(const QPainterPath& skeleton, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    QPainterPath outline = stroker.createStroke(skeleton);
    // Winding fill must be set before simplified(), which merges by this rule: strokes that
    // overlap, as where the A's bar meets its legs, then stay solid.
    outline.setFillRule(Qt::WindingFill);
    return outline.simplified();
}

QTransform FitTransform(const QRectF& box, const QRectF& target)
{
    // The smaller ratio keeps the proportions and fits both ways: a 2 x 1 box in a 100 x 100
    // target scales by 50 and fills 100 x 50.
    const double s = std::min(target.width() / box.width(), target.height() / box.height());
    QTransform t;
    // QTransform applies the last call first: the box's centre moves to the origin, the box is
    // scaled there, then goes to the target's centre.
    t.translate(target.center().x(), target.center().y());
    t.scale(s, s);
    t.translate(-box.center().x(), -box.center().y());
    return t;
}

} // namespace Lettering
