// Helpers of the full-window scenes: glows, stars, planks and stones, and the
// final dimming that keeps white menu text readable over every scene.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <cstdint>

namespace SceneArt {

// A small deterministic generator, so that every run draws the same scene.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed) {}
    double Next(double from, double to);

private:
    uint32_t m_state;
};

void Glow(QPainter& p, QPointF centre, double radius, QColor colour, int alpha = 160);
void Stars(QPainter& p, const QRectF& sky, int count, uint32_t seed);
void Planks(QPainter& p, const QRectF& area, QColor wood, double width, uint32_t seed);
void Stones(QPainter& p, const QRectF& area, QColor stone, double w, double h, uint32_t seed);
// Darkens the whole picture by alpha and more toward the edges.
void Dim(QPainter& p, QSizeF size, int alpha);

} // namespace SceneArt
