// Monster pictures of the animal kinds: birds, slime, seals, the big fish, cats,
// snakes, bats, the jaw beasts and the dragon.
#include "tools/picgen/Art.h"
#include "tools/picgen/Picture.h"

#include <cmath>

using namespace Art;

namespace {

// Paints animal figures as stacks of filled paths in a 100 x 100 box and lists them as sprites.
// Each painter works from back to front, with wings, tails or limbs going down early so that the
// body covers their roots, and faces and small details coming late. Several painters take a colour
// and a variant, which lets one figure serve more than one sprite. BeastMonsters ties the painters
// to their numbers, sizes and names, and the painters share no state beyond the two colours below.
const QColor Beak(246, 176, 40);
const QColor RedEye(230, 40, 30);

// The horned variant keeps the same body and adds a ringed horn, slanted brows and red eyes. The
// horn is painted after the head, so its base overlaps the crown instead of vanishing behind it.
void Bird(QPainter& p, QColor body, bool horned)
{
    // Wings raised in a flap, seen from the front.
    Shape(p, Blob({{40, 52}, {18, 40}, {4, 16}, {14, 20}, {20, 12}, {28, 22}, {34, 16}, {44, 40}}), body.darker(115));
    Shape(p, Blob({{60, 52}, {82, 40}, {96, 16}, {86, 20}, {80, 12}, {72, 22}, {66, 16}, {56, 40}}), body.darker(115));
    Shape(p, Poly({{42, 78}, {50, 94}, {58, 78}}), body.darker(130));
    Shape(p, Ellipse(50, 62, 20, 22), body);
    Shape(p, Ellipse(50, 68, 11, 13), body.lighter(160), 1.6);
    // The legs start at y 82, just inside the body ellipse that ends at 62 + 22 = 84, so no gap
    // shows at the joint.
    Limb(p, Poly({{44, 82}, {42, 96}}), Beak, 3);
    Limb(p, Poly({{56, 82}, {58, 96}}), Beak, 3);
    Shape(p, Ellipse(50, 38, 15, 14), body);
    if (horned) {
        Shape(p, Blob({{44, 28}, {48, 12}, {52, 2}, {56, 12}, {56, 28}}), QColor(240, 230, 200));
        Stroke(p, Curve({{47, 20}, {53, 18}}), Ink, 1.2);
        Stroke(p, Curve({{48, 12}, {54, 11}}), Ink, 1.2);
        Stroke(p, Poly({{38, 31}, {47, 36}}), Ink, 2.4);
        Stroke(p, Poly({{62, 31}, {53, 36}}), Ink, 2.4);
    }
    // The two look values have opposite x signs, which turns both pupils toward the beak; the same
    // pattern serves the other front-facing figures.
    Eye(p, {43, 38}, 4.6, {0.3, 0.3}, horned ? RedEye : Ink);
    Eye(p, {57, 38}, 4.6, {-0.3, 0.3}, horned ? RedEye : Ink);
    Shape(p, Poly({{45, 44}, {55, 44}, {50, 54}}), Beak, 1.8);
}

void Slime(QPainter& p)
{
    const QColor green(90, 200, 90);
    Shape(p, Blob({{50, 14}, {60, 34}, {80, 56}, {92, 86}, {70, 96}, {30, 96}, {8, 86}, {20, 56}, {40, 34}}), green);
    // Flat leaves out the outline, so this patch reads as a sheen on the body and not as a
    // separate part.
    Flat(p, Blob({{30, 46}, {38, 38}, {42, 44}, {34, 56}}), green.lighter(150));
    Glint(p, {44, 30}, 3);
    Eye(p, {40, 64}, 7, {0.2, 0.2});
    Eye(p, {60, 64}, 7, {-0.2, 0.2});
    Stroke(p, Curve({{40, 80}, {50, 86}, {60, 80}}), Ink, 2.4);
    Shape(p, Blob({{86, 80}, {90, 88}, {86, 92}, {82, 88}}), QColor(200, 230, 60), 1.4);
}

// Both variants share the body, flippers and belly; pig chooses between ears with a snout and
// plates with whiskers. The eyes and mouth come after that choice, because the lowest plate
// reaches eye height and would cover them.
void Seal(QPainter& p, QColor body, bool pig)
{
    // Sitting up on its tail, flippers out.
    Shape(p, Blob({{30, 96}, {14, 90}, {10, 96}}), body.darker(120));
    Shape(p, Blob({{70, 96}, {90, 86}, {94, 96}}), body.darker(120));
    Shape(p, Blob({{50, 18}, {74, 30}, {82, 62}, {80, 92}, {50, 98}, {20, 92}, {18, 62}, {26, 30}}), body);
    Shape(p, Blob({{24, 60}, {8, 74}, {12, 80}, {28, 72}}), body.darker(115));
    Shape(p, Blob({{76, 60}, {92, 74}, {88, 80}, {72, 72}}), body.darker(115));
    Shape(p, Ellipse(50, 74, 18, 18), body.lighter(135), 1.6);
    if (pig) {
        // Floppy pig's ears folded forward.
        Shape(p, Blob({{28, 28}, {24, 16}, {32, 14}, {42, 22}, {36, 32}}), body.darker(112), 2);
        Shape(p, Blob({{72, 28}, {76, 16}, {68, 14}, {58, 22}, {64, 32}}), body.darker(112), 2);
        Shape(p, Ellipse(50, 46, 11, 8), QColor(250, 160, 180));
        Flat(p, Ellipse(46, 46, 2.2, 3.4), Ink);
        Flat(p, Ellipse(54, 46, 2.2, 3.4), Ink);
    } else {
        // Hard plates over the head and back.
        for (int i = 0; i < 3; ++i) {
            // Each plate sits lower and wider than the one before: the half-width w goes 18, 24,
            // 30 while y goes 22, 31, 40. Painting from the top down lets each lower plate lie
            // over the one above.
            const double y = 22 + i * 9.0, w = 18 + i * 6.0;
            Shape(p, Blob({{50 - w, y + 6}, {50, y - 2}, {50 + w, y + 6}, {50, y + 4}}), QColor(120, 124, 140), 1.8);
        }
        Shape(p, Ellipse(50, 48, 9, 6), body.darker(150), 1.8);
        // s mirrors the whiskers about x = 50: they run from 42 to 28 on the left and from 58 to
        // 72 on the right. Their inner ends are 2 apart and their outer ends 4, so they fan out.
        for (int s : {-1, 1})
            for (int i = 0; i < 3; ++i)
                Stroke(p, Poly({{50.0 + s * 8, 49.0 + i * 2}, {50.0 + s * 22, 46.0 + i * 4}}), Ink, 1);
    }
    Eye(p, {40, 38}, 5, {0.2, 0.4});
    Eye(p, {60, 38}, 5, {-0.2, 0.4});
    Stroke(p, Curve({{44, 58}, {50, 61}, {56, 58}}), Ink, 2);
}

void BigFish(QPainter& p)
{
    const QColor scale(60, 140, 170);
    // The tail and back fin go down before the body, which then hides their inner edges; the belly
    // fin at the end is painted over the body instead.
    Shape(p, Poly({{78, 50}, {98, 22}, {94, 50}, {98, 80}}), scale.darker(120));
    Shape(p, Blob({{46, 14}, {58, 8}, {66, 20}}), scale.darker(125));
    Shape(p, Blob({{4, 48}, {20, 22}, {50, 16}, {76, 30}, {84, 50}, {76, 70}, {50, 84}, {20, 78}}), scale);
    Flat(p, Blob({{14, 62}, {40, 72}, {70, 64}, {50, 80}, {22, 76}}), scale.lighter(150));
    // Three arcs start at x 44, 54 and 64, each bowing 4 units toward the head.
    for (int i = 0; i < 3; ++i)
        Stroke(p, Curve({{44.0 + i * 10, 32}, {40.0 + i * 10, 50}, {44.0 + i * 10, 66}}), scale.darker(140), 1.6);
    // A huge mouth full of teeth.
    Shape(p, Blob({{4, 48}, {18, 42}, {30, 52}, {18, 62}}), QColor(150, 30, 40), 2);
    // This row runs left to right with a positive length, so the teeth hang from the upper lip.
    Teeth(p, {6, 46}, {26, 48}, 4, 5);
    // The ends are given right to left here, which flips the normal: the step is (-4.5, -1) and
    // the teeth point about (1.1, -4.9), upward from the lower lip.
    Teeth(p, {24, 58}, {6, 54}, 4, 5);
    // Only one eye is painted, as the fish is seen from the side; the look of -0.5 shifts its
    // pupil 8 * 0.35 * 0.5 = 1.4 toward the mouth.
    Eye(p, {32, 34}, 8, {-0.5, 0}, Ink);
    Shape(p, Blob({{46, 74}, {56, 92}, {62, 76}}), scale.darker(125));
}

void Cat(QPainter& p, QColor fur, int kind)
{
    // kind 0 plain striped cat, 1 gold, 2 burning.
    if (kind == 2) {
        const QColor flame(255, 140, 30);
        Shape(p, Blob({{50, 2}, {58, 14}, {70, 6}, {70, 22}, {84, 18}, {80, 40}, {20, 40}, {16, 18}, {30, 22},
                       {30, 6}, {42, 14}}),
              flame);
        Shape(p, Blob({{50, 14}, {58, 24}, {66, 20}, {66, 36}, {34, 36}, {34, 20}, {42, 24}}), QColor(255, 220, 80), 0);
    }
    // The burning tail is a closed shape to be filled, while the others are an open centre line
    // that Limb thickens. The two branches below must keep matching this choice: filling the open
    // curve would not give a tube.
    const QPainterPath tail = kind == 2 ? Blob({{70, 90}, {92, 76}, {86, 56}, {98, 40}, {96, 64}, {90, 90}})
                                        : Curve({{70, 90}, {90, 84}, {92, 64}, {84, 56}});
    if (kind == 2)
        Shape(p, tail, QColor(255, 120, 20));
    else
        Limb(p, tail, fur, 7);
    Shape(p, Blob({{50, 44}, {68, 52}, {76, 80}, {70, 96}, {30, 96}, {24, 80}, {32, 52}}), fur);
    Shape(p, Blob({{40, 96}, {38, 84}, {44, 80}, {48, 96}}), fur.lighter(130), 1.6);
    Shape(p, Blob({{60, 96}, {62, 84}, {56, 80}, {52, 96}}), fur.lighter(130), 1.6);
    Shape(p, Poly({{26, 40}, {24, 10}, {44, 26}}), fur);
    Shape(p, Poly({{74, 40}, {76, 10}, {56, 26}}), fur);
    // The pink inner ears are painted before the head, which then covers their lower edges
    // together with those of the ears.
    Flat(p, Poly({{28, 34}, {27, 17}, {39, 27}}), QColor(240, 150, 160));
    Flat(p, Poly({{72, 34}, {73, 17}, {61, 27}}), QColor(240, 150, 160));
    Shape(p, Ellipse(50, 40, 25, 20), fur);
    // The stripes lie on the forehead, so they have to follow the head ellipse, which spans y 20
    // to 60.
    if (kind == 0)
        for (double x : {44.0, 50.0, 56.0})
            Stroke(p, Poly({{x, 21}, {x, 29}}), fur.darker(170), 2.4);
    if (kind == 1) {
        Glint(p, {36, 30}, 3);
        // The collar starts at y 58, above the chin at 60, and is painted after the head so that
        // it overlaps the chin; the pendant follows and hangs over the collar.
        Shape(p, Poly({{40, 58}, {60, 58}, {56, 62}, {44, 62}}), QColor(200, 30, 40), 1.4);
        Shape(p, Ellipse(50, 65, 4, 4), QColor(120, 220, 255), 1.4);
    }
    // Kind 2 takes the red eyes, and kinds 0 and 1 have greens of their own.
    const QColor iris = kind == 1 ? QColor(40, 140, 60) : kind == 2 ? RedEye : QColor(60, 150, 60);
    Eye(p, {40, 38}, 6, {0.3, 0.2}, iris);
    Eye(p, {60, 38}, 6, {-0.3, 0.2}, iris);
    Flat(p, Poly({{47, 46}, {53, 46}, {50, 50}}), QColor(230, 110, 130));
    Stroke(p, Curve({{44, 52}, {50, 50}, {56, 52}}), Ink, 1.6);
    for (int s : {-1, 1})
        for (int i = 0; i < 2; ++i)
            Stroke(p, Poly({{50.0 + s * 12, 48.0 + i * 4}, {50.0 + s * 30, 45.0 + i * 7}}), Ink, 1.1);
}

// banded changes the belly colour and adds dark bands to the neck and the upper coil. The order is
// coils, neck, bands, head, so the head hides the neck's upper end and the neck's foot rests on
// the coil.
void Snake(QPainter& p, QColor skin, bool banded)
{
    const QColor belly = banded ? QColor(250, 220, 120) : QColor(230, 220, 130);
    // Coils on the floor, then the neck rearing up.
    Shape(p, Ellipse(50, 86, 40, 11), skin.darker(115));
    Shape(p, Ellipse(50, 76, 32, 10), skin);
    // The centre line is kept in a variable because the bands are placed along it as well;
    // reshaping the neck moves them with it.
    const QPainterPath neck = Curve({{64, 74}, {74, 58}, {60, 44}, {44, 34}, {48, 20}});
    Limb(p, neck, skin, 14);
    Stroke(p, Curve({{66, 70}, {70, 58}, {58, 46}, {46, 38}}), belly, 5);
    if (banded)
        for (double t : {0.25, 0.5, 0.75}) {
            // t counts from the start of the path at the coil, so 0.25 is the lowest band and 0.75
            // the one nearest the head.
            const QPointF c = neck.pointAtPercent(t);
            Flat(p, Ellipse(c.x(), c.y(), 6.5, 3), Ink);
        }
    // These bands are 6 high each way, which keeps them inside the coil even at x 28 and 72, where
    // it is about 7 high each way.
    if (banded)
        for (double x : {28.0, 50.0, 72.0})
            Flat(p, Ellipse(x, 76, 3, 6), Ink);
    Shape(p, Blob({{34, 20}, {48, 8}, {64, 14}, {62, 28}, {46, 30}}), skin);
    Eye(p, {46, 16}, 3.6, {0.4, 0}, QColor(220, 180, 30));
    Eye(p, {57, 17}, 3.6, {-0.2, 0}, QColor(220, 180, 30));
    Stroke(p, Poly({{40, 28}, {32, 36}, {28, 34}}), QColor(220, 30, 40), 1.8);
    // The second prong starts at (32, 36), the corner of the line above, so that the tongue looks
    // forked.
    Stroke(p, Poly({{32, 36}, {30, 40}}), QColor(220, 30, 40), 1.8);
}

void Bat(QPainter& p, QColor skin, bool spiked)
{
    // One outline serves both wings: s is -1 or 1 and x(v) measures outward from the middle, so v
    // = 48 lands on 2 or 98.
    auto wing = [&](double s) {
        auto x = [&](double v) { return 50 + s * v; };
        return Poly({{x(6), 40}, {x(24), 24}, {x(40), 18}, {x(48), 30}, {x(46), 60}, {x(38), 52}, {x(32), 62},
                     {x(24), 54}, {x(16), 62}, {x(10), 52}});
    };
    Shape(p, wing(-1), skin.darker(110));
    Shape(p, wing(1), skin.darker(110));
    // The bones fan out from (50 + 8s, 36) to the trailing side of the wing, ending at y 54, 55.6
    // and 57.2 for v = 24, 32 and 40.
    for (double s : {-1.0, 1.0})
        for (double v : {24.0, 32.0, 40.0})
            Stroke(p, Poly({{50 + s * 8, 36}, {50 + s * v, 24 + (v - 24) * 0.2 + 30}}), skin.darker(160), 1.3);
    if (spiked)
        for (double s : {-1.0, 1.0})
            for (double v : {20.0, 30.0, 40.0}) {
                // The bases rise slightly outward, from y 22 at v = 20 to y 20 at v = 40. For v =
                // 30 on the right the base is (80, 21) and the tip (82, 10), so the spike leans
                // away from the body.
                const QPointF base(50 + s * v, 22 - (v - 20) * 0.1);
                Shape(p, Poly({base + QPointF(-3, 2), base + QPointF(s * 2, -11), base + QPointF(3, 2)}),
                      QColor(220, 220, 200), 1.3);
            }
    // The body follows the wings and spikes because the wing roots, 6 and 10 units from the
    // middle, lie inside this ellipse and are hidden by it.
    Shape(p, Ellipse(50, 48, 12, 16), skin);
    Shape(p, Poly({{40, 36}, {38, 20}, {46, 32}}), skin);
    Shape(p, Poly({{60, 36}, {62, 20}, {54, 32}}), skin);
    Eye(p, {45, 42}, 3.8, {0.2, 0.3}, RedEye);
    Eye(p, {55, 42}, 3.8, {-0.2, 0.3}, RedEye);
    Stroke(p, Curve({{44, 52}, {50, 55}, {56, 52}}), Ink, 1.6);
    Shape(p, Poly({{45, 53}, {47.5, 53.5}, {46, 58}}), Qt::white, 0.8);
    Shape(p, Poly({{55, 53}, {52.5, 53.5}, {54, 58}}), Qt::white, 0.8);
    Limb(p, Poly({{46, 63}, {44, 70}}), skin.darker(120), 2);
    Limb(p, Poly({{54, 63}, {56, 70}}), skin.darker(120), 2);
}

// rocky adds cracks, two crags and orange eyes, and swaps the drop of spit for a stone. The jaw
// goes over the lower part of the head, and the mouth and teeth go over the jaw.
void JawBeast(QPainter& p, QColor hide, bool rocky)
{
    // A head on stubby legs whose lower jaw juts far out, spitting.
    Limb(p, Poly({{34, 84}, {30, 96}}), hide.darker(120), 9);
    Limb(p, Poly({{66, 84}, {70, 96}}), hide.darker(120), 9);
    Shape(p, Blob({{50, 16}, {76, 24}, {86, 48}, {78, 66}, {22, 66}, {14, 48}, {24, 24}}), hide);
    const QPainterPath jaw = Blob({{14, 58}, {50, 60}, {90, 54}, {96, 64}, {84, 90}, {50, 94}, {16, 88}, {8, 70}});
    Shape(p, jaw, hide.darker(112));
    Flat(p, Blob({{22, 64}, {50, 66}, {84, 62}, {76, 72}, {50, 76}, {26, 72}}), QColor(130, 30, 40));
    // The negative length turns this left-to-right row upward, making the lower teeth; the next
    // row keeps a positive length and hangs down from above.
    Teeth(p, {22, 66}, {84, 62}, 7, -7);
    Teeth(p, {26, 62}, {78, 60}, 5, 5);
    if (rocky) {
        // The first entry spells out std::pair because braces alone would give the loop no type to
        // deduce. Each crack bends at its midpoint moved by (3, -1): from (30, 24) to (38, 38) it
        // passes through (37, 30).
        for (auto [a, b] : {std::pair{QPointF(30, 24), QPointF(38, 38)}, {QPointF(64, 22), QPointF(58, 34)},
                            {QPointF(30, 84), QPointF(40, 80)}, {QPointF(70, 80), QPointF(62, 88)}})
            Stroke(p, Poly({a, (a + b) / 2 + QPointF(3, -1), b}), Ink, 1.6);
        Shape(p, Poly({{40, 18}, {46, 8}, {52, 17}}), hide.lighter(115), 1.6);
        Shape(p, Poly({{54, 18}, {62, 10}, {64, 21}}), hide.lighter(115), 1.6);
    }
    Eye(p, {38, 38}, 6.5, {0.3, 0.2}, rocky ? QColor(240, 140, 30) : Ink);
    Eye(p, {62, 38}, 6.5, {-0.3, 0.2}, rocky ? QColor(240, 140, 30) : Ink);
    // The brows drop toward the middle, from y 28 to 32, which gives the scowl; they are painted
    // last so that they lie over the tops of the eyes.
    Stroke(p, Poly({{30, 28}, {44, 32}}), Ink, 2.6);
    Stroke(p, Poly({{70, 28}, {56, 32}}), Ink, 2.6);
    // The spit (or the stone it spits).
    if (rocky)
        Shape(p, Blob({{88, 20}, {96, 16}, {99, 26}, {92, 30}}), QColor(140, 130, 120), 1.6);
    else
        Shape(p, Blob({{90, 30}, {96, 22}, {98, 32}, {94, 38}}), QColor(200, 240, 255), 1.6);
}

void Dragon(QPainter& p)
{
    const QColor scale(200, 50, 40), belly(250, 200, 100), wing(150, 40, 60);
    Shape(p, Blob({{40, 40}, {14, 10}, {4, 30}, {12, 34}, {8, 46}, {20, 44}, {22, 58}, {36, 56}}), wing);
    Shape(p, Blob({{60, 40}, {86, 10}, {96, 30}, {88, 34}, {92, 46}, {80, 44}, {78, 58}, {64, 56}}), wing);
    // The tail starts at (62, 88), inside the body painted next, so only the part that sweeps out
    // to the right is seen.
    Limb(p, Curve({{62, 88}, {84, 92}, {94, 78}, {98, 66}}), scale, 8);
    Shape(p, Poly({{94, 70}, {99, 60}, {92, 62}}), QColor(240, 220, 180), 1.4);
    Shape(p, Blob({{50, 40}, {66, 50}, {70, 78}, {64, 96}, {36, 96}, {30, 78}, {34, 50}}), scale);
    Shape(p, Blob({{50, 52}, {60, 62}, {60, 88}, {50, 94}, {40, 88}, {40, 62}}), belly, 1.6);
    for (double y : {64.0, 72.0, 80.0})
        Stroke(p, Poly({{42, y}, {58, y}}), belly.darker(140), 1.2);
    // The arms come after the body and belly, and so lie across the chest rather than behind it.
    Limb(p, Curve({{36, 60}, {26, 66}, {28, 74}}), scale, 7);
    Limb(p, Curve({{64, 60}, {74, 66}, {72, 74}}), scale, 7);
    // Head with horns, roaring.
    Shape(p, Poly({{38, 22}, {30, 4}, {44, 18}}), QColor(240, 230, 200), 1.6);
    Shape(p, Poly({{62, 22}, {70, 4}, {56, 18}}), QColor(240, 230, 200), 1.6);
    Shape(p, Blob({{50, 12}, {66, 18}, {68, 34}, {60, 48}, {40, 48}, {32, 34}, {34, 18}}), scale);
    Flat(p, Blob({{40, 38}, {50, 36}, {60, 38}, {56, 48}, {44, 48}}), QColor(110, 20, 30));
    Teeth(p, {41, 38}, {59, 38}, 4, -4);
    Eye(p, {42, 26}, 4.5, {0.2, 0.2}, QColor(250, 200, 0));
    Eye(p, {58, 26}, 4.5, {-0.2, 0.2}, QColor(250, 200, 0));
    Stroke(p, Poly({{36, 20}, {46, 24}}), Ink, 2.4);
    Stroke(p, Poly({{64, 20}, {54, 24}}), Ink, 2.4);
    // The fire goes over the open mouth and the chest. Its bright core is drawn without an
    // outline, so it blends into the orange around it.
    Shape(p, Blob({{44, 50}, {50, 46}, {56, 50}, {58, 58}, {50, 64}, {42, 58}}), QColor(255, 170, 40), 1.6);
    Shape(p, Blob({{47, 52}, {50, 50}, {53, 52}, {53, 57}, {47, 57}}), QColor(255, 240, 140), 0);
}

} // namespace

// Painters that take only the QPainter go into the table directly; the others are wrapped in a
// lambda that fixes the colour and variant. A new variant of an existing figure therefore needs
// only another row here.
std::vector<Sprite> BeastMonsters()
{
    const QSize s(150, 150);
    return {
        {182, 183, s, "アゴーン", [](QPainter& p) { JawBeast(p, QColor(120, 170, 70), false); }},
        {184, 185, s, "バード", [](QPainter& p) { Bird(p, QColor(70, 150, 230), false); }},
        {186, 187, s, "スライム", Slime},
        {194, 195, s, "ブタアザラシ", [](QPainter& p) { Seal(p, QColor(240, 170, 180), true); }},
        {196, 197, s, "でかうお", BigFish},
        {200, 201, s, "キャット", [](QPainter& p) { Cat(p, QColor(170, 150, 130), 0); }},
        {202, 203, s, "大ヘビ", [](QPainter& p) { Snake(p, QColor(80, 160, 60), false); }},
        {206, 207, s, "コウモリ", [](QPainter& p) { Bat(p, QColor(110, 90, 130), false); }},
        {210, 211, s, "金の猫", [](QPainter& p) { Cat(p, QColor(240, 196, 50), 1); }},
        {212, 213, s, "炎の猫", [](QPainter& p) { Cat(p, QColor(230, 90, 40), 2); }},
        {216, 217, s, "カタアザラシ", [](QPainter& p) { Seal(p, QColor(130, 150, 170), false); }},
        {218, 219, s, "つのバード", [](QPainter& p) { Bird(p, QColor(150, 80, 190), true); }},
        {220, 221, s, "岩アゴーン", [](QPainter& p) { JawBeast(p, QColor(150, 140, 130), true); }},
        {222, 223, s, "トゲコウモリ", [](QPainter& p) { Bat(p, QColor(70, 60, 90), true); }},
        {230, 231, s, "赤ヘビ", [](QPainter& p) { Snake(p, QColor(210, 50, 40), true); }},
        {243, 244, s, "暴れ竜", Dragon},
    };
}
