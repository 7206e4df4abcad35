// Drawing helpers shared by every picture: shapes filled with a soft vertical
// shade and a dark outline, eyes, and shape builders in a 100 x 100 box.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

namespace Art {

inline const QColor Ink(28, 20, 24);
constexpr double Line = 2.6; // outline width in box units

QPainterPath Ellipse(double cx, double cy, double rx, double ry);
QPainterPath Poly(std::initializer_list<QPointF> points);
// A closed smooth blob through the points (Catmull-Rom turned into cubics).
QPainterPath Blob(std::initializer_list<QPointF> points);
// An open smooth curve through the points.
QPainterPath Curve(std::initializer_list<QPointF> points);

// Fills path with colour, lighter at the top of its box and darker at the bottom,
// and outlines it in ink.
void Shape(QPainter& p, const QPainterPath& path, QColor colour, double outline = Line);
// Fills without shade or outline.
void Flat(QPainter& p, const QPainterPath& path, QColor colour);
// Strokes an open curve or line in colour.
void Stroke(QPainter& p, const QPainterPath& path, QColor colour, double width,
            Qt::PenCapStyle cap = Qt::RoundCap);
// A round eye: white ball, dark pupil pushed by look (-1..1 each way), a glint.
void Eye(QPainter& p, QPointF c, double r, QPointF look = {}, QColor iris = Ink);
// A small hard highlight.
void Glint(QPainter& p, QPointF c, double r);

// A thick outlined limb or tube along path.
void Limb(QPainter& p, const QPainterPath& path, QColor colour, double width);
// A row of teeth between two points, pointing along the normal of the row.
void Teeth(QPainter& p, QPointF from, QPointF to, int count, double length, QColor colour = QColor(250, 248, 236));

} // namespace Art
