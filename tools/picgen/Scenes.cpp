// The full-window pictures: the town menu, the two shops, the rest facility,
// the sale lists, the add-floor question and the arrival at the refiner.
// Each is drawn in a 1024 x 768 box and dimmed so that white text reads over it.
#include "tools/picgen/Art.h"
#include "tools/picgen/Picture.h"
#include "tools/picgen/SceneArt.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using namespace SceneArt;

namespace {

// The scenes place everything in this fixed box; InBox scales it to the real canvas, so
// coordinates here are not device pixels.
constexpr double W = 1024, H = 768;

// Leaves the painter with no pen and with c as its brush. Code that strokes a line or an outline
// after a Fill must set its own pen first.
void Fill(QPainter& p, const QPainterPath& path, QColor c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// The pen is centred on the rectangle's edge, so the outline reaches 1.5 beyond r. The default
// edge is translucent black and darkens whatever lies under it.
void Box(QPainter& p, const QRectF& r, QColor c, QColor edge = QColor(0, 0, 0, 160))
{
    p.setPen(QPen(edge, 3));
    p.setBrush(c);
    p.drawRect(r);
}

void Sky(QPainter& p, QColor top, QColor bottom, double horizon)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, horizon), g);
}

// Takes the caller's Dice by reference, one draw per window, so a row of houses continues a single
// sequence. Changing the size of one house also changes which windows are lit in the houses drawn
// after it.
void House(QPainter& p, double x, double w, double h, double ground, QColor wall, Dice& d)
{
    const QRectF body(x, ground - h, w, h);
    Box(p, body, wall);
    Fill(p, Art::Poly({{x - 14, ground - h}, {x + w / 2, ground - h - w * 0.45}, {x + w + 14, ground - h}}),
         QColor(52, 30, 36));
    // A window is 32 high and starts above ground - 100, so it ends more than 68 above the ground
    // and clears the door, which is 62 high. With h = 200 and ground = 520 the rows start at 344
    // and 402; 460 is past the limit of 420.
    for (double wy = ground - h + 24; wy < ground - 100; wy += 58)
        for (double wx = x + 18; wx < x + w - 40; wx += 52) {
            // About six windows in ten are lit. The glow of a lit one is painted before its box,
            // so the pane stays crisp on top of the halo.
            const bool lit = d.Next(0, 1) < 0.6;
            const QRectF win(wx, wy, 26, 32);
            if (lit)
                Glow(p, win.center(), 30, QColor(255, 190, 90), 45);
            Box(p, win, lit ? QColor(250, 196, 96) : QColor(30, 30, 44));
            p.setPen(QPen(QColor(40, 24, 16), 3));
            p.drawLine(win.center() - QPointF(0, 16), win.center() + QPointF(0, 16));
        }
    Box(p, QRectF(x + w / 2 - 18, ground - 62, 36, 62), QColor(70, 40, 24));
}

// Painted from far to near: sky, moon, hill, maze mouth, street, houses, lamps. Nothing is depth
// sorted, so the order of the calls alone decides what hides what.
void TownMenu(QPainter& p)
{
    const double ground = 520;
    Sky(p, QColor(6, 8, 30), QColor(40, 30, 70), ground);
    Stars(p, QRectF(0, 0, W, ground - 120), 220, 7);
    // Crescent moon between the menu title and the logo.
    Fill(p, Art::Ellipse(590, 96, 46, 46), QColor(250, 240, 200));
    // A slightly smaller disc in a dark sky colour, shifted right and up, covers most of the
    // bright one and leaves the crescent. It has to follow the bright disc directly and match the
    // sky around it.
    Fill(p, Art::Ellipse(610, 84, 44, 44), QColor(12, 12, 38));
    // The hill with the mouth of the maze in it.
    Fill(p, Art::Blob({{300, ground + 10}, {420, 330}, {560, 280}, {720, 330}, {860, ground + 10}}), QColor(28, 30, 40));
    // Its arch of dressed stones.
    for (int i = 0; i <= 8; ++i) {
        // The angle runs from 0 to pi in eight steps: the stones go from (504, 460) on the left
        // over (580, 396) at the top to (656, 460) on the right. The two pillars below start at y
        // 458, so the arch rests on them.
        const double a = M_PI * i / 8;
        const QPointF c(580 - 76 * std::cos(a), ground - 60 - 64 * std::sin(a));
        p.setPen(QPen(QColor(20, 18, 22), 3));
        p.setBrush(QColor(96, 90, 96));
        p.drawEllipse(c, 16, 14);
    }
    p.fillRect(QRectF(490, ground - 62, 24, 62), QColor(90, 84, 90));
    p.fillRect(QRectF(646, ground - 62, 24, 62), QColor(90, 84, 90));
    // Painted after the stones and pillars, so the dark opening trims whatever reaches into it;
    // its feet at x 514 and 646 meet the inner sides of the pillars.
    Fill(p, Art::Blob({{514, ground + 2}, {516, 440}, {580, 404}, {644, 440}, {646, ground + 2}}), QColor(4, 4, 8));
    Glow(p, {580, 470}, 60, QColor(120, 160, 255), 70);
    Dice d(11);
    QLinearGradient street(0, ground, 0, H);
    street.setColorAt(0, QColor(50, 44, 46));
    street.setColorAt(1, QColor(26, 22, 24));
    p.fillRect(QRectF(0, ground, W, H - ground), street);
    for (int row = 0; row < 9; ++row) {
        // The square term widens the gaps toward the viewer, which makes the street look flat: the
        // first lines fall at 528, 539.4 and 557.6, while the gap before row 7 is already 52.2.
        const double y = ground + 8 + row * row * 3.4 + row * 8;
        p.setPen(QPen(QColor(20, 16, 18), 2));
        p.drawLine(QPointF(0, y), QPointF(W, y));
    }
    House(p, 20, 200, 200, ground, QColor(84, 64, 56), d);
    House(p, 250, 150, 150, ground, QColor(70, 66, 80), d);
    House(p, 690, 160, 170, ground, QColor(80, 70, 60), d);
    House(p, 870, 150, 240, ground, QColor(64, 58, 72), d);
    // Street lamps.
    for (double x : {470.0, 700.0}) {
        // The post starts at 370 and ends at 560, 40 below the ground line, so the lamp stands in
        // the street in front of the houses.
        p.fillRect(QRectF(x - 4, ground - 150, 8, 190), QColor(20, 20, 24));
        Glow(p, {x, ground - 160}, 70, QColor(255, 210, 120), 120);
        Fill(p, Art::Ellipse(x, ground - 160, 12, 14), QColor(255, 230, 160));
    }
    Dim(p, {W, H}, 70);
}

// y is the top of the board. Goods use the same y as their base and build upward from it.
void Shelf(QPainter& p, double y, double x0, double x1)
{
    Box(p, QRectF(x0, y, x1 - x0, 16), QColor(96, 60, 34));
}

void FoodShop(QPainter& p)
{
    Planks(p, QRectF(0, 0, W, H), QColor(96, 62, 36), 64, 3);
    Dice d(5);
    for (double y : {170.0, 320.0, 470.0}) {
        // The two upper boards span the wall, while the lowest stops at 760 to leave room for the
        // pickaxe and shovel, which start at x 770.
        Shelf(p, y, 60, y < 400 ? 964 : 760);
        // Goods advance by at least 60. The loaves reach furthest, to x + 54, and a jar lid starts
        // 3 before its own x, so neighbours on a shelf stay apart.
        for (double x = 80; x < (y < 400 ? 920 : 700); x += d.Next(60, 92)) {
            const int kind = int(d.Next(0, 4));
            // The height is drawn for loaves too, although they do not use it. Each item thus
            // takes three draws, for kind, height and step, and an extra draw in one branch would
            // shift the goods that follow.
            const double h = d.Next(50, 80);
            if (kind == 0) { // jar
                Box(p, QRectF(x, y - h, 40, h), QColor(150, 170, 130));
                Box(p, QRectF(x - 3, y - h - 10, 46, 12), QColor(120, 80, 40));
            } else if (kind == 1) { // tied sack of grain
                Fill(p, Art::Blob({{x + 2, y}, {x - 2, y - h * 0.45}, {x + 14, y - h * 0.85}, {x + 32, y - h * 0.85},
                                   {x + 48, y - h * 0.45}, {x + 44, y}}),
                     QColor(170, 140, 96));
                Fill(p, Art::Blob({{x + 14, y - h * 0.85}, {x + 10, y - h - 8}, {x + 36, y - h - 8}, {x + 32, y - h * 0.85}}),
                     QColor(150, 120, 80));
                p.fillRect(QRectF(x + 12, y - h * 0.9, 22, 5), QColor(90, 60, 30));
            } else if (kind == 2) { // loaves
                Fill(p, Art::Ellipse(x + 26, y - 16, 28, 16), QColor(200, 140, 70));
                Fill(p, Art::Ellipse(x + 26, y - 20, 22, 10), QColor(230, 170, 90));
            } else { // lantern-fuel flask
                Fill(p, Art::Blob({{x + 8, y}, {x, y - h * 0.4}, {x + 14, y - h * 0.7}, {x + 26, y - h * 0.7},
                                   {x + 40, y - h * 0.4}, {x + 32, y}}),
                     QColor(90, 130, 180));
                // The neck covers h * 0.32 down from y - h and so ends a little below the body's
                // top points at y - h * 0.7, which closes the joint.
                p.fillRect(QRectF(x + 14, y - h, 12, h * 0.32), QColor(90, 130, 180).darker(130));
            }
        }
    }
    // Pickaxe and shovel hung on the wall beside the lowest shelf.
    p.setPen(QPen(QColor(170, 120, 70), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(820, 420), QPointF(880, 560));
    p.drawLine(QPointF(940, 410), QPointF(940, 540));
    Fill(p, Art::Blob({{770, 430}, {820, 404}, {876, 420}, {824, 424}}), QColor(150, 150, 160));
    Fill(p, Art::Blob({{920, 540}, {960, 540}, {956, 584}, {940, 596}, {924, 584}}), QColor(150, 150, 160));
    Box(p, QRectF(0, 600, W, 168), QColor(80, 48, 26));
    // The counter top overlaps the front by 10 and is painted second, hiding the front's upper
    // edge.
    Box(p, QRectF(0, 590, W, 20), QColor(120, 76, 40));
    // A basket of apples on the counter.
    Fill(p, Art::Blob({{600, 590}, {590, 540}, {720, 540}, {710, 590}}), QColor(150, 110, 60));
    for (double x : {612.0, 640.0, 668.0, 696.0, 626.0, 682.0})
        Fill(p, Art::Ellipse(x, x > 620 && int(x) % 2 == 0 ? 530 : 512, 15, 14), QColor(190, 40, 30));
    // The shop's lantern on its chain.
    p.fillRect(QRectF(510, 0, 4, 50), QColor(40, 36, 30));
    // The glow has a radius of 300 and tints the shelves already painted. The lantern follows it
    // so that its own colours are not washed over.
    Glow(p, {512, 80}, 300, QColor(255, 180, 90), 90);
    Box(p, QRectF(494, 50, 36, 56), QColor(255, 220, 140), QColor(40, 30, 20));
    p.fillRect(QRectF(490, 46, 44, 8), QColor(40, 36, 30));
    Dim(p, {W, H}, 120);
}

// The grip is the origin and the blade points up before rotation. angle is in degrees, clockwise
// when positive. The point lies 22 beyond length, so a length of 250 reaches 272 from the grip.
// The saved painter state keeps the turn from affecting later drawing.
void Sword(QPainter& p, QPointF grip, double angle, double length)
{
    p.save();
    p.translate(grip);
    p.rotate(angle);
    Fill(p, Art::Poly({{-7, 0}, {7, 0}, {5, -length}, {0, -length - 22}, {-5, -length}}), QColor(190, 196, 210));
    p.fillRect(QRectF(-26, -4, 52, 10), QColor(180, 140, 50));
    p.fillRect(QRectF(-5, 6, 10, 40), QColor(70, 40, 30));
    p.restore();
}

void WeaponShop(QPainter& p)
{
    Stones(p, QRectF(0, 0, W, H), QColor(88, 90, 104), 128, 64, 9);
    // The outer two swords turn by 12 degrees away from the upright middle one, so the blades fan
    // out while the grips stay level at y 420.
    for (double x : {120.0, 200.0, 280.0})
        Sword(p, {x, 420}, x == 200 ? 0 : (x < 200 ? -12 : 12), 250);
    // Shields.
    for (auto [x, c] : {std::pair{470.0, QColor(140, 40, 40)}, {620.0, QColor(40, 70, 140)}}) {
        // The colour c fills the full shield, a lighter and smaller copy leaves it showing as a
        // rim, and the gold strip goes on last.
        Fill(p, Art::Blob({{x - 60, 180}, {x, 160}, {x + 60, 180}, {x + 54, 280}, {x, 340}, {x - 54, 280}}), c);
        Fill(p, Art::Blob({{x - 40, 190}, {x, 176}, {x + 40, 190}, {x + 34, 270}, {x, 314}, {x - 34, 270}}), c.lighter(125));
        Fill(p, Art::Poly({{x - 8, 190}, {x + 8, 190}, {x + 8, 310}, {x - 8, 310}}), QColor(200, 170, 70));
    }
    // Armour on its stand: helmet with a visor slit, cuirass, shoulder guards and belt.
    p.fillRect(QRectF(836, 300, 12, 360), QColor(60, 40, 30));
    p.fillRect(QRectF(790, 650, 104, 14), QColor(60, 40, 30));
    // The armour is built outward over the stand: body, lighter front, belt, buckle, shoulder
    // guards, then the helmet, whose lower edge covers the collar.
    Fill(p, Art::Blob({{770, 250}, {842, 226}, {914, 250}, {900, 400}, {842, 430}, {784, 400}}), QColor(150, 110, 70));
    Fill(p, Art::Blob({{800, 270}, {842, 256}, {884, 270}, {876, 380}, {842, 400}, {808, 380}}), QColor(170, 128, 84));
    p.fillRect(QRectF(786, 380, 112, 16), QColor(90, 60, 36));
    Fill(p, Art::Ellipse(842, 388, 10, 9), QColor(200, 170, 70));
    for (double x : {770.0, 914.0})
        Fill(p, Art::Ellipse(x, 252, 30, 20), QColor(130, 96, 60));
    Fill(p, Art::Blob({{806, 210}, {812, 168}, {842, 152}, {872, 168}, {878, 210}, {842, 226}}), QColor(170, 176, 190));
    p.fillRect(QRectF(816, 188, 52, 8), QColor(30, 30, 40));
    Fill(p, Art::Blob({{836, 154}, {842, 120}, {856, 110}, {852, 150}}), QColor(170, 40, 40));
    // A wall torch in its bracket.
    p.fillRect(QRectF(52, 300, 16, 60), QColor(70, 50, 30));
    p.fillRect(QRectF(44, 350, 32, 10), QColor(50, 50, 56));
    // Bows on the right wall.
    p.setPen(QPen(QColor(130, 90, 50), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 and sweeping 180 gives the left half of the ellipse, and the string at x 980 joins its
    // two ends.
    p.drawArc(QRectF(930, 120, 100, 320), 90 * 16, 180 * 16);
    p.setPen(QPen(QColor(220, 220, 200), 2));
    p.drawLine(QPointF(980, 120), QPointF(980, 440));
    Box(p, QRectF(0, 620, W, 148), QColor(70, 50, 40));
    Glow(p, {60, 280}, 220, QColor(255, 140, 50), 110);
    Fill(p, Art::Blob({{44, 296}, {60, 240}, {76, 296}, {60, 306}}), QColor(255, 150, 50));
    Fill(p, Art::Blob({{52, 296}, {60, 264}, {68, 296}, {60, 302}}), QColor(255, 230, 130));
    // An axe and a crossbow laid on the counter.
    p.setPen(QPen(QColor(110, 70, 40), 12, Qt::SolidLine, Qt::RoundCap));
    // The axe and the crossbow must come after the counter box, which begins at y 620 and would
    // otherwise paint over them.
    p.drawLine(QPointF(420, 700), QPointF(640, 660));
    Fill(p, Art::Blob({{600, 630}, {650, 610}, {676, 650}, {660, 700}, {620, 690}}), QColor(170, 176, 190));
    p.setPen(QPen(QColor(100, 66, 36), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(720, 700), QPointF(900, 700));
    p.setPen(QPen(QColor(80, 80, 90), 8, Qt::SolidLine, Qt::RoundCap));
    // The arc runs from 100 to 260 degrees, the left side of an ellipse centred on y 700, the line
    // of the stock, so the bow sits evenly across it.
    p.drawArc(QRectF(820, 640, 60, 120), 100 * 16, 160 * 16);
    Dim(p, {W, H}, 110);
}

void RestHouse(QPainter& p)
{
    Planks(p, QRectF(0, 0, W, H), QColor(110, 76, 50), 80, 13);
    // Window on the night.
    Box(p, QRectF(620, 90, 250, 200), QColor(16, 20, 50));
    // The star area is inset by 6 from the window on each side. Stars have a radius below 2, so
    // none touches the frame.
    Stars(p, QRectF(626, 96, 238, 188), 30, 21);
    Fill(p, Art::Ellipse(800, 140, 22, 22), QColor(250, 240, 200));
    p.setPen(QPen(QColor(70, 44, 26), 10));
    // The bars cross at (745, 190), the middle of the window, and are drawn after the stars and
    // the moon so that the view lies behind them.
    p.drawLine(QPointF(745, 90), QPointF(745, 290));
    p.drawLine(QPointF(620, 190), QPointF(870, 190));
    // Bed.
    Box(p, QRectF(560, 420, 420, 160), QColor(90, 56, 34));
    Box(p, QRectF(560, 340, 30, 240), QColor(80, 50, 30));
    Fill(p, Art::Blob({{600, 420}, {640, 400}, {700, 410}, {690, 440}, {610, 444}}), QColor(230, 230, 220));
    Fill(p, Art::Blob({{700, 420}, {980, 416}, {984, 500}, {700, 504}}), QColor(60, 90, 150));
    // Table, bowl and candle.
    Box(p, QRectF(150, 470, 260, 24), QColor(120, 80, 46));
    // The legs start at 494, the underside of the 24 high table top, and end at 634, just above
    // the floor box at 640.
    p.fillRect(QRectF(170, 494, 20, 140), QColor(90, 60, 34));
    p.fillRect(QRectF(370, 494, 20, 140), QColor(90, 60, 34));
    Fill(p, Art::Ellipse(230, 462, 40, 14), QColor(200, 190, 170));
    p.fillRect(QRectF(326, 420, 14, 50), QColor(236, 230, 210));
    Glow(p, {333, 410}, 160, QColor(255, 190, 90), 130);
    // The flame's lowest point is y 420, the top of the candle; moving one means moving the other
    // and the glow.
    Fill(p, Art::Blob({{333, 392}, {340, 412}, {333, 420}, {326, 412}}), QColor(255, 220, 120));
    Box(p, QRectF(0, 640, W, 128), QColor(70, 46, 30));
    Dim(p, {W, H}, 110);
}

// c is not the middle of the stone: the flat top lies 0.8 r above it and the point r below. To
// rest a jewel on something, set c.y() + r to the surface, as the scales do: 458 + 14 = 472, just
// past the pan's rim at 470.
void Jewel(QPainter& p, QPointF c, double r, QColor colour)
{
    Glow(p, c, r * 3, colour, 90);
    Fill(p, Art::Poly({c + QPointF(-r, -r * 0.3), c + QPointF(-r * 0.5, -r * 0.8), c + QPointF(r * 0.5, -r * 0.8),
                       c + QPointF(r, -r * 0.3), c + QPointF(0, r)}),
         colour);
    Fill(p, Art::Poly({c + QPointF(-r * 0.5, -r * 0.8), c + QPointF(r * 0.5, -r * 0.8), c + QPointF(0, -r * 0.3)}),
         colour.lighter(150));
}

void SaleLists(QPainter& p)
{
    QLinearGradient velvet(0, 0, 0, H);
    velvet.setColorAt(0, QColor(50, 14, 28));
    velvet.setColorAt(1, QColor(20, 6, 14));
    p.fillRect(QRectF(0, 0, W, H), velvet);
    for (double x = 0; x < W; x += 90)
        p.fillRect(QRectF(x, 0, 30, H), QColor(0, 0, 0, 50));
    Box(p, QRectF(0, 560, W, 208), QColor(76, 48, 30));
    // Scales on the counter.
    p.fillRect(QRectF(506, 380, 12, 180), QColor(190, 150, 60));
    p.setPen(QPen(QColor(190, 150, 60), 8));
    // The beam runs from 380 to 644, so its middle is 512, the centre of the 12 wide pillar. The
    // pans hang from its ends, each 10 wider per side than its strings.
    p.drawLine(QPointF(380, 390), QPointF(644, 390));
    for (double x : {380.0, 644.0}) {
        p.setPen(QPen(QColor(190, 150, 60), 2));
        p.drawLine(QPointF(x, 390), QPointF(x - 50, 470));
        p.drawLine(QPointF(x, 390), QPointF(x + 50, 470));
        Fill(p, Art::Blob({{x - 60, 470}, {x + 60, 470}, {x, 500}}), QColor(200, 160, 70));
    }
    Jewel(p, {360, 458}, 14, QColor(60, 200, 230));
    Jewel(p, {396, 460}, 11, QColor(230, 50, 80));
    Jewel(p, {660, 456}, 16, QColor(90, 220, 110));
    // A vase and coins on the counter.
    Fill(p, Art::Blob({{150, 560}, {130, 480}, {160, 420}, {150, 380}, {200, 380}, {190, 420}, {220, 480}, {200, 560}}),
         QColor(60, 110, 150));
    // The coins are stacked from the bottom up, each 6 to the right and 10 higher, so an upper
    // coin covers the back of the one below.
    for (int i = 0; i < 6; ++i)
        Fill(p, Art::Ellipse(820 + i * 6, 560 - i * 10, 40, 10), QColor(220, 180, 60));
    Dim(p, {W, H}, 150);
}

// Fakes depth with 14 bands that narrow and darken downward. For a width of 460 the first band is
// 460 wide and the last about 204, as t stops at 13/14.
void Pit(QPainter& p, QPointF top, double width, double depth, QColor light)
{
    for (int i = 0; i < 14; ++i) {
        const double t = i / 14.0;
        const double w = width * (1 - t * 0.6);
        // The extra 2 in height makes neighbouring bands overlap, so no background line shows
        // between them after scaling.
        const QRectF step(top.x() - w / 2, top.y() + depth * t, w, depth / 14 + 2);
        QColor c(70, 66, 76);
        p.fillRect(step, c.darker(100 + i * 30));
    }
    Glow(p, {top.x(), top.y() + depth}, width * 0.7, light, 110);
}

void AddFloor(QPainter& p)
{
    QLinearGradient rock(0, 0, 0, H);
    rock.setColorAt(0, QColor(34, 30, 36));
    rock.setColorAt(1, QColor(10, 10, 16));
    p.fillRect(QRectF(0, 0, W, H), rock);
    Stones(p, QRectF(0, 0, 240, H), QColor(52, 48, 56), 120, 80, 31);
    Stones(p, QRectF(784, 0, 240, H), QColor(52, 48, 56), 120, 80, 37);
    Pit(p, {512, 300}, 460, 420, QColor(90, 140, 255));
    // This ledge spans the gap between the side walls and comes after the pit, covering the top 30
    // of its first band.
    Fill(p, Art::Poly({{240, 300}, {784, 300}, {740, 330}, {284, 330}}), QColor(80, 74, 84));
    Dim(p, {W, H}, 100);
}

// The outline has two points per tooth, alternating between r and 0.8 r, at steps of pi / teeth;
// 12 teeth give 24 points and exactly one turn. The first point opens the path and the others
// extend it.
void Gear(QPainter& p, QPointF c, double r, int teeth, QColor colour)
{
    QPainterPath g;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = i * M_PI / teeth, rr = (i % 2) ? r * 0.8 : r;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? g.lineTo(q) : g.moveTo(q);
    }
    g.closeSubpath();
    p.setPen(QPen(QColor(20, 16, 16), 4));
    p.setBrush(colour);
    p.drawPath(g);
    p.setBrush(colour.darker(160));
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

void RefinerArrival(QPainter& p)
{
    QLinearGradient cave(0, 0, 0, H);
    cave.setColorAt(0, QColor(26, 20, 24));
    cave.setColorAt(1, QColor(40, 24, 16));
    p.fillRect(QRectF(0, 0, W, H), cave);
    Stones(p, QRectF(0, 0, W, 300), QColor(56, 44, 44), 150, 90, 41);
    Glow(p, {512, 420}, 460, QColor(255, 120, 40), 90);
    // The refiner: a great furnace with a hopper of ore, a chimney and pipes.
    const QColor brass(170, 130, 60);
    QLinearGradient steel(0, 250, 0, 670);
    steel.setColorAt(0, QColor(120, 130, 150));
    steel.setColorAt(1, QColor(50, 56, 70));
    p.fillRect(QRectF(600, 40, 70, 210), QColor(60, 64, 76));
    p.fillRect(QRectF(590, 30, 90, 24), brass);
    p.setPen(QPen(QColor(20, 16, 16), 5));
    p.setBrush(steel);
    // The body's top edge at 250 is where the chimney ends and the hopper narrows to, so these
    // three share that number.
    p.drawRect(QRectF(300, 250, 424, 420));
    Fill(p, Art::Poly({{320, 130}, {560, 130}, {500, 250}, {380, 250}}), brass);
    // The ore and the chimney sparks draw from the same Dice. Changing the number of lumps, or the
    // draws for each, also moves the sparks.
    Dice d(51);
    for (int i = 0; i < 18; ++i) {
        const QPointF c(d.Next(345, 535), d.Next(112, 134));
        Fill(p, Art::Ellipse(c.x(), c.y(), d.Next(12, 20), d.Next(9, 13)), QColor(96, 100, 112).darker(int(d.Next(90, 140))));
    }
    Fill(p, Art::Ellipse(420, 116, 5, 5), QColor(120, 240, 255));
    Fill(p, Art::Ellipse(480, 122, 4, 4), QColor(255, 90, 120));
    for (double y : {300.0, 620.0}) {
        p.fillRect(QRectF(300, y, 424, 16), brass);
        for (double x = 316; x < 720; x += 34)
            Fill(p, Art::Ellipse(x, y + 8, 4, 4), brass.lighter(140));
    }
    QRadialGradient fire(QPointF(450, 470), 120);
    fire.setColorAt(0, QColor(255, 236, 150));
    fire.setColorAt(0.5, QColor(255, 120, 30));
    fire.setColorAt(1, QColor(140, 30, 10));
    p.setPen(QPen(QColor(20, 16, 16), 6));
    p.setBrush(fire);
    p.drawRoundedRect(QRectF(360, 380, 180, 170), 20, 20);
    p.setPen(QPen(QColor(30, 24, 24), 8));
    // The bars stand 45 apart around x 450, the centre of the fire, and stop just inside the
    // door's outline.
    for (double x : {405.0, 450.0, 495.0})
        p.drawLine(QPointF(x, 384), QPointF(x, 546));
    Fill(p, Art::Ellipse(630, 400, 50, 50), QColor(220, 214, 196));
    p.setPen(QPen(QColor(200, 30, 30), 6));
    p.drawLine(QPointF(630, 400), QPointF(660, 374));
    Gear(p, {640, 530}, 56, 12, brass);
    Gear(p, {700, 470}, 32, 9, brass.darker(120));
    p.setPen(QPen(brass, 30, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(724, 420), QPointF(900, 420));
    // With flat caps, a pipe of width 30 has to start 15 above the centre line of the one it
    // joins, 405 against 420, to fill the outer corner. The left pair does the same with 505 and
    // 520.
    p.drawLine(QPointF(900, 405), QPointF(900, 768));
    p.drawLine(QPointF(300, 520), QPointF(120, 520));
    p.drawLine(QPointF(120, 505), QPointF(120, 768));
    // Sparks rising from the chimney.
    for (int i = 0; i < 30; ++i)
        Fill(p, Art::Ellipse(635 + d.Next(-40, 40) * (1 + i / 15.0), 24 - d.Next(0, 24), 2.5, 2.5), QColor(255, 200, 90));
    QLinearGradient floor(0, 670, 0, H);
    floor.setColorAt(0, QColor(70, 40, 24));
    floor.setColorAt(1, QColor(24, 16, 14));
    // Painted after the pipes, which run on to 768, so that they seem to sink into the floor at
    // 670.
    p.fillRect(QRectF(0, 670, W, 98), floor);
    Dim(p, {W, H}, 110);
}

// Taking the drawing function as a template argument gives each scene its own plain function with
// the signature Scene::draw expects. Width and height scale separately, so a canvas that is not
// 4:3 stretches the picture; at 1024 x 768 the scale is 1. The restore also drops any pen and
// brush left by Draw.
template <void (*Draw)(QPainter&)>
void InBox(QPainter& p, QSizeF size)
{
    p.save();
    p.scale(size.width() / W, size.height() / H);
    Draw(p);
    p.restore();
}

} // namespace

// A new scene needs a function that takes only the painter, draws in the W x H box and ends with
// Dim, plus an entry here that wraps it in InBox.
std::vector<Scene> Scenes()
{
    return {
        {159, "街メニュー", InBox<TownMenu>},
        {160, "食料・道具類購入", InBox<FoodShop>},
        {161, "武器・防具類購入", InBox<WeaponShop>},
        {162, "休憩施設利用", InBox<RestHouse>},
        {163, "売却リスト", InBox<SaleLists>},
        {232, "迷路階層追加", InBox<AddFloor>},
        {173, "精製機到着", InBox<RefinerArrival>},
    };
}
