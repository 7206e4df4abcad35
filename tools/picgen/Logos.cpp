// Geometry of the title logo and the maker's mark, and their metafile form.
#include "tools/picgen/Logos.h"

#include "tools/picgen/EmfWriter.h"
#include "tools/picgen/Lettering.h"

#include <cmath>
#include <numbers>

namespace {

// Joins the points in the order given and closes back to the first, so callers list each corner
// once, going round the shape.
QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// An octagonal plaque: a rectangle with its corners cut by c.
QPainterPath Plaque(const QRectF& r, double c)
{
    return Polygon({{r.left() + c, r.top()}, {r.right() - c, r.top()}, {r.right(), r.top() + c},
                    {r.right(), r.bottom() - c}, {r.right() - c, r.bottom()}, {r.left() + c, r.bottom()},
                    {r.left(), r.bottom() - c}, {r.left(), r.top() + c}});
}

// rx and ry are half extents: the jewel at (365, 40) with 44 and 38 runs from y 2 to y 78, just
// inside the picture's top edge.
QPainterPath Diamond(QPointF c, double rx, double ry)
{
    return Polygon({{c.x(), c.y() - ry}, {c.x() + rx, c.y()}, {c.x(), c.y() + ry}, {c.x() - rx, c.y()}});
}

QPainterPath Ellipse(const QRectF& r)
{
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

} // namespace

// Layers go in from back to front, so moving a push_back changes what covers what.
Logo TitleLogo()
{
    Logo logo{"logo.emf", QSize(730, 322), {}};
    const QColor ink(24, 16, 8);
    const QColor gold(236, 186, 64);
    const QColor pale(255, 236, 160);
    const QColor night(22, 30, 58);

    const QRectF plaque(14, 40, 702, 270);
    logo.layers.push_back({Plaque(plaque, 34), ink});
    // Insets of 8 and 18 leave a gold band 10 wide with 8 of ink outside it. The night layer
    // repeats the inner octagon to fill the hole exactly, so change both together.
    logo.layers.push_back({Plaque(plaque.adjusted(8, 8, -8, -8), 28).subtracted(
                               Plaque(plaque.adjusted(18, 18, -18, -18), 22)), gold});
    logo.layers.push_back({Plaque(plaque.adjusted(18, 18, -18, -18), 22), night});

    const QPainterPath skeleton = Lettering::Skeleton("GRAVELORN", 0.2);
    const QRectF textBox(60, 112, 610, 124);
    const QPainterPath shadow = Lettering::Outline(skeleton, 0.36);
    // With widths 0.36 and 0.2, 0.08 of a cap height of ink shows on either side of a gold stroke.
    const QPainterPath body = Lettering::Outline(skeleton, 0.2);
    // Fit the widest layer and apply the same mapping to the others.
    const QTransform t = Lettering::FitTransform(shadow.boundingRect(), textBox);
    logo.layers.push_back({t.map(shadow), ink});
    logo.layers.push_back({t.map(body), gold});
    QTransform lift = t;
    // translate acts on the coordinates before t, so the highlight rises by 0.05 of a cap height
    // whatever scale the fit chose. The intersection then keeps it within the gold body.
    lift.translate(0, -0.05);
    logo.layers.push_back({t.map(body).intersected(lift.map(Lettering::Outline(skeleton, 0.08))), pale});

    // A cut jewel on the top edge and a rule with small jewels under the name.
    logo.layers.push_back({Diamond({365, 40}, 44, 38), ink});
    logo.layers.push_back({Diamond({365, 40}, 32, 27), QColor(60, 200, 220)});
    logo.layers.push_back({Diamond({358, 33}, 12, 10), QColor(210, 250, 255)});
    logo.layers.push_back({Polygon({{150, 262}, {580, 262}, {580, 269}, {150, 269}}), gold});
    // The centres lie on the rule's middle line and 20 beyond its ends; a half width of 16 leaves
    // a gap of 4.
    for (double x : {130.0, 600.0}) {
        logo.layers.push_back({Diamond({x, 265.5}, 16, 12), gold});
        logo.layers.push_back({Diamond({x, 265.5}, 8, 6), QColor(200, 40, 60)});
    }
    return logo;
}

Logo MakerLogo()
{
    Logo logo{"brinmoorlogo.emf", QSize(738, 226), {}};
    const QColor ink(16, 20, 16);
    const QColor silver(226, 232, 236);
    const QColor moss(60, 130, 70);

    // Round badge: a moor under a rising sun, ringed in silver.
    const QRectF badge(8, 8, 210, 210);
    logo.layers.push_back({Ellipse(badge), ink});
    logo.layers.push_back({Ellipse(badge.adjusted(10, 10, -10, -10)).subtracted(
                               Ellipse(badge.adjusted(22, 22, -22, -22))), silver});
    const QRectF inner = badge.adjusted(22, 22, -22, -22);
    logo.layers.push_back({Ellipse(inner), QColor(30, 44, 80)});
    logo.layers.push_back({Ellipse(QRectF(inner.center().x() - 30, inner.top() + 34, 60, 60)), QColor(244, 196, 80)});
    QPainterPath hills;
    hills.moveTo(inner.left(), inner.center().y() + 20);
    // The crest follows 0.8 of a sine wave: y starts at 127, climbs to about 105 near i = 7 and
    // ends near 148. In the middle it is about 114, which hides the sun's lower edge at 124.
    for (int i = 0; i <= 24; ++i) {
        const double x = inner.left() + inner.width() * i / 24.0;
        const double y = inner.center().y() + 14 - 22 * std::sin(i / 24.0 * std::numbers::pi * 1.6);
        hills.lineTo(x, y);
    }
    hills.lineTo(inner.right(), inner.bottom());
    hills.lineTo(inner.left(), inner.bottom());
    hills.closeSubpath();
    // The lower corners of the hill shape lie outside the badge, so it is cut to the inner circle.
    logo.layers.push_back({hills.intersected(Ellipse(inner)), moss});

    const QPainterPath skeleton = Lettering::Skeleton("BRINMOOR", 0.24);
    const QPainterPath shadow = Lettering::Outline(skeleton, 0.34);
    const QRectF textBox(240, 58, 486, 110);
    const QTransform t = Lettering::FitTransform(shadow.boundingRect(), textBox);
    logo.layers.push_back({t.map(shadow), ink});
    logo.layers.push_back({t.map(Lettering::Outline(skeleton, 0.18)), silver});
    logo.layers.push_back({Polygon({{244, 184}, {726, 184}, {726, 192}, {244, 192}}), moss});
    return logo;
}

bool WriteLogoMetafile(const Logo& logo, const QString& path)
{
    EmfWriter emf(logo.size);
    for (const LogoLayer& layer : logo.layers) {
        // simplified() removes crossings and overlaps, and toSubpathPolygons() flattens curves
        // into one polygon per subpath. A band gives an outer and an inner ring, passed in one
        // call so that the hole stays with its outline.
        const QList<QPolygonF> rings = layer.path.simplified().toSubpathPolygons();
        emf.FillRings(std::vector<QPolygonF>(rings.begin(), rings.end()), layer.colour);
    }
    return emf.Save(path);
}
