// Builds the contact sheet that a person looks at to judge the pictures.
#include "tools/picgen/ContactSheet.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Lays out finished sprites, scenes, icon and logos on one image, and composes a sample town menu
// over a scene. Logos are metafiles, converted to SVG in memory and rendered at the size asked
// for. Sprites are combined with the floor by bit operations directly on the pixels, so the
// sheet's painter is closed around that step. ContactSheet walks down the sheet from sprite rows
// to scene rows to a last band with the icon and logos.
constexpr int Cell = 200;
constexpr int Columns = 8;
const QColor Floor(128, 128, 128);

// A file that cannot be opened or converted yields a fully transparent image of the requested
// size, so callers can draw the result without checking it.
QImage PlayMetafile(const QString& path, QSize size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QByteArray bytes = file.readAll();
    generatorOptions options{};
    // The field takes a non-const char*, hence the cast; a string literal must not be written
    // through it.
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char* svg = nullptr;
    size_t svgLength = 0;
    if (emf2svg(bytes.data(), size_t(bytes.size()), &svg, &svgLength, &options) && svg) {
        QSvgRenderer renderer(QByteArray(svg, qsizetype(svgLength)));
        QPainter p(&out);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The converter hands over the buffer and it is released here. This also runs after a failed
    // conversion, where svg may still be null, which free accepts.
    std::free(svg);
    return out;
}

// Font pixel size for a point size in tenths, as a 96-dpi screen shows it.
int PixelsOfTenths(int tenths)
{
    // The lower limit of 1 matters because QFont does not accept a pixel size of zero or less.
    return std::max(1, tenths * 96 / 720);
}

int ScaleToRect(const QRect& r, int value)
{
    // Multiplying before dividing keeps the fraction until the end. For a rectangle 576 wide and
    // 440 high, 2450 gives 399 tenths, which PixelsOfTenths turns into 53 pixels.
    return value * std::max(r.width(), r.height()) * 170 / 600000;
}

void ShadowedText(QPainter& p, const QRect& r, int flags, const QString& text)
{
    p.setPen(Qt::black);
    p.drawText(r.translated(3, 3), flags, text);
    p.setPen(Qt::white);
    p.drawText(r, flags, text);
}

} // namespace

// Draws on a converted copy, so the scene passed in stays unchanged. The logos appear only when
// there are exactly two: the first at the top right, the second at the bottom right.
QImage TownMenuLayout(const QImage& scene, const std::vector<std::pair<Logo, QString>>& logos)
{
    QImage out = scene.convertToFormat(QImage::Format_RGB32);
    const int w = out.width(), h = out.height();
    QPainter p(&out);
    if (logos.size() == 2) {
        // The half-sizes are whole numbers, so each logo has even sides. For w = 640, m is 80 and
        // l is 35, which makes the first logo 160 x 70, placed 21 pixels from the right edge.
        const int m = w / 8, l = int(2 * m * 0.4410958904109589) / 2;
        const int n = w / 10, k = int(2 * n * 0.3062330623306233) / 2;
        p.drawImage(QPoint(w - w / 30 - 2 * m, h / 30), PlayMetafile(logos[0].second, QSize(2 * m, 2 * l)));
        p.drawImage(QPoint(w - w / 30 - 2 * n, h - h / 30 - 2 * k), PlayMetafile(logos[1].second, QSize(2 * n, 2 * k)));
    }
    QRect t(w / 20, h / 24, w - 2 * (w / 20), h - 2 * (h / 24));
    QFont title("IPAGothic");
    title.setPixelSize(PixelsOfTenths(ScaleToRect(t, 2450)));
    p.setFont(title);
    ShadowedText(p, t, Qt::AlignLeft | Qt::AlignTop, "街メニュー");
    // setTop moves only the upper edge, so the rectangle gets shorter and the menu size below is
    // worked out from what is left.
    t.setTop(t.top() + h / 7);
    QFont menu("IPAGothic");
    menu.setPixelSize(PixelsOfTenths(ScaleToRect(t, 1500)));
    p.setFont(menu);
    ShadowedText(p, t, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                 "[1] 休憩施設利用\n[2] 食料・道具類購入\n[3] 武器・防具類購入\n[4] 宝石売却\n[5] 骨董品売却\n"
                 "[6] 迷路階層追加\n[0] 迷路内に移動\n\n数字キーで選択して下さい\nF1キーでゲームの説明が表示されます");
    return out;
}

namespace {

void Label(QPainter& p, const QRect& r, const QString& text)
{
    p.setPen(Qt::white);
    p.setFont(QFont("IPAPGothic", 10));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

} // namespace

// Needs a floor with 32-bit pixels, since its rows are read as QRgb. Parts of the target outside
// the floor are skipped.
void CombineSprite(QImage& floor, const QRect& target, const SpriteImages& sprite)
{
    // Fast scaling picks existing pixels instead of blending them; blended mask edges would mix
    // bits of floor and picture in the steps below.
    const QImage mask = sprite.mask.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage image = sprite.image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < target.height(); ++y) {
        const int fy = target.top() + y;
        if (fy < 0 || fy >= floor.height())
            continue;
        QRgb* dst = reinterpret_cast<QRgb*>(floor.scanLine(fy));
        for (int x = 0; x < target.width(); ++x) {
            const int fx = target.left() + x;
            if (fx < 0 || fx >= floor.width())
                continue;
            // A white mask pixel turns the floor white, so the AND leaves the picture's colour; a
            // black one keeps the floor, which survives where the picture is white. Grey 808080
            // with mask 000000 and image ffffff stays 808080.
            const QRgb orred = dst[fx] | mask.pixel(x, y);
            dst[fx] = (orred & image.pixel(x, y)) | 0xff000000u;
        }
    }
}

QImage ContactSheet(const std::vector<SheetEntry>& sprites,
                    const std::vector<std::pair<Scene, QImage>>& scenes, const QImage& icon,
                    const std::vector<std::pair<Logo, QString>>& logoFiles)
{
    // Rounds up to whole rows: 16 sprites need 2 rows and 17 need 3. The scene rows below do the
    // same with three to a row.
    const int spriteRows = (int(sprites.size()) + Columns - 1) / Columns;
    const int sceneW = 512, sceneH = 384;
    const int sceneRows = (int(scenes.size()) + 2) / 3;
    const int width = Columns * Cell;
    const int height = spriteRows * (Cell + 60) + sceneRows * (sceneH + 30) + 420;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 48));
    {
        QPainter p(&sheet);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const int col = int(i) % Columns, row = int(i) / Columns;
            const QRect cell(col * Cell, row * (Cell + 60), Cell, Cell + 60);
            p.fillRect(cell.adjusted(4, 4, -4, -64), Floor);
            // CombineSprite writes to the sheet's memory itself, so the painter is ended before it
            // and begun again for the label. Label sets its own font and pen, as begin resets
            // them.
            p.end();
            const SheetEntry& e = sprites[i];
            const QSize big = e.sprite.size.scaled(150, 150, Qt::KeepAspectRatio);
            CombineSprite(sheet, QRect(cell.topLeft() + QPoint(8, 8), big), e.images);
            // Small copies: as the corridor view shows a sprite a few cells away.
            CombineSprite(sheet, QRect(cell.topLeft() + QPoint(160, 8), QSize(32, 32)), e.images);
            CombineSprite(sheet, QRect(cell.topLeft() + QPoint(164, 48), QSize(20, 20)), e.images);
            p.begin(&sheet);
            // The label starts 164 below the cell's top, clear of the large copy, which ends by
            // 158.
            Label(p, QRect(cell.left(), cell.top() + Cell - 36, Cell, 60),
                  QString("%1/%2 %3").arg(e.sprite.image).arg(e.sprite.mask).arg(e.sprite.name));
        }
        int y0 = spriteRows * (Cell + 60);
        for (size_t i = 0; i < scenes.size(); ++i) {
            const QRect r(int(i % 3) * (sceneW + 20), y0 + int(i / 3) * (sceneH + 30), sceneW, sceneH);
            p.drawImage(r, scenes[i].second);
            QFont f("IPAGothic", 16);
            p.setFont(f);
            const QString sample = QString("%1  %2\n[1] 休憩施設利用\n[2] 食料・道具類購入")
                                       .arg(scenes[i].first.number).arg(scenes[i].first.name);
            p.setPen(Qt::black);
            p.drawText(r.adjusted(28, 23, 0, 0), Qt::AlignLeft | Qt::AlignTop, sample);
            p.setPen(Qt::white);
            p.drawText(r.adjusted(25, 20, 0, 0), Qt::AlignLeft | Qt::AlignTop, sample);
        }
        // From here y0 is the top of the last band, for which the sheet's height sets aside 420.
        y0 += sceneRows * (sceneH + 30);
        // The same icon is drawn at 256, 64, 32 and 16 pixels, to show how it holds up when small.
        p.drawImage(QRect(10, y0 + 10, 256, 256), icon);
        p.drawImage(QRect(280, y0 + 10, 64, 64), icon);
        p.drawImage(QRect(280, y0 + 90, 32, 32), icon);
        p.drawImage(QRect(320, y0 + 90, 16, 16), icon);
        int x = 380;
        for (const auto& [logo, path] : logoFiles) {
            const QSize shown = logo.size.scaled(560, 260, Qt::KeepAspectRatio);
            p.fillRect(QRect(QPoint(x, y0 + 10), shown), QColor(60, 40, 30));
            p.drawImage(QPoint(x, y0 + 10), PlayMetafile(path, shown));
            Label(p, QRect(x, y0 + 20 + shown.height(), shown.width(), 40), logo.fileName);
            // Each logo moves x on by its own width plus 20, since their proportions may differ.
            x += shown.width() + 20;
        }
    }
    return sheet;
}
