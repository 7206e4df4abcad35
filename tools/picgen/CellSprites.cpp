// The corridor-view sprites of the cell kinds: stairs, refiner, return point,
// hint, droppings, mushrooms, gas, bird-lime and the treasure box.
#include "tools/picgen/Art.h"
#include "tools/picgen/Picture.h"

#include <QRadialGradient>

#include <cmath>

using namespace Art;

namespace {

// Paints the objects found in corridor cells and lists them as sprites. The painters use the
// shared shape helpers in a 100 x 100 box, laying the farthest parts down before the nearest.
// Where a radial glow is wanted they set the brush and pen by hand, since Shape always applies its
// own vertical shade. Clipping and scaling are wrapped in save and restore, so that they end
// before the rest of the picture is drawn. CellSprites gives each painter its numbers, size and
// name.
const QColor Stone(150, 140, 124);

void UpStairs(QPainter& p)
{
    // A flight rising away from the viewer toward a lit doorway.
    Shape(p, Poly({{30, 4}, {70, 4}, {70, 24}, {30, 24}}), QColor(70, 56, 40));
    QRadialGradient glow(QPointF(50, 14), 18);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(1, QColor(240, 190, 80));
    // The pen is cleared because the doorway's Shape has just left its ink outline set, which
    // would otherwise frame the glow.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(34, 8, 32, 16));
    const int steps = 6;
    // t0 and t1 are the heights of a step's foot and back edge as fractions of the flight. The
    // first step has its foot at y 96, its front edge at 92 and its back edge at 84, with the
    // half-width shrinking from 46 to 43. Each step begins exactly where the last one ended, and
    // the sixth ends at y 24, the foot of the doorway.
    for (int i = 0; i < steps; ++i) {
        const double t0 = double(i) / steps, t1 = double(i + 1) / steps;
        const double yTop = 96 - 72 * t1, yMid = 96 - 72 * t0 - 4, yBottom = 96 - 72 * t0;
        const double h0 = 46 - 18 * t0, h1 = 46 - 18 * t1;
        Shape(p, Poly({{50 - h1, yTop}, {50 + h1, yTop}, {50 + h0, yMid}, {50 - h0, yMid}}), Stone.lighter(115));
        Shape(p, Poly({{50 - h0, yMid}, {50 + h0, yMid}, {50 + h0, yBottom}, {50 - h0, yBottom}}), Stone.darker(130));
    }
    // Up arrow on the nearest tread, readable even at a few pixels.
    Shape(p, Poly({{50, 50}, {62, 64}, {55, 64}, {55, 76}, {45, 76}, {45, 64}, {38, 64}}), QColor(250, 220, 90), 2);
}

// The pit's interior is painted under a clip to the hole, then the clip is dropped for the rim and
// the arrow, both of which reach outside it.
void DownStairs(QPainter& p)
{
    // A square pit in the floor with steps going down into the dark.
    Shape(p, Poly({{14, 56}, {86, 56}, {98, 96}, {2, 96}}), Stone);
    const QPainterPath hole = Poly({{22, 61}, {78, 61}, {86, 91}, {14, 91}});
    Flat(p, hole, QColor(20, 18, 26));
    p.save();
    p.setClipPath(hole);
    // Steps leading down from the far rim toward the viewer between the shaft's
    // side walls, narrower and darker as they sink.
    Flat(p, Poly({{22, 61}, {34, 61}, {34, 91}, {14, 91}}), QColor(70, 64, 60));
    Flat(p, Poly({{66, 61}, {78, 61}, {86, 91}, {66, 91}}), QColor(56, 50, 48));
    for (int i = 0; i < 5; ++i) {
        // Each step is 6 high, so the fifth runs from y 85 to 91, the near rim. The width shrinks
        // from 34 to 66 at the top to 40 to 60 at the bottom.
        const double y = 61 + i * 6.0, l = 34 + i * 1.5, r = 66 - i * 1.5;
        // darker(100) leaves a colour unchanged, so the first step keeps the full stone colour and
        // the fifth, at 252, is about two and a half times darker.
        const QColor c = QColor(176, 160, 136).darker(100 + i * 38);
        // The upper 2.5 units are the lit tread and the remaining 3.5 the shadowed riser.
        Flat(p, Poly({{l, y}, {r, y}, {r, y + 2.5}, {l, y + 2.5}}), c.lighter(125));
        Flat(p, Poly({{l, y + 2.5}, {r, y + 2.5}, {r, y + 6}, {l, y + 6}}), c.darker(160));
    }
    // This has to come before the rim is stroked: the stroke is centred on the hole's edge, and
    // the clip would cut off its outer half.
    p.restore();
    Stroke(p, hole, Ink, Line);
    // Down arrow floating above the pit.
    Shape(p, Poly({{50, 50}, {64, 34}, {56, 34}, {56, 18}, {44, 18}, {44, 34}, {36, 34}}), QColor(120, 200, 255), 2.2);
}

// The chimney and hopper end at y 34 and the body starts at 32, so painting the body after them
// hides the joints. The window, gauge, gear and rivets then lie on its front.
void Refiner(QPainter& p)
{
    const QColor steel(110, 124, 140), brass(200, 160, 70);
    // Chimney and hopper.
    Shape(p, Poly({{70, 6}, {80, 6}, {80, 34}, {70, 34}}), steel.darker(120));
    Shape(p, Poly({{66, 3}, {84, 3}, {84, 9}, {66, 9}}), brass);
    Shape(p, Poly({{14, 14}, {50, 14}, {40, 34}, {24, 34}}), brass);
    // Body.
    Shape(p, Poly({{8, 32}, {92, 32}, {92, 92}, {8, 92}}), steel);
    Shape(p, Poly({{4, 88}, {96, 88}, {96, 98}, {4, 98}}), steel.darker(160));
    // Furnace window with the glow of molten ore.
    QRadialGradient fire(QPointF(34, 66), 18);
    fire.setColorAt(0, QColor(255, 240, 150));
    fire.setColorAt(0.6, QColor(255, 130, 30));
    fire.setColorAt(1, QColor(180, 40, 10));
    p.setBrush(fire);
    p.setPen(QPen(Ink, Line));
    p.drawRoundedRect(QRectF(18, 50, 32, 30), 4, 4);
    Stroke(p, Poly({{26, 50}, {26, 80}}), Ink, 1.6);
    Stroke(p, Poly({{34, 50}, {34, 80}}), Ink, 1.6);
    Stroke(p, Poly({{42, 50}, {42, 80}}), Ink, 1.6);
    // Gauge, gear and pipe.
    Shape(p, Ellipse(72, 50, 11, 11), QColor(240, 236, 220));
    Stroke(p, Poly({{72, 50}, {78, 44}}), QColor(200, 30, 30), 2);
    QPainterPath gear;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points 22.5 degrees apart alternate between radius 12 and 9, giving eight teeth.
        // Point 0 is (84, 76), a tip, and point 1 is about (80.3, 79.4), a notch.
        const double a = i * M_PI / 8, r = (i % 2) ? 9 : 12;
        const QPointF q(72 + r * std::cos(a), 76 + r * std::sin(a));
        // Only point 0 may use moveTo; a later one would start a new subpath and break the
        // outline.
        i ? gear.lineTo(q) : gear.moveTo(q);
    }
    gear.closeSubpath();
    Shape(p, gear, brass);
    Shape(p, Ellipse(72, 76, 3.5, 3.5), steel.darker(150), 1.5);
    Shape(p, Poly({{92, 60}, {99, 60}, {99, 86}, {92, 86}}), brass);
    // The two loops put a rivet near each corner of the body.
    for (double x : {14.0, 86.0})
        for (double y : {38.0, 84.0})
            Shape(p, Ellipse(x, y, 2.2, 2.2), brass, 1.2);
}

void ReturnPoint(QPainter& p)
{
    // The gradient is round but the disc is 46 by 17, so the colours change mostly sideways: the
    // left and right ends reach the deep blue, while the top and bottom edges stay within the
    // paler inner half.
    QRadialGradient blue(QPointF(50, 76), 44);
    blue.setColorAt(0, QColor(190, 235, 255));
    blue.setColorAt(0.5, QColor(70, 150, 255));
    blue.setColorAt(1, QColor(20, 60, 200));
    p.setBrush(blue);
    p.setPen(QPen(QColor(10, 30, 110), Line));
    p.drawEllipse(QPointF(50, 78), 46, 17);
    Stroke(p, Ellipse(50, 78, 30, 10), QColor(220, 245, 255), 2.4);
    // Sparks rising from the ring.
    for (auto [x, y, r] : {std::tuple{30.0, 52.0, 5.0}, {52.0, 40.0, 6.5}, {72.0, 56.0, 4.5}}) {
        // Four tips at distance r alternate with four inner corners at 0.3r on both axes. For the
        // first spark, with r = 5, the top tip is (30, 47) and the next corner (31.5, 50.5).
        const QPainterPath star = Poly({{x, y - r}, {x + r * 0.3, y - r * 0.3}, {x + r, y}, {x + r * 0.3, y + r * 0.3},
                                        {x, y + r}, {x - r * 0.3, y + r * 0.3}, {x - r, y}, {x - r * 0.3, y - r * 0.3}});
        Shape(p, star, QColor(150, 220, 255), 1.2);
    }
}

void Hint(QPainter& p)
{
    // A torn scrap of paper lying on the floor, pencilled over.
    const QPainterPath paper = Poly({{18, 70}, {34, 64}, {40, 67}, {58, 60}, {86, 68}, {80, 84},
                                     {74, 82}, {66, 94}, {40, 92}, {30, 95}, {12, 86}});
    Shape(p, paper, QColor(246, 236, 200));
    for (int i = 0; i < 4; ++i) {
        // The lines are 5.5 apart, from y 72 to 88.5, and shorten at both ends to follow the
        // scrap: the first spans x 24 to 72, the last 28.5 to 63.
        const double y = 72 + i * 5.5;
        Stroke(p, Curve({{24.0 + i * 1.5, y + 1}, {40, y - 1}, {56, y + 1.5}, {72.0 - i * 3, y - 1}}),
               QColor(60, 60, 110), 1.5);
    }
    Stroke(p, Ellipse(62, 80, 5, 3), QColor(200, 30, 30), 1.6);
    // A question mark above it says what the scrap is, even from afar.
    Stroke(p, Curve({{42, 28}, {46, 18}, {56, 18}, {58, 28}, {50, 36}, {50, 44}}), Ink, 9);
    // The same curve is stroked at 5 over ink at 9, leaving a rim of 2 on each side. The two
    // curves must stay identical or the rim becomes uneven.
    Stroke(p, Curve({{42, 28}, {46, 18}, {56, 18}, {58, 28}, {50, 36}, {50, 44}}), QColor(255, 230, 90), 5);
    Shape(p, Ellipse(50, 53, 4, 4), QColor(255, 230, 90), 2);
}

void Droppings(QPainter& p)
{
    const QColor brown(122, 76, 36);
    // The heap is built from the bottom up, each layer narrower and lighter than the one under it,
    // so the upper layers overlap the lower.
    Shape(p, Ellipse(50, 88, 32, 9), brown.darker(115));
    Shape(p, Ellipse(50, 80, 26, 9), brown);
    Shape(p, Ellipse(51, 71, 19, 8), brown.lighter(110));
    Shape(p, Blob({{38, 64}, {50, 52}, {58, 50}, {64, 62}, {52, 66}}), brown.lighter(118));
    Glint(p, {44, 76}, 2.2);
    Glint(p, {46, 67}, 1.8);
    for (double x : {30.0, 50.0, 70.0}) {
        // dx is -4, 0 and 4 for the three wisps and spreads them as they rise: the left one ends
        // at x 19, the middle one at 47 and the right one at 75.
        const double dx = (x - 50) / 5;
        Stroke(p, Curve({{x, 46}, {x - 5 + dx, 38}, {x + 4 + dx, 30}, {x - 3 + 2 * dx, 20}}), QColor(120, 170, 60), 3);
    }
}

// round picks only the cap's outline. The stem goes down before the cap, which covers its top.
void Mushroom(QPainter& p, QColor cap, bool round)
{
    Shape(p, Blob({{42, 94}, {40, 70}, {44, 52}, {56, 52}, {60, 70}, {58, 94}}), QColor(238, 226, 200));
    const QPainterPath top = round ? Blob({{14, 60}, {22, 30}, {50, 18}, {78, 30}, {86, 60}, {50, 64}})
                                   : Blob({{8, 58}, {24, 36}, {50, 26}, {76, 36}, {92, 58}, {50, 62}});
    Shape(p, top, cap);
    // The spots keep the same places for both caps, so a changed outline must still contain them.
    // The factor 0.8 flattens them a little, in keeping with the cap seen from the side.
    for (auto [x, y, r] : {std::tuple{34.0, 42.0, 5.0}, {56.0, 34.0, 6.0}, {70.0, 48.0, 4.0}, {46.0, 54.0, 3.5}})
        Shape(p, Ellipse(x, y, r, r * 0.8), QColor(250, 246, 236), 1.2);
}

void Gas(QPainter& p)
{
    // A squat mushroom with a cloud of gas bursting out of it.
    p.save();
    // Translation comes before scaling, so a point (x, y) lands on (15 + 0.7x, 30 + 0.7y). The
    // middle, x = 50, stays at 50, and the stem's foot moves from y 94 to 95.8, near the bottom of
    // the box.
    p.translate(15, 30);
    p.scale(0.7, 0.7);
    Mushroom(p, QColor(200, 170, 40), false);
    // The cloud is given in full box units, so the smaller scale must be undone before it is
    // drawn. It then overlaps the top of the cap.
    p.restore();
    const QColor gas(170, 220, 70);
    Shape(p, Blob({{20, 50}, {14, 34}, {24, 18}, {40, 20}, {50, 6}, {68, 10}, {74, 22}, {88, 28}, {86, 46},
                   {70, 54}, {50, 50}, {34, 56}}),
          gas);
    Shape(p, Ellipse(40, 34, 9, 7), gas.lighter(125), 1.4);
    Shape(p, Ellipse(64, 28, 7, 6), gas.lighter(125), 1.4);
    for (double x : {36.0, 52.0, 66.0})
        Stroke(p, Curve({{x, 56}, {x + 3, 62}, {x - 2, 68}}), gas.darker(140), 3);
}

void BirdLime(QPainter& p)
{
    // A board smeared with sticky lime, strings of it pulled up.
    Shape(p, Poly({{10, 80}, {82, 70}, {92, 86}, {18, 98}}), QColor(150, 104, 58));
    Stroke(p, Curve({{22, 88}, {50, 84}, {82, 80}}), QColor(110, 72, 40), 1.4);
    const QColor lime(236, 220, 150);
    Shape(p, Blob({{22, 84}, {30, 72}, {50, 66}, {72, 68}, {82, 78}, {66, 88}, {40, 90}}), lime);
    // Each string is stroked in ink and then in lime, leaving a rim of 1.2, and its root lies on
    // the smear painted before. The bead at (x - 1, 40) covers the upper end at y 42.
    for (double x : {36.0, 52.0, 66.0}) {
        Stroke(p, Curve({{x, 72}, {x + 2, 56}, {x - 1, 42}}), Ink, 5);
        Stroke(p, Curve({{x, 72}, {x + 2, 56}, {x - 1, 42}}), lime, 2.6);
        Shape(p, Ellipse(x - 1, 40, 4, 4), lime, 1.6);
    }
    Glint(p, {42, 74}, 2.5);
    Glint(p, {62, 72}, 2);
}

// The order follows how the parts overlap: box, lid, upright bands, the bar across the seam, and
// the lock over the bar.
void TreasureBox(QPainter& p)
{
    const QColor wood(150, 86, 40), iron(90, 90, 100), gold(240, 196, 60);
    Shape(p, Poly({{12, 50}, {88, 50}, {88, 92}, {12, 92}}), wood);
    Shape(p, Blob({{12, 52}, {16, 30}, {50, 22}, {84, 30}, {88, 52}}), wood.lighter(115));
    for (double x : {24.0, 76.0}) {
        Shape(p, Poly({{x - 5, 26}, {x + 5, 26}, {x + 5, 92}, {x - 5, 92}}), iron);
        Stroke(p, Poly({{x - 5, 50}, {x + 5, 50}}), Ink, 1.5);
    }
    Shape(p, Poly({{12, 48}, {88, 48}, {88, 54}, {12, 54}}), iron);
    Shape(p, Poly({{42, 46}, {58, 46}, {58, 66}, {42, 66}}), gold);
    // A round hole and the wedge below it form the keyhole. Both are plain ink without an outline,
    // so they merge into one shape.
    Shape(p, Ellipse(50, 55, 3, 3), Ink, 0);
    Flat(p, Poly({{49, 56}, {51, 56}, {52, 62}, {48, 62}}), Ink);
    Glint(p, {30, 34}, 2.2);
}

} // namespace

// The sizes differ from row to row, but the painters keep to the same 100 x 100 box coordinates.
std::vector<Sprite> CellSprites()
{
    return {
        {133, 134, {150, 150}, "上り階段", UpStairs},
        {142, 143, {200, 200}, "下り階段", DownStairs},
        {146, 147, {200, 200}, "精製機", Refiner},
        {165, 166, {100, 100}, "帰還ポイント", ReturnPoint},
        {130, 131, {150, 150}, "ヒント", Hint},
        {141, 140, {200, 200}, "排泄物", Droppings},
        {167, 168, {150, 150}, "紫キノコ", [](QPainter& p) { Mushroom(p, QColor(150, 60, 190), false); }},
        {169, 170, {150, 150}, "青キノコ", [](QPainter& p) { Mushroom(p, QColor(50, 110, 230), true); }},
        {171, 172, {150, 150}, "ガス", Gas},
        {233, 234, {150, 150}, "とりもち", BirdLime},
        {239, 240, {150, 150}, "宝箱", TreasureBox},
    };
}
