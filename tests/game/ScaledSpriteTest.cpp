// The corridor's sprites, stretched in one pass: a monster drawn through TRV_DLay::DrawCell
// at random sizes, places and clips (cutting it on any side) must leave the pixels of
// stretching its mask and then its picture with the raster engine.
#include <QImage>
#include <random>
#include <string>

#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"
#include "tests/game/MapDrawSupport.h"

namespace {

// Draws the same sprites onto two surfaces of this size, one through the cell's own drawing and
// one through plain stretching with fast paths off, and counts the pixels that differ. The
// surfaces start in the same colour and are not cleared between cases, so the drawings pile up and
// the test stops at the first difference.
constexpr int kWidth = 600, kHeight = 400;

class ScaledSpriteTest : public map_test::DrawTest {
 protected:
  void SetUp() override {
    MakeSurface(kWidth, kHeight, RGB(10, 20, 30));
    ASSERT_TRUE(m_expectedDc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(m_expectedBitmap.CreateCompatibleBitmap(&m_expectedDc, kWidth, kHeight));
    m_expectedDc.SelectObject(&m_expectedBitmap);
    m_expectedDc.SetFastPaths(false);
    m_expectedDc.FillSolidRect(0, 0, kWidth, kHeight, RGB(10, 20, 30));
    ASSERT_TRUE(m_memory.CreateCompatibleDC(nullptr));
    m_memory.SetFastPaths(false);
  }

  // The drawing as it was: the mask OR'ed and the picture AND'ed, each stretched.
  void StretchBoth(const ZQV_MonsterKind& kind, const CRect& r) {
    CBitmap image, mask;
    ASSERT_TRUE(image.LoadBitmap(kind.imageBitmap & 0xFFFF));
    ASSERT_TRUE(mask.LoadBitmap(kind.maskBitmap & 0xFFFF));
    BITMAP info{};
    // The mask must go first: OR turns its white area white, and AND then puts the picture there.
    // Where the mask is black the background survives only if the picture is white.
    for (auto [bitmap, rop] : {std::pair{&mask, DWORD{SRCPAINT}}, std::pair{&image, DWORD{SRCAND}}}) {
      bitmap->GetBitmap(&info);
      m_memory.SelectObject(bitmap);
      m_expectedDc.StretchBlt(r.left, r.top, r.Width(), r.Height(), &m_memory, 0, 0, info.bmWidth, info.bmHeight,
                              rop);
    }
  }

  int Differences() const {
    const QImage& got = *m_dc.Surface();
    const QImage& expected = *m_expectedDc.Surface();
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      for (int x = 0; x < kWidth; ++x) n += a[x] != b[x];
    }
    return n;
  }

  CDC m_expectedDc, m_memory;
  CBitmap m_expectedBitmap;
};

TEST_F(ScaledSpriteTest, OnePassDrawsAsStretchingMaskAndPicture) {
  std::mt19937 random(7);
  // Starting at -200 puts some sprites and clips partly beyond the left or top edge.
  auto coord = [&](int limit) { return std::uniform_int_distribution<int>(-200, limit + 10)(random); };
  TRV_DLay cell;
  auto* enemy = new ZQV_Enemy;
  cell.SetEnemy(enemy);
  for (int i = 0; i < 600; ++i) {
    enemy->m_monsterKind = i % 5;
    const ZQV_MonsterKind& kind = GetMonsterKind(enemy->m_monsterKind);
    const int w = 1 + static_cast<int>(random() % 700), h = 1 + static_cast<int>(random() % 500);
    const CRect r(coord(kWidth), coord(kHeight), 0, 0);
    // Every fourth case uses a fixed 48 x 40 size; the others range from 1 x 1 to 700 x 500, never
    // empty.
    const CRect sprite(r.left, r.top, r.left + (i % 4 == 0 ? 48 : w), r.top + (i % 4 == 0 ? 40 : h));
    const CRect clip(coord(kWidth), coord(kHeight), coord(kWidth) + kWidth / 2, coord(kHeight) + kHeight / 2);
    for (CDC* dc : {&m_dc, &m_expectedDc}) {
      // Intersecting can only narrow a clip, so the previous one is removed first. Odd cases are
      // then clipped, even ones are not.
      dc->SelectClipRgn(nullptr);
      if (i % 2) dc->IntersectClipRect(&clip);
    }
    cell.DrawCell(&m_dc, sprite, 1);
    StretchBoth(kind, sprite);
    ASSERT_EQ(Differences(), 0) << "case " << i << ": kind " << enemy->m_monsterKind << " in "
                                << map_test::Str(sprite);
  }
}

}  // namespace
