// Monster pictures of the figures: the three Taros, the ghost, the oni, the
// dog-man, the statue, the faceless strongman and the bone folk.
#include "tools/picgen/Art.h"
#include "tools/picgen/Picture.h"

using namespace Art;

namespace {

const QColor Bone(238, 232, 212);
const QColor Steel(190, 200, 212);

enum class Taro { Muhyo, Snot, Shibu };

// Draws one of the three round figures: limbs and body first, then the face chosen by kind. Like
// the other functions here it works in coordinates from 0 to 100 and does not scale p, so the
// caller must have set that up. Later calls paint over earlier ones, so the order of the calls is
// part of the picture.
void TaroFigure(QPainter& p, Taro kind)
{
    const QColor body = kind == Taro::Muhyo ? QColor(250, 210, 90)
                        : kind == Taro::Snot ? QColor(170, 210, 240)
                                             : QColor(236, 120, 40);
    Limb(p, Poly({{38, 82}, {34, 96}}), body.darker(120), 7);
    Limb(p, Poly({{62, 82}, {66, 96}}), body.darker(120), 7);
    // Muhyo throws his arms up to y 28; the other two let them hang to y 80. All arms start at x
    // 24 and 76, inside the round body drawn next, which hides the joints.
    if (kind == Taro::Muhyo) {
        Limb(p, Curve({{24, 56}, {12, 42}, {10, 28}}), body, 6);
        Limb(p, Curve({{76, 56}, {88, 42}, {90, 28}}), body, 6);
    } else {
        Limb(p, Curve({{24, 60}, {14, 70}, {16, 80}}), body, 6);
        Limb(p, Curve({{76, 60}, {86, 70}, {84, 80}}), body, 6);
    }
    Shape(p, Ellipse(50, 56, 30, 30), body);
    switch (kind) {
    case Taro::Muhyo:
        Limb(p, Curve({{50, 27}, {48, 14}, {58, 8}}), Ink, 1);
        Eye(p, {40, 48}, 6, {0.5, -0.3});
        Eye(p, {60, 48}, 6, {-0.5, 0.4});
        Shape(p, Blob({{32, 60}, {50, 64}, {68, 60}, {62, 76}, {50, 80}, {38, 76}}), QColor(180, 40, 50), 2);
        Flat(p, Ellipse(50, 73, 7, 4), QColor(250, 120, 130));
        Flat(p, Ellipse(28, 60, 5, 3), QColor(250, 150, 120));
        Flat(p, Ellipse(72, 60, 5, 3), QColor(250, 150, 120));
        break;
    case Taro::Snot:
        Stroke(p, Curve({{34, 46}, {40, 50}, {46, 46}}), Ink, 2.2);
        Stroke(p, Curve({{54, 46}, {60, 50}, {66, 46}}), Ink, 2.2);
        Shape(p, Ellipse(50, 56, 6, 5), body.darker(115), 1.8);
        // Starts at y 60, over the lower rim of the nose (which ends at 61), and runs to 90, past
        // the body's bottom edge at 86. The mouth stays left of it, at x 38 to 44.
        Shape(p, Blob({{46, 60}, {54, 60}, {56, 74}, {58, 86}, {52, 90}, {47, 84}, {48, 72}}), QColor(120, 230, 120), 1.8);
        Glint(p, {51, 82}, 1.6);
        Stroke(p, Curve({{38, 70}, {44, 68}}), Ink, 2);
        break;
    case Taro::Shibu:
        // An astringent persimmon: calyx on top, a sour puckered face.
        for (int i = 0; i < 4; ++i) {
            // Spreads the four leaves about the centre: dx is -16.5, -5.5, 5.5 and 16.5. All start
            // at (50, 28), and the factor 1.5 pushes the tips further out, to x 25.25, 41.75,
            // 58.25 and 74.75.
            const double dx = (i - 1.5) * 11;
            Shape(p, Blob({{50, 28}, {50 + dx - 6, 20}, {50 + dx * 1.5, 16}, {50 + dx + 4, 24}}), QColor(70, 130, 50), 1.8);
        }
        Limb(p, Poly({{50, 24}, {50, 14}}), QColor(110, 80, 40), 3);
        Stroke(p, Poly({{33, 44}, {45, 48}}), Ink, 2.6);
        Stroke(p, Poly({{67, 44}, {55, 48}}), Ink, 2.6);
        Flat(p, Ellipse(40, 53, 2.8, 2.8), Ink);
        Flat(p, Ellipse(60, 53, 2.8, 2.8), Ink);
        Stroke(p, Curve({{42, 70}, {46, 66}, {50, 70}, {54, 66}, {58, 70}}), Ink, 2.4);
        for (double x : {30.0, 70.0})
            Stroke(p, Poly({{x - 4, 62}, {x + 4, 62}}), QColor(160, 60, 20), 1.6);
        break;
    }
}

void Ghost(QPainter& p)
{
    const QColor sheet(226, 226, 250);
    Shape(p, Blob({{50, 6}, {74, 14}, {82, 40}, {94, 56}, {84, 60}, {84, 82}, {76, 96}, {66, 86}, {56, 98},
                   {46, 86}, {36, 98}, {26, 86}, {16, 92}, {18, 60}, {6, 56}, {18, 40}, {26, 14}}),
          sheet);
    Flat(p, Blob({{30, 20}, {40, 12}, {44, 18}, {34, 30}}), Qt::white);
    Flat(p, Ellipse(38, 38, 7, 10), QColor(30, 20, 60));
    Flat(p, Ellipse(62, 38, 7, 10), QColor(30, 20, 60));
    Flat(p, Ellipse(38, 40, 2.6, 2.6), QColor(140, 230, 255));
    Flat(p, Ellipse(62, 40, 2.6, 2.6), QColor(140, 230, 255));
    Shape(p, Ellipse(50, 62, 8, 11), QColor(30, 20, 60), 0);
}

// In the drawing, skin and twoHanded are all that separate the red and the blue oni. The grip and
// the arms are chosen in two separate places and have to match: changing one means changing the
// other.
void Oni(QPainter& p, QColor skin, bool twoHanded)
{
    const QColor iron(70, 70, 84), tiger(240, 196, 40);
    // The iron club, studded.
    const QPointF grip = twoHanded ? QPointF(50, 62) : QPointF(82, 58);
    const QPointF head = twoHanded ? QPointF(90, 14) : QPointF(92, 6);
    Limb(p, Poly({grip, head}), iron, 9);
    for (double t : {0.45, 0.62, 0.8}) {
        // Walks from grip to head: with one hand, t 0.45 gives (86.5, 34.6). The two studs are set
        // 4 units left and right of that point.
        const QPointF c = grip + (head - grip) * t;
        Shape(p, Ellipse(c.x() - 4, c.y() + 1, 2.4, 2.4), Steel, 1.2);
        Shape(p, Ellipse(c.x() + 4, c.y() - 1, 2.4, 2.4), Steel, 1.2);
    }
    Limb(p, Poly({{40, 74}, {34, 96}}), skin, 11);
    Limb(p, Poly({{60, 74}, {66, 96}}), skin, 11);
    // The torso goes over the club and the leg tops. In the two-handed pose the grip at (50, 62)
    // lies behind it, so only the arms drawn later show where the hands meet.
    Shape(p, Blob({{26, 38}, {50, 32}, {74, 38}, {70, 58}, {64, 70}, {36, 70}, {30, 58}}), skin);
    Stroke(p, Curve({{40, 46}, {50, 50}, {60, 46}}), skin.darker(140), 1.6);
    Stroke(p, Poly({{50, 50}, {50, 64}}), skin.darker(140), 1.6);
    Shape(p, Poly({{32, 64}, {68, 64}, {72, 80}, {28, 80}}), tiger);
    for (double x : {36.0, 46.0, 56.0, 66.0})
        Flat(p, Poly({{x, 65}, {x + 3, 65}, {x + 1, 74}}), Ink);
    // Two-handed arms end at x 48 and 52, either side of the grip; otherwise one arm ends exactly
    // on the grip at (82, 58) and the other hangs free.
    if (twoHanded) {
        Limb(p, Curve({{28, 42}, {32, 58}, {48, 62}}), skin, 9);
        Limb(p, Curve({{72, 42}, {68, 58}, {52, 62}}), skin, 9);
    } else {
        Limb(p, Curve({{28, 42}, {18, 56}, {20, 70}}), skin, 9);
        Limb(p, Curve({{72, 42}, {82, 50}, {82, 58}}), skin, 9);
    }
    Shape(p, Ellipse(50, 22, 15, 15), skin);
    Shape(p, Blob({{36, 18}, {38, 6}, {50, 4}, {62, 6}, {64, 18}, {50, 12}}), QColor(40, 30, 30), 1.6);
    Shape(p, Poly({{38, 12}, {35, 1}, {44, 8}}), QColor(250, 240, 200), 1.6);
    Shape(p, Poly({{62, 12}, {65, 1}, {56, 8}}), QColor(250, 240, 200), 1.6);
    Eye(p, {44, 21}, 4, {0.2, 0.2}, QColor(240, 200, 0));
    Eye(p, {56, 21}, 4, {-0.2, 0.2}, QColor(240, 200, 0));
    Stroke(p, Poly({{38, 15}, {47, 18}}), Ink, 2.4);
    Stroke(p, Poly({{62, 15}, {53, 18}}), Ink, 2.4);
    Flat(p, Blob({{42, 28}, {50, 27}, {58, 28}, {56, 33}, {44, 33}}), QColor(120, 20, 30));
    Teeth(p, {44, 33}, {47, 33}, 1, -5, Qt::white);
    Teeth(p, {53, 33}, {56, 33}, 1, -5, Qt::white);
}

void DogMan(QPainter& p)
{
    const QColor fur(170, 110, 60), vest(60, 120, 80), trousers(80, 70, 100);
    Limb(p, Poly({{40, 70}, {36, 96}}), trousers, 10);
    Limb(p, Poly({{60, 70}, {64, 96}}), trousers, 10);
    Limb(p, Curve({{30, 42}, {20, 56}, {24, 70}}), fur, 8);
    Limb(p, Curve({{70, 42}, {80, 56}, {76, 70}}), fur, 8);
    // Three claws per hand, centred on the arm ends at x 24 and 76: those at 24 have their tips at
    // x 21.5, 24 and 26.5.
    for (double x : {24.0, 76.0})
        for (double d : {-2.5, 0.0, 2.5})
            Shape(p, Poly({{x + d - 1, 72}, {x + d + 1, 72}, {x + d, 77}}), Qt::white, 0.8);
    Shape(p, Blob({{30, 40}, {50, 34}, {70, 40}, {66, 74}, {34, 74}}), vest);
    Flat(p, Poly({{44, 36}, {56, 36}, {50, 56}}), fur.lighter(130));
    Shape(p, Ellipse(50, 22, 15, 14), fur);
    // The ears come after the head so that they hang over its sides.
    Shape(p, Blob({{36, 14}, {28, 16}, {24, 34}, {30, 36}, {36, 26}}), fur.darker(150));
    Shape(p, Blob({{64, 14}, {72, 16}, {76, 34}, {70, 36}, {64, 26}}), fur.darker(150));
    Shape(p, Ellipse(50, 30, 9, 7), fur.lighter(140), 1.6);
    Flat(p, Ellipse(50, 27, 4, 3), Ink);
    // The tongue reaches up to y 34 and the mouth line is drawn after it, so the line crosses its
    // root.
    Shape(p, Ellipse(50, 38, 3, 4), QColor(240, 100, 120), 1.2);
    Stroke(p, Curve({{44, 33}, {50, 35}, {56, 33}}), Ink, 1.4);
    Eye(p, {43, 18}, 3.6, {0, 0.3});
    Eye(p, {57, 18}, 3.6, {0, 0.3});
}

void Statue(QPainter& p)
{
    const QColor stone(176, 174, 166);
    // The plinth's top edge at y 86 is also the hem of the robe; move both together. The folds
    // stop at 85.
    Shape(p, Poly({{22, 86}, {78, 86}, {82, 98}, {18, 98}}), stone.darker(120));
    Shape(p, Blob({{38, 36}, {62, 36}, {68, 60}, {74, 86}, {26, 86}, {32, 60}}), stone);
    for (double x : {40.0, 50.0, 60.0})
        Stroke(p, Curve({{x, 58}, {x - 2, 72}, {x - 1, 85}}), stone.darker(130), 1.4);
    Limb(p, Curve({{38, 40}, {34, 52}, {48, 54}}), stone, 6);
    Limb(p, Curve({{62, 40}, {66, 52}, {52, 54}}), stone, 6);
    Shape(p, Ellipse(50, 24, 11, 13), stone);
    Shape(p, Blob({{38, 20}, {42, 8}, {50, 6}, {58, 8}, {62, 20}, {62, 34}, {58, 26}, {50, 14}, {42, 26}, {38, 34}}),
          stone.darker(112), 1.8);
    Shape(p, Ellipse(50, 6, 5, 4), stone.darker(112), 1.6);
    // Closed eyes with a red glint under the lids, and a crack.
    for (double x : {45.0, 55.0}) {
        Stroke(p, Curve({{x - 3, 24}, {x, 26}, {x + 3, 24}}), Ink, 1.6);
        Flat(p, Ellipse(x, 26.5, 1.2, 1), QColor(240, 30, 30));
    }
    Stroke(p, Curve({{46, 32}, {50, 33}, {54, 32}}), Ink, 1.2);
    Stroke(p, Poly({{62, 38}, {58, 46}, {62, 52}, {58, 60}}), Ink, 1.2);
}

void Macho(QPainter& p)
{
    const QColor skin(226, 170, 120), trunks(200, 40, 50);
    Limb(p, Poly({{40, 76}, {34, 96}}), skin, 11);
    Limb(p, Poly({{60, 76}, {66, 96}}), skin, 11);
    // Double-biceps pose.
    Limb(p, Poly({{28, 40}, {10, 40}, {12, 18}}), skin, 10);
    Limb(p, Poly({{72, 40}, {90, 40}, {88, 18}}), skin, 10);
    // The muscle bumps are centred 6 units above the line of the upper arms at y 40, so they stand
    // out on top.
    Shape(p, Ellipse(18, 34, 7, 6), skin.lighter(105), 1.6);
    Shape(p, Ellipse(82, 34, 7, 6), skin.lighter(105), 1.6);
    Shape(p, Ellipse(12, 15, 6, 6), skin, 2);
    Shape(p, Ellipse(88, 15, 6, 6), skin, 2);
    Shape(p, Blob({{24, 36}, {50, 32}, {76, 36}, {68, 56}, {62, 72}, {38, 72}, {32, 56}}), skin);
    Stroke(p, Curve({{36, 48}, {44, 52}, {50, 48}}), skin.darker(150), 1.6);
    Stroke(p, Curve({{50, 48}, {56, 52}, {64, 48}}), skin.darker(150), 1.6);
    for (double y : {58.0, 64.0}) {
        Stroke(p, Poly({{43, y}, {49, y}}), skin.darker(150), 1.4);
        Stroke(p, Poly({{51, y}, {57, y}}), skin.darker(150), 1.4);
    }
    Stroke(p, Poly({{50, 54}, {50, 70}}), skin.darker(150), 1.4);
    // The trunks cover the torso's lower edge and the leg tops; the notch at (50, 78) parts the
    // legs.
    Shape(p, Poly({{36, 70}, {64, 70}, {66, 82}, {52, 82}, {50, 78}, {48, 82}, {34, 82}}), trunks);
    // A smooth face with nothing on it.
    Shape(p, Ellipse(50, 20, 11, 14), skin);
    Flat(p, Ellipse(46, 14, 3, 4), skin.lighter(125));
}

// The table below passes {} and {true}, so this must stay an aggregate with armed as its first
// member.
struct Bones {
    bool armed = false;
};

void Skeleton(QPainter& p, Bones look)
{
    // A shaft with a knob on each end. Neighbouring bones share an end point, such as the knee at
    // (38, 80), and the second knob paints over the first.
    auto bone = [&](QPointF a, QPointF b) {
        Limb(p, Poly({a, b}), Bone, 4);
        Shape(p, Ellipse(a.x(), a.y(), 3, 3), Bone, 1.4);
        Shape(p, Ellipse(b.x(), b.y(), 3, 3), Bone, 1.4);
    };
    if (look.armed) {
        // Sword raised in the right hand.
        Limb(p, Poly({{78, 40}, {90, 4}}), Steel, 5);
        Limb(p, Poly({{72, 42}, {86, 46}}), QColor(200, 160, 60), 3);
    }
    bone({42, 66}, {38, 80});
    bone({38, 80}, {36, 95});
    bone({58, 66}, {62, 80});
    bone({62, 80}, {64, 95});
    Shape(p, Blob({{38, 62}, {50, 58}, {62, 62}, {58, 70}, {42, 70}}), Bone, 2);
    Limb(p, Poly({{50, 30}, {50, 60}}), Bone, 4);
    for (int i = 0; i < 4; ++i) {
        // The ribs sit at y 36, 41.5, 47 and 52.5 and narrow from 14 to 9.5 on each side. The wide
        // dark stroke under the narrow pale one leaves a rim of 1.3 on both edges; the step of 5.5
        // exceeds its 5.2, so no rib blots out the one above.
        const double y = 36 + i * 5.5, w = 14 - i * 1.5;
        Stroke(p, Curve({{50 - w, y + 3}, {50, y}, {50 + w, y + 3}}), Ink, 5.2);
        Stroke(p, Curve({{50 - w, y + 3}, {50, y}, {50 + w, y + 3}}), Bone, 2.6);
    }
    bone({36, 34}, {28, 48});
    bone({64, 34}, {72, 46});
    // Armed, one forearm turns up to meet the sword, and the shield is drawn after the other hand
    // so that it hides it. Unarmed, both forearms hang down.
    if (look.armed) {
        bone({72, 46}, {80, 40});
        bone({28, 48}, {22, 56});
        Shape(p, Ellipse(20, 58, 14, 16), QColor(130, 90, 50));
        Shape(p, Ellipse(20, 58, 5, 6), Steel, 1.6);
    } else {
        bone({28, 48}, {24, 62});
        bone({72, 46}, {76, 60});
    }
    Stroke(p, Poly({{36, 33}, {64, 33}}), Ink, 5.2);
    Stroke(p, Poly({{36, 33}, {64, 33}}), Bone, 2.6);
    Shape(p, Blob({{38, 16}, {50, 6}, {62, 16}, {60, 28}, {54, 30}, {46, 30}, {40, 28}}), Bone);
    Flat(p, Ellipse(45, 18, 4, 4.5), Ink);
    Flat(p, Ellipse(55, 18, 4, 4.5), Ink);
    Flat(p, Ellipse(45, 18.5, 1.3, 1.3), QColor(255, 80, 40));
    Flat(p, Ellipse(55, 18.5, 1.3, 1.3), QColor(255, 80, 40));
    Flat(p, Poly({{50, 21}, {52, 25}, {48, 25}}), Ink);
    for (double x : {46.0, 50.0, 54.0})
        Stroke(p, Poly({{x, 27}, {x, 30}}), Ink, 1);
    // The helmet comes last to cover the crown; its lower edge rises to y 12 in the middle, which
    // keeps the eyes visible.
    if (look.armed)
        Shape(p, Blob({{36, 18}, {38, 6}, {50, 2}, {62, 6}, {64, 18}, {50, 12}}), Steel, 2);
}

void BoneGolem(QPainter& p)
{
    // A hulk heaped from bones, a small skull sunk between its shoulders.
    const QColor shade = Bone.darker(125);
    Limb(p, Poly({{36, 76}, {32, 96}}), Bone, 14);
    Limb(p, Poly({{64, 76}, {68, 96}}), Bone, 14);
    Limb(p, Curve({{22, 34}, {8, 56}, {12, 76}}), Bone, 14);
    Limb(p, Curve({{78, 34}, {92, 56}, {88, 76}}), Bone, 14);
    Shape(p, Ellipse(12, 82, 10, 9), Bone);
    Shape(p, Ellipse(88, 82, 10, 9), Bone);
    Shape(p, Blob({{18, 30}, {50, 20}, {82, 30}, {76, 64}, {64, 82}, {36, 82}, {24, 64}}), Bone);
    // Only the first pair names its type; the loop deduces it from there and the bare braces
    // convert to it. Without the name the list would not compile.
    for (auto [a, b] : {std::pair{QPointF(30, 40), QPointF(46, 48)}, {QPointF(56, 44), QPointF(72, 38)},
                        {QPointF(32, 60), QPointF(48, 66)}, {QPointF(54, 64), QPointF(70, 56)},
                        {QPointF(40, 74), QPointF(60, 74)}}) {
        Limb(p, Poly({a, b}), shade, 3);
        Shape(p, Ellipse(a.x(), a.y(), 3, 3), shade, 1.2);
        Shape(p, Ellipse(b.x(), b.y(), 3, 3), shade, 1.2);
    }
    // Drawn after the torso, whose top edge at y 20 to 30 it overlaps; that makes the head look
    // sunk in.
    Shape(p, Blob({{40, 20}, {50, 10}, {60, 20}, {58, 32}, {42, 32}}), Bone);
    Flat(p, Ellipse(45, 21, 3.6, 4), Ink);
    Flat(p, Ellipse(55, 21, 3.6, 4), Ink);
    Flat(p, Ellipse(45, 21, 1.6, 1.6), QColor(120, 255, 120));
    Flat(p, Ellipse(55, 21, 1.6, 1.6), QColor(120, 255, 120));
    for (double x : {46.0, 50.0, 54.0})
        Stroke(p, Poly({{x, 28}, {x, 31}}), Ink, 1);
}

} // namespace

// Figures with variants are wrapped in lambdas that fix the variant, so that each row holds
// something callable with just a painter; the others fit as they are.
std::vector<Sprite> FolkMonsters()
{
    const QSize s(150, 150);
    return {
        {180, 181, s, "むひょ太郎", [](QPainter& p) { TaroFigure(p, Taro::Muhyo); }},
        {157, 158, s, "ゴースト", Ghost},
        {188, 189, s, "赤鬼", [](QPainter& p) { Oni(p, QColor(220, 60, 50), false); }},
        {190, 191, s, "青鬼", [](QPainter& p) { Oni(p, QColor(70, 110, 220), true); }},
        {198, 199, s, "鼻水太郎", [](QPainter& p) { TaroFigure(p, Taro::Snot); }},
        {204, 205, s, "犬男", DogMan},
        {208, 209, s, "女人像", Statue},
        {214, 215, s, "のっぺらマッチョ", Macho},
        {224, 225, s, "骨男", [](QPainter& p) { Skeleton(p, {}); }},
        {226, 227, s, "骨剣士", [](QPainter& p) { Skeleton(p, {true}); }},
        {228, 229, s, "骨ゴーレム", BoneGolem},
        {237, 238, s, "シブ太郎", [](QPainter& p) { TaroFigure(p, Taro::Shibu); }},
    };
}
