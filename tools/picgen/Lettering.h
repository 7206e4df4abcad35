// Our own block capitals, each letter a few strokes, turned into outline paths
// for the logos and the title pictures.
#pragma once

#include <QPainterPath>
#include <QString>
#include <QTransform>

namespace Lettering {

// The strokes of text, capitals A-Z as far as drawn, with cap height 1 and the
// baseline at y = 1; letters advance by their own width plus spacing.
QPainterPath Skeleton(const QString& text, double spacing);

// The skeleton stroked with the given pen width and merged into one outline.
QPainterPath Outline(const QPainterPath& skeleton, double width);

// The mapping that scales box uniformly to fit target, centred in it.
QTransform FitTransform(const QRectF& box, const QRectF& target);

} // namespace Lettering
