// The two logo metafiles of the game's folder: well-formed enhanced metafiles
// whose frames have the proportions the town menu draws them in, and which
// convert through libemf2svg and render with Qt SVG.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Reads two metafiles from the source tree and checks them in three independent tests driven by
// one table. Each test loads a file afresh as raw bytes: the first walks the chain of records, the
// second compares the header's two rectangles with the row's height and width, and the third
// converts the bytes to SVG and paints the result at twice the row's size. The header fields are
// read at fixed byte offsets, so the first two tests check the size before they read any of them.
struct LogoRow {
    const char* file;
    int frameHeight; // the proportions of the town menu's frame, height / width
    int frameWidth;
};

const std::vector<LogoRow> Logos = {
    {"logo.emf", 161, 365},
    {"brinmoorlogo.emf", 113, 369},
};

QByteArray ReadLogo(const char* name)
{
    QFile file(QStringLiteral(GRAVELORN_SOURCE_DIR "/assets/") + name);
    // A file that cannot be opened gives an empty array, which the size checks in the tests turn
    // into a failure naming the file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The copy through memcpy works at an offset of any alignment. The four bytes take the host's
// order, which matches the little-endian EMF format on a little-endian host. The caller must keep
// at + 4 within the array.
uint32_t U32(const QByteArray& b, qsizetype at)
{
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

// Rectangle edges are signed, so the same four bytes are read again as two's complement:
// 0xFFFFFFFF becomes -1.
int32_t I32(const QByteArray& b, qsizetype at)
{
    return static_cast<int32_t>(U32(b, at));
}

TEST(LogoMetafile, RecordsAreWellFormed)
{
    // Record types the SVG conversion plays in full: header, end of file, fill mode,
    // object selection, creation and deletion of pens and brushes, polygons,
    // poly-polygons, polylines, ellipses and rectangles.
    const std::set<uint32_t> playable = {1, 14, 19, 37, 38, 39, 40, 42, 43, 86, 87, 91};
    for (const LogoRow& row : Logos) {
        const QByteArray b = ReadLogo(row.file);
        // Has to stop the test before the header reads below, the furthest of which takes bytes 52
        // to 55.
        ASSERT_GE(b.size(), 108) << row.file << " missing or short";
        EXPECT_EQ(U32(b, 0), 1u) << row.file << ": first record is not the header";
        EXPECT_EQ(U32(b, 40), 0x464D4520u) << row.file << ": no EMF signature";
        EXPECT_EQ(U32(b, 48), static_cast<uint32_t>(b.size())) << row.file << ": size in header";
        qsizetype at = 0;
        uint32_t records = 0, last = 0;
        // A record needs at least its type and size words. Fewer than eight bytes left over end
        // the walk, and the comparison of at with the file size then fails.
        while (at + 8 <= b.size()) {
            const uint32_t type = U32(b, at), size = U32(b, at + 4);
            // Stops the test because the walk cannot go on from a bad size: 0 would leave at where
            // it is and loop for ever, and a size past the end would step outside the file.
            ASSERT_TRUE(size >= 8 && size % 4 == 0 && at + size <= b.size())
                << row.file << ": bad record size " << size << " at " << at;
            EXPECT_TRUE(playable.count(type)) << row.file << ": record type " << type << " at " << at;
            last = type;
            at += size;
            ++records;
        }
        EXPECT_EQ(at, b.size()) << row.file;
        EXPECT_EQ(last, 14u) << row.file << ": does not end with EMR_EOF";
        EXPECT_EQ(U32(b, 52), records) << row.file << ": record count in header";
    }
}

TEST(LogoMetafile, FrameAndBoundsHaveTheTownMenuProportions)
{
    for (const LogoRow& row : Logos) {
        const QByteArray b = ReadLogo(row.file);
        ASSERT_GE(b.size(), 108) << row.file;
        const double want = double(row.frameHeight) / row.frameWidth;
        // Left, top, right and bottom lie at 8, 12, 16 and 20, and the frame repeats that order
        // from 24. The two rectangles use different units, which cancel out in height / width. For
        // logo.emf the wanted value is 161 / 365 = 0.4411, so 0.4391 to 0.4431 passes.
        const double bounds = double(I32(b, 20) - I32(b, 12)) / (I32(b, 16) - I32(b, 8));
        const double frame = double(I32(b, 36) - I32(b, 28)) / (I32(b, 32) - I32(b, 24));
        EXPECT_NEAR(bounds, want, 0.002) << row.file << ": bounds";
        EXPECT_NEAR(frame, want, 0.002) << row.file << ": frame";
    }
}

TEST(LogoMetafile, ConvertsToSvgAndRendersIntoItsFrame)
{
    for (const LogoRow& row : Logos) {
        QByteArray b = ReadLogo(row.file);
        ASSERT_FALSE(b.isEmpty()) << row.file;
        const int w = row.frameWidth * 2, h = row.frameHeight * 2;
        generatorOptions options{};
        options.nameSpace = const_cast<char*>("");
        options.svgDelimiter = true;
        options.imgWidth = w;
        options.imgHeight = h;
        char* svg = nullptr;
        size_t length = 0;
        const int ok = emf2svg(b.data(), size_t(b.size()), &svg, &length, &options);
        // The text is copied before the buffer is freed, and a null buffer gives an empty array
        // whatever length says. The result is asserted only after the free, so a refusal does not
        // leak.
        const QByteArray text(svg, qsizetype(svg ? length : 0));
        std::free(svg);
        ASSERT_TRUE(ok) << row.file << ": libemf2svg refused it";
        QSvgRenderer renderer(text);
        ASSERT_TRUE(renderer.isValid()) << row.file << ": Qt SVG cannot read the conversion";
        const QSizeF size = renderer.defaultSize();
        EXPECT_NEAR(size.height() / size.width(), double(row.frameHeight) / row.frameWidth, 0.01) << row.file;

        // Any pixel still in this magenta counts as unpainted.
        const QRgb back = qRgb(255, 0, 255);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(back);
        {
            // The inner block ends the painter before the pixels are read back.
            QPainter p(&image);
            renderer.render(&p, QRectF(0, 0, w, h));
        }
        int painted = 0;
        // The limits start inside out, so the first painted pixel sets all four. If nothing is
        // painted they stay so, and the edge checks fail as well.
        int left = w, right = -1, top = h, bottom = -1;
        std::set<QRgb> colours;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                if (c == back)
                    continue;
                ++painted;
                colours.insert(c);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        EXPECT_GT(painted, w * h / 4) << row.file << ": little was drawn";
        EXPECT_GE(colours.size(), 4u) << row.file << ": drawn in too few colours";
        // The picture fills its frame: it reaches within 5% of every edge.
        EXPECT_LT(left, w / 20) << row.file;
        // For logo.emf the image is 730 by 322, so paint must begin left of column 36 and above
        // row 16, and reach beyond column 694 and row 306.
        EXPECT_GT(right, w - w / 20) << row.file;
        EXPECT_LT(top, h / 20) << row.file;
        EXPECT_GT(bottom, h - h / 20) << row.file;
    }
}

} // namespace
