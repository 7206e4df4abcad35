// TRV_DLay::DrawCell with the program's own bitmaps: masked sprites of every cell kind, the
// monster drawn over the kind's sprite, and the monster pictures loaded once into the cache.
#include <gtest/gtest.h>

#include <QImage>

#include "game/CellDrawTables.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"
#include "res/Resources.h"
#include "tests/game/MapDrawSupport.h"

namespace {

// Three different channel values, neither black nor white, so a pixel that still has this colour
// can be counted as left alone.
constexpr COLORREF kSurface = RGB(10, 20, 30);

// Both work channel by channel. For a surface red of 10, a black mask and a white picture give (10
// | 0) & 255 = 10, the surface kept; a white mask gives 255 & picture, the picture's own value.
QRgb Or(QRgb a, QRgb b) { return qRgb(qRed(a) | qRed(b), qGreen(a) | qGreen(b), qBlue(a) | qBlue(b)); }
QRgb And(QRgb a, QRgb b) { return qRgb(qRed(a) & qRed(b), qGreen(a) & qGreen(b), qBlue(a) & qBlue(b)); }

// What a sprite copied at its own size leaves on a destination: the mask OR'ed, the
// picture AND'ed over it.
void Combine(QImage& dest, int left, int top, int imageNumber, int maskNumber) {
  const QImage image = LoadResourceBitmap(imageNumber).convertToFormat(QImage::Format_RGB32);
  const QImage mask = LoadResourceBitmap(maskNumber).convertToFormat(QImage::Format_RGB32);
  // A failed ASSERT leaves this helper but not the calling test, whose comparison then runs
  // against an incomplete picture.
  ASSERT_FALSE(image.isNull()) << imageNumber;
  ASSERT_FALSE(mask.isNull()) << maskNumber;
  // The mask sets the extent, so the picture must be at least as large and the whole mask must fit
  // on dest.
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      dest.setPixel(left + x, top + y, And(Or(dest.pixel(left + x, top + y), mask.pixel(x, y)), image.pixel(x, y)));
}

class CellSpriteTest : public map_test::DrawTest {
 protected:
  void SetUp() override { Fresh(); }
  // Starts the drawn and the expected picture from the same blank surface; the deep copy keeps
  // later drawing out of m_expected. Loops call it again so that one sprite does not show through
  // the next.
  void Fresh() {
    MakeSurface(220, 220, kSurface);
    m_expected = m_dc.Surface()->copy();
  }
  // Pixels where the DC differs from the expected picture.
  int Differences() const {
    int n = 0;
    for (int y = 0; y < m_expected.height(); ++y)
      for (int x = 0; x < m_expected.width(); ++x) n += m_dc.Surface()->pixel(x, y) != m_expected.pixel(x, y);
    return n;
  }
  // A pixel drawn in exactly the surface colour counts as unchanged.
  int Changed() const { return 220 * 220 - Count(kSurface, 0, 0, 220, 220); }

  static void PutEnemy(TRV_DLay& lay, int kind) {
    auto* enemy = new ZQV_Enemy;
    enemy->m_monsterKind = kind;
    lay.SetEnemy(enemy);
  }

  QImage m_expected;
};

TEST_F(CellSpriteTest, EachKindsSpriteShowsThroughItsMask) {
  // Kind 0 is the plain cell, which has no sprite.
  for (int kind = 1; kind < CellSpriteCount; ++kind) {
    Fresh();
    const CellSprite& sprite = CellSpriteTable[kind];
    TRV_DLay lay;
    lay.SetCellKind(kind);
    // The expected picture has no tint, so this also shows that DrawCell leaves the tint out.
    lay.SetTint(3);
    // A rectangle of the sprite's own size makes the stretch one to one, so pixels can be compared
    // exactly.
    lay.DrawCell(&m_dc, CRect(7, 9, 7 + sprite.size, 9 + sprite.size), 1);
    Combine(m_expected, 7, 9, sprite.imageBitmap, sprite.maskBitmap);
    EXPECT_EQ(Differences(), 0) << "kind " << kind;
    const int kept = Count(kSurface, 7, 9, 7 + sprite.size, 9 + sprite.size);
    EXPECT_GT(kept, 0) << "kind " << kind << ": the destination stays where the mask is black";
    EXPECT_LT(kept, sprite.size * sprite.size) << "kind " << kind << ": the picture shows";
  }
}

TEST_F(CellSpriteTest, StretchingFitsTheSpriteToTheRectangle) {
  const CellSprite& box = CellSpriteTable[CellTreasureBox];
  TRV_DLay lay;
  lay.SetCellKind(CellTreasureBox);
  lay.DrawCell(&m_dc, CRect(0, 0, box.size, box.size), 1);
  const int whole = Changed();
  Fresh();
  lay.DrawCell(&m_dc, CRect(30, 40, 30 + box.size / 2, 40 + box.size / 2), 1);
  const int half = Changed();
  // Half the side gives a quarter of the pixels, but scaling may drop or keep a few more: with
  // 10000 changed pixels, 2000 to 3000 pass.
  EXPECT_NEAR(half, whole / 4, whole / 20) << "a quarter of the area";
  const int inside = (box.size / 2) * (box.size / 2) - Count(kSurface, 30, 40, 30 + box.size / 2, 40 + box.size / 2);
  EXPECT_EQ(inside, half) << "nothing drawn outside the rectangle";
}

TEST_F(CellSpriteTest, WithoutStretchingTheSpriteKeepsItsOwnSizeAtTheCorner) {
  const CellSprite& point = CellSpriteTable[CellReturnPoint];
  TRV_DLay lay;
  lay.SetCellKind(CellReturnPoint);
  lay.DrawCell(&m_dc, CRect(5, 6, 40, 30), 0);
  Combine(m_expected, 5, 6, point.imageBitmap, point.maskBitmap);
  EXPECT_EQ(Differences(), 0);
}

TEST_F(CellSpriteTest, KindsWithoutSpriteDrawNothing) {
  // The first test expects a sprite from kinds 1 to CellSpriteCount - 1, so 12 and above have to
  // lie past the table and must not be used as an index.
  for (int kind : {0, 12, 200, 0xFFFFFF}) {
    TRV_DLay lay;
    lay.SetCellKind(kind);
    lay.DrawCell(&m_dc, CRect(0, 0, 150, 150), 1);
    EXPECT_EQ(Changed(), 0) << "kind " << kind;
  }
  TRV_DLay lay;
  lay.SetCellKind(CellHint);
  lay.DrawCell(nullptr, CRect(0, 0, 150, 150), 1);  // the corridor view's recording canvas
}

TEST_F(CellSpriteTest, MonsterIsDrawnOverTheTreasureBox) {
  const CellSprite& box = CellSpriteTable[CellTreasureBox];
  const ZQV_MonsterKind& monster = MonsterKindTable[3];
  TRV_DLay lay;
  lay.SetCellKind(CellTreasureBox);
  PutEnemy(lay, 3);
  // Both sprites go into a rectangle of the box's size, while Combine does not scale; the pictures
  // of monster 3 must therefore be as large as the box's.
  lay.DrawCell(&m_dc, CRect(20, 20, 20 + box.size, 20 + box.size), 1);
  Combine(m_expected, 20, 20, box.imageBitmap, box.maskBitmap);
  Combine(m_expected, 20, 20, monster.imageBitmap, monster.maskBitmap);
  EXPECT_EQ(Differences(), 0);

  Fresh();
  TRV_DLay plain;
  PutEnemy(plain, 3);
  plain.DrawCell(&m_dc, CRect(20, 20, 20 + box.size, 20 + box.size), 1);
  Combine(m_expected, 20, 20, monster.imageBitmap, monster.maskBitmap);
  EXPECT_EQ(Differences(), 0) << "a monster on a plain cell";
}

TEST_F(CellSpriteTest, MonsterPicturesAreLoadedOnceIntoTheCache) {
  // The cache is shared between tests and the counts below are absolute, so it starts empty.
  GdiObjectCache.DeleteAll();
  const ZQV_MonsterKind& slime = MonsterKindTable[3];
  TRV_DLay first, second, other;
  PutEnemy(first, 3);
  PutEnemy(second, 3);
  PutEnemy(other, 0);

  first.DrawCell(&m_dc, CRect(0, 0, 150, 150), 1);
  ASSERT_EQ(GdiObjectCache.GetCount(), 2);
  CGdiObject* image = nullptr;
  ASSERT_TRUE(GdiObjectCache.Lookup(slime.imageBitmap, image));
  CGdiObject* mask = nullptr;
  ASSERT_TRUE(GdiObjectCache.Lookup(slime.maskBitmap, mask));

  // A cached picture is used as it stands, never loaded again: swap in a plain red one.
  auto* red = new CBitmap;
  QImage redImage(150, 150, QImage::Format_RGB32);
  redImage.fill(qRgb(255, 0, 0));
  red->CreateFromImage(redImage);
  GdiObjectCache.SetAt(slime.imageBitmap, red);
  Fresh();
  second.DrawCell(&m_dc, CRect(0, 0, 150, 150), 1);
  // Still two entries and the same mask pointer: the second monster of the kind added and replaced
  // nothing.
  EXPECT_EQ(GdiObjectCache.GetCount(), 2);
  CGdiObject* again = nullptr;
  GdiObjectCache.Lookup(slime.maskBitmap, again);
  EXPECT_EQ(again, mask);
  // Red survives whole where the mask is white; a black mask pixel turns the surface into RGB(10,
  // 0, 0), which is not counted.
  EXPECT_GT(Count(RGB(255, 0, 0), 0, 0, 150, 150), 0) << "drawn with the cached picture";

  other.DrawCell(&m_dc, CRect(0, 0, 150, 150), 1);
  EXPECT_EQ(GdiObjectCache.GetCount(), 4) << "another kind adds its own pair";
}

TEST_F(CellSpriteTest, MonsterWithoutPicturesDrawsNothingAndCachesNothing) {
  GdiObjectCache.DeleteAll();
  TRV_DLay lay;
  PutEnemy(lay, MonsterKindCount + 5);  // a kind from a damaged file: no bitmaps
  lay.DrawCell(&m_dc, CRect(0, 0, 150, 150), 1);
  EXPECT_EQ(Changed(), 0);
  EXPECT_EQ(GdiObjectCache.GetCount(), 0);
}

}  // namespace
