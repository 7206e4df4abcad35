// The embedded bitmaps: every number the game draws exists with its size, masks
// are pure black and white and fit their images, and the full-window pictures
// are dark enough for white text.
#include "res/Resources.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Loads embedded bitmaps by number and checks them against two tables. The sprite table pairs an
// image with a mask and gives both one side length; one test checks presence and size, and the
// next compares each pair pixel by pixel. The scene table lists large pictures, which are judged
// by their proportions and brightness. The last two tests load an icon straight from its resource
// path and ask for numbers that must have no bitmap. The tests share only constants, so their
// order does not matter.
struct SpriteRow {
    int image;
    int mask;
    int size;
    const char* what;
};

// Cell sprites with their sizes, then the monster pictures of the 28 kinds.
const std::vector<SpriteRow> Sprites = {
    {133, 134, 150, "up stairs"},      {142, 143, 200, "down stairs"},      {146, 147, 200, "refiner"},
    {165, 166, 100, "return point"},   {130, 131, 150, "hint"},             {141, 140, 200, "droppings"},
    {167, 168, 150, "purple mushroom"}, {169, 170, 150, "blue mushroom"},   {171, 172, 150, "gas"},
    {233, 234, 150, "bird-lime"},      {239, 240, 150, "treasure box"},
    {180, 181, 150, "monster 0"},      {182, 183, 150, "monster 1"},        {184, 185, 150, "monster 2"},
    {186, 187, 150, "monster 3"},      {157, 158, 150, "monster 4"},        {188, 189, 150, "monster 5"},
    {190, 191, 150, "monster 6"},      {194, 195, 150, "monster 7"},        {196, 197, 150, "monster 8"},
    {198, 199, 150, "monster 9"},      {200, 201, 150, "monster 10"},       {202, 203, 150, "monster 11"},
    {204, 205, 150, "monster 12"},     {206, 207, 150, "monster 13"},       {208, 209, 150, "monster 14"},
    {210, 211, 150, "monster 15"},     {212, 213, 150, "monster 16"},       {214, 215, 150, "monster 17"},
    {216, 217, 150, "monster 18"},     {218, 219, 150, "monster 19"},       {220, 221, 150, "monster 20"},
    {222, 223, 150, "monster 21"},     {224, 225, 150, "monster 22"},       {226, 227, 150, "monster 23"},
    {228, 229, 150, "monster 24"},     {230, 231, 150, "monster 25"},       {237, 238, 150, "monster 26"},
    {243, 244, 150, "monster 27"},
};

// No size is stored here because the test accepts a range of widths and heights.
struct SceneRow {
    int number;
    const char* what;
};

const std::vector<SceneRow> Scenes = {
    {159, "town menu"}, {160, "food and tools shop"}, {161, "weapons and armour shop"}, {162, "rest facility"},
    {163, "sale lists"}, {232, "add-floor question"}, {173, "refiner arrival"},
};

// QRgb is 0xAARRGGBB, and a pixel of an RGB32 image reads back with alpha ff, so comparing whole
// words compares the colours.
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Black = 0xff000000u;

// The weights add up to 1000, so the result runs from 0 for black to 255 for white. Division
// truncates: pure green gives 255 * 587 / 1000 = 149.
int Luma(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

TEST(ResourceBitmaps, EveryNamedSpriteExistsWithItsSize)
{
    for (const SpriteRow& row : Sprites) {
        for (int number : {row.image, row.mask}) {
            const QImage image = LoadResourceBitmap(number);
            ASSERT_FALSE(image.isNull()) << row.what << ": bitmap " << number << " missing";
            EXPECT_EQ(image.size(), QSize(row.size, row.size)) << row.what << ": bitmap " << number;
        }
    }
}

TEST(ResourceBitmaps, MasksArePureBlackAndWhiteAndBackgroundIsWhite)
{
    for (const SpriteRow& row : Sprites) {
        // Converting a null image gives a null image, so a missing bitmap still reaches the null
        // check below.
        const QImage image = LoadResourceBitmap(row.image).convertToFormat(QImage::Format_RGB32);
        const QImage mask = LoadResourceBitmap(row.mask).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull() || mask.isNull()) << row.what;
        // Equal sizes are needed before the loop, which uses one x and y for both images.
        ASSERT_EQ(mask.size(), image.size()) << row.what << ": mask " << row.mask;
        int stray = 0, whiteOutside = 0, inside = 0, coloured = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb m = mask.pixel(x, y), c = image.pixel(x, y);
                if (m != White && m != Black)
                    ++stray;
                // Black in the mask marks background, where the image must be white. whiteOutside
                // therefore counts the pixels that break this rule, and has to stay 0.
                if (m == Black && c != White)
                    ++whiteOutside;
                if (m == White) {
                    ++inside;
                    // Adds 1 for each inside pixel that is not exactly white; a near-white one
                    // counts as coloured.
                    coloured += c != White;
                }
            }
        const int area = mask.width() * mask.height();
        EXPECT_EQ(stray, 0) << row.what << ": mask " << row.mask << " has grey pixels";
        EXPECT_EQ(whiteOutside, 0) << row.what << ": image " << row.image << " not white where its mask is black";
        // For a side of 150 the area is 22500, so the white part of the mask must hold more than
        // 2250 and fewer than 21375 pixels.
        EXPECT_GT(inside, area / 10) << row.what << ": the picture covers almost nothing";
        EXPECT_LT(inside, area * 95 / 100) << row.what << ": the picture leaves no background";
        EXPECT_GT(coloured, inside / 2) << row.what << ": the picture is mostly white";
    }
}

TEST(ResourceBitmaps, FullWindowPicturesAreWideAndDarkEnoughForWhiteText)
{
    for (const SceneRow& row : Scenes) {
        const QImage image = LoadResourceBitmap(row.number).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << row.what << ": bitmap " << row.number << " missing";
        EXPECT_GE(image.width(), 960) << row.what;
        EXPECT_LE(image.width(), 1280) << row.what;
        // A picture 960 wide needs at least 480 rows.
        EXPECT_GE(image.height(), image.width() / 2) << row.what;
        // The height has no upper limit here, so the sum is kept in 64 bits.
        long long sum = 0;
        int bright = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int l = Luma(image.pixel(x, y));
                sum += l;
                bright += l > 190;
            }
        const long long area = static_cast<long long>(image.width()) * image.height();
        // The mean is truncated before it is compared: 69.9 becomes 69 and passes, while the lower
        // check needs a true mean of at least 9.
        EXPECT_LT(sum / area, 70) << row.what << ": too bright on average for white text";
        EXPECT_GT(sum / area, 8) << row.what << ": nothing to see";
        // At 960 by 480 the area is 460800, so fewer than 4608 pixels may have a luma above 190.
        EXPECT_LT(bright, area / 100) << row.what << ": too many near-white pixels";
    }
}

TEST(ResourceBitmaps, IconIsEmbedded)
{
    const QImage icon(QStringLiteral(":/res/icon/128.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
}

TEST(ResourceBitmaps, UnknownNumberGivesNullImage)
{
    // 129 lies just below the lowest number in the tables, 192 in a gap between monster pictures
    // and 245 just above the highest; the others are zero, far out of range and negative. Path and
    // loader are both checked, so a file that exists but cannot be read does not pass as absent.
    for (int number : {0, 129, 192, 245, 9999, -1}) {
        EXPECT_FALSE(QFile::exists(ResourceBitmapPath(number))) << number;
        EXPECT_TRUE(LoadResourceBitmap(number).isNull()) << number;
    }
}

} // namespace
