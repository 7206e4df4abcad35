// The direct pixel writes against the QPainter paths they replace: random rectangles, fills,
// polygons, lines, blits and masked stretches drawn on two device contexts, one with the fast paths switched
// off, must leave the same pixels, under no clip, a clip rectangle and an empty clip.
#include <QImage>
#include <QPainter>
#include <random>
#include <string>
#include <vector>

#include "GdiTestSupport.h"
#include "platform/gdi/TextInk.h"

namespace {

constexpr int kWidth = 97, kHeight = 61;

class FastPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    m_random.seed(20261219);
    // A noisy picture underneath, so that OR, AND, hatch gaps and stray pixels all show.
    QImage noise(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) noise.setPixel(x, y, 0xFF000000u | (m_random() & 0xFFFFFFu));
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(m_dc[i].CreateCompatibleDC(nullptr));
      ASSERT_TRUE(m_bitmap[i].CreateFromImage(noise));
      m_dc[i].SelectObject(&m_bitmap[i]);
    }
    m_dc[1].SetFastPaths(false);
    QImage source(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) source.setPixel(x, y, 0xFF000000u | (m_random() & 0xFFFFFFu));
    ASSERT_TRUE(m_sourceBitmap.CreateFromImage(source));
    ASSERT_TRUE(m_source.CreateCompatibleDC(nullptr));
    m_source.SelectObject(&m_sourceBitmap);
  }

  int Coord(int limit) { return std::uniform_int_distribution<int>(-15, limit + 15)(m_random); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
  COLORREF Colour() { return m_random() & 0xFFFFFF; }

  // Each case picks its clip: none, a rectangle, or one that leaves nothing.
  void Clip(int kind) {
    const int l = Coord(kWidth), t = Coord(kHeight), r = Coord(kWidth), b = Coord(kHeight);
    for (CDC& dc : m_dc) {
      dc.SelectClipRgn(nullptr);
      if (kind == 1) dc.IntersectClipRect(std::min(l, r), std::min(t, b), std::max(l, r) + 1, std::max(t, b) + 1);
      if (kind == 2) dc.IntersectClipRect(5, 5, 5, 9);
    }
  }

  // A pen and a brush of the kinds the fast paths take, and some they leave to QPainter.
  void PenAndBrush(CPen& pen, CBrush& brush) {
    const int pens[] = {PS_SOLID, PS_NULL};
    pen.CreatePen(pens[Pick(2)], Pick(4) == 0 ? 2 : 1, Colour());
    switch (Pick(3)) {
      case 0: brush.CreateSolidBrush(Colour()); break;
      case 1: brush.CreateHatchBrush(HS_HORIZONTAL + Pick(6), Colour()); break;
      default: brush.CreateHatchBrush(HS_BDIAGONAL, Colour()); break;
    }
    const int mode = Pick(2) ? OPAQUE : TRANSPARENT;
    const COLORREF back = Colour();
    for (CDC& dc : m_dc) {
      dc.SelectObject(&pen);
      dc.SelectObject(&brush);
      dc.SetBkMode(mode);
      dc.SetBkColor(back);
    }
  }

  // The first differing pixel, or an empty text.
  std::string Difference() const {
    const QImage& a = *const_cast<CBitmap&>(m_bitmap[0]).Image();
    const QImage& b = *const_cast<CBitmap&>(m_bitmap[1]).Image();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
  }

  std::mt19937 m_random;
  CDC m_dc[2];  // [0] fast, [1] general
  CBitmap m_bitmap[2];
  CDC m_source;
  CBitmap m_sourceBitmap;
};

TEST_F(FastPathTest, RectanglesAndFillsMatchTheGeneralPath) {
  // Three colours, so that a fill often repeats one over pixels it filled before (which may
  // be skipped only while nothing else has drawn there).
  const COLORREF palette[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(80, 80, 80)};
  for (int i = 0; i < 1200; ++i) {
    Clip(i % 3);
    CPen pen;
    CBrush brush;
    PenAndBrush(pen, brush);
    if (Pick(2)) {
      brush.DeleteObject();
      brush.CreateSolidBrush(palette[Pick(3)]);
      for (CDC& dc : m_dc) dc.SelectObject(&brush);
    }
    const RECT r{Coord(kWidth), Coord(kHeight), Coord(kWidth), Coord(kHeight)};
    const int what = Pick(3);
    const COLORREF colour = palette[Pick(3)];
    for (CDC& dc : m_dc) {
      if (what == 0) dc.Rectangle(&r);
      if (what == 1) dc.FillRect(&r, &brush);
      if (what == 2) dc.FillSolidRect(&r, colour);
    }
    const char* names[] = {"Rectangle", "FillRect", "FillSolidRect"};
    ASSERT_EQ(Difference(), "") << names[what] << " case " << i << " (" << r.left << "," << r.top << ","
                                << r.right << "," << r.bottom << ")";
  }
}

TEST_F(FastPathTest, PolygonsMatchTheGeneralPath) {
  for (int i = 0; i < 800; ++i) {
    Clip(i % 3);
    CPen pen;
    CBrush brush;
    PenAndBrush(pen, brush);
    // Corridor-like quadrilaterals (two vertical edges) as often as free shapes, some
    // crossing themselves, some with repeated corners.
    std::vector<POINT> points;
    if (i % 2 == 0) {
      const int x0 = Coord(kWidth), x1 = Coord(kWidth);
      points = {{x0, Coord(kHeight)}, {x0, Coord(kHeight)}, {x1, Coord(kHeight)}, {x1, Coord(kHeight)}};
    } else {
      const int n = 2 + Pick(7);
      for (int k = 0; k < n; ++k) points.push_back({Coord(kWidth), Coord(kHeight)});
      if (Pick(5) == 0) points.push_back(points.front());
    }
    for (CDC& dc : m_dc) dc.Polygon(points.data(), static_cast<int>(points.size()));
    std::string corners;
    for (const POINT& p : points) corners += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    ASSERT_EQ(Difference(), "") << "case " << i << ":" << corners;
  }
}

TEST_F(FastPathTest, ThinLinesMatchTheGeneralPath) {
  for (int i = 0; i < 600; ++i) {
    Clip(i % 3);
    CPen pen(PS_SOLID, Pick(2), Colour());
    const POINT from{Coord(kWidth), Coord(kHeight)};
    // Every fourth line level, and every fourth upright.
    const POINT to{i % 4 == 1 ? from.x : Coord(kWidth), i % 4 == 0 ? from.y : Coord(kHeight)};
    for (CDC& dc : m_dc) {
      dc.SelectObject(&pen);
      dc.MoveTo(from);
      dc.LineTo(to);
    }
    ASSERT_EQ(Difference(), "") << "case " << i << " (" << from.x << "," << from.y << ") to (" << to.x << ","
                                << to.y << ")";
  }
}

// Two-pixel pens: level and upright lines take the direct writes, the others QPainter.
TEST_F(FastPathTest, TwoPixelLinesMatchTheGeneralPath) {
  for (int i = 0; i < 600; ++i) {
    Clip(i % 3);
    CPen pen(PS_SOLID, 2, Colour());
    const POINT from{Coord(kWidth), Coord(kHeight)};
    // Level, upright, a single point and free, a quarter each.
    const int kind = i % 4;
    const POINT to{kind == 1 || kind == 2 ? from.x : Coord(kWidth), kind == 0 || kind == 2 ? from.y : Coord(kHeight)};
    for (CDC& dc : m_dc) {
      dc.SelectObject(&pen);
      dc.MoveTo(from);
      dc.LineTo(to);
    }
    ASSERT_EQ(Difference(), "") << "case " << i << " (" << from.x << "," << from.y << ") to (" << to.x << ","
                                << to.y << ")";
  }
}

TEST_F(FastPathTest, BlitsMatchTheGeneralPath) {
  const DWORD rops[] = {SRCCOPY, SRCPAINT, SRCAND};
  for (int i = 0; i < 600; ++i) {
    Clip(i % 3);
    const DWORD rop = rops[Pick(3)];
    const int x = Coord(kWidth), y = Coord(kHeight), w = Pick(45), h = Pick(35);
    const int sx = Pick(40) - 3, sy = Pick(30) - 3;
    BOOL answers[2];
    for (int k = 0; k < 2; ++k) answers[k] = m_dc[k].BitBlt(x, y, w, h, &m_source, sx, sy, rop);
    EXPECT_EQ(answers[0], answers[1]) << "case " << i;
    ASSERT_EQ(Difference(), "") << "case " << i << ": " << w << " x " << h << " at (" << x << "," << y
                                << ") from (" << sx << "," << sy << ") rop " << rop;
  }
}

// A picture and its mask stretched in one pass against their own two stretches, on the
// small surface under every clip and on a wide one across more than one of the raster
// engine's fetch runs of 2048 pixels.
TEST_F(FastPathTest, MaskedStretchesMatchTheGeneralPath) {
  QImage maskPicture(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) maskPicture.setPixel(x, y, Pick(2) ? 0xFFFFFFFFu : 0xFF000000u);
  CBitmap mask;
  ASSERT_TRUE(mask.CreateFromImage(maskPicture));
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  for (int i = 0; i < 600; ++i) {
    Clip(i % 3);
    const int x = Coord(kWidth) - 40, y = Coord(kHeight) - 30, w = 1 + Pick(200), h = 1 + Pick(150);
    for (CDC& dc : m_dc) dc.StretchMasked(x, y, w, h, &memory, &mask, &m_sourceBitmap);
    ASSERT_EQ(Difference(), "") << "case " << i << ": " << w << " x " << h << " at (" << x << "," << y << ")";
  }
  const int wideWidth = 4500, wideHeight = 5;
  CDC wide[2];
  CBitmap wideBitmap[2];
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(wide[k].CreateCompatibleDC(nullptr));
    ASSERT_TRUE(wideBitmap[k].CreateCompatibleBitmap(&wide[k], wideWidth, wideHeight));
    wide[k].SelectObject(&wideBitmap[k]);
  }
  wide[1].SetFastPaths(false);
  for (int i = 0; i < 40; ++i) {
    const int x = -3000 + Pick(3100), y = -Pick(3), w = 2000 + Pick(5000), h = 1 + Pick(40);
    const int clipLeft = Pick(300), clipRight = wideWidth - Pick(300);
    for (CDC& dc : wide) {
      dc.SelectClipRgn(nullptr);
      if (i % 2) dc.IntersectClipRect(clipLeft, 0, clipRight, wideHeight);
      dc.StretchMasked(x, y, w, h, &memory, &mask, &m_sourceBitmap);
    }
    ASSERT_TRUE(*wideBitmap[0].Image() == *wideBitmap[1].Image()) << "wide case " << i << ": " << w << " at " << x;
  }
}

TEST_F(FastPathTest, TextMatchesTheGeneralPath) {
  // Small fonts come from the glyph cache, large ones are filled as outlines.
  const char* texts[] = {"上り階段があります。0又はShiftキーで上ることができます", "A&B &&C",
                         "地下 1 階の 24 番目の埋蔵品は、この位置にあるらしい。", "↑", "★",
                         "word wrap needs a few words\nand a second line", ""};
  const UINT formats[] = {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, DT_SINGLELINE | DT_VCENTER | DT_CENTER,
                          DT_WORDBREAK, DT_WORDBREAK | DT_NOCLIP | DT_END_ELLIPSIS, DT_SINGLELINE, 0,
                          DT_CENTER | DT_WORDBREAK};
  const int heights[] = {-9, -14, -30, -70, -90};
  for (int i = 0; i < 300; ++i) {
    Clip(i % 3);
    CFont font;
    font.CreateFont(heights[Pick(5)], 0, 0, 0, Pick(3) ? FW_NORMAL : FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                    Pick(2) ? "ＭＳ Ｐゴシック" : "ＭＳ ゴシック");
    const char* text = texts[Pick(7)];
    const UINT format = formats[Pick(7)];
    const int mode = Pick(2) ? OPAQUE : TRANSPARENT;
    const COLORREF ink = Colour(), back = Colour();
    const RECT box{Coord(kWidth), Coord(kHeight), Coord(kWidth) + kWidth / 2, Coord(kHeight) + kHeight / 2};
    int heightsDrawn[2];
    for (int k = 0; k < 2; ++k) {
      CDC& dc = m_dc[k];
      dc.SelectObject(&font);
      dc.SetBkMode(mode);
      dc.SetTextColor(ink);
      dc.SetBkColor(back);
      RECT r = box;
      heightsDrawn[k] = dc.DrawText(text, &r, format);
    }
    EXPECT_EQ(heightsDrawn[0], heightsDrawn[1]) << "case " << i;
    ASSERT_EQ(Difference(), "") << "case " << i << ": \"" << text << "\" format " << format << " in (" << box.left
                                << "," << box.top << "," << box.right << "," << box.bottom << ")";
  }
}

// Texts that keep changing fill the kept ink up to its byte bound and no further; the lines
// drawn after it was emptied still match the general path.
TEST_F(FastPathTest, KeptInkStaysWithinItsByteBound) {
  CFont font;
  font.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  for (CDC& dc : m_dc) {
    dc.SelectClipRgn(nullptr);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
  }
  int emptiedAt = -1;
  std::size_t held = TextInk::HeldLineBytes();
  for (int i = 0; i < 20000 && (emptiedAt < 0 || i < emptiedAt + 20); ++i) {
    const std::string text = std::to_string(i) + "番目の埋蔵品は、この位置にあるらしい。";
    for (int request = 0; request < 3; ++request) {  // the third one draws the line rendered apart
      for (CDC& dc : m_dc) {
        RECT r{-(i % 40) * 12, 0, kWidth, kHeight};
        dc.DrawText(text.c_str(), &r, DT_SINGLELINE | DT_NOCLIP);
      }
    }
    const std::size_t now = TextInk::HeldLineBytes();
    ASSERT_LE(now, TextInk::LineBudgetBytes()) << "line " << i;
    if (now < held && emptiedAt < 0) emptiedAt = i;
    held = now;
    ASSERT_EQ(Difference(), "") << "line " << i;
  }
  EXPECT_GE(emptiedAt, 0) << "the store never reached its bound";
}

// A line is only noted at its first two requests (a text under its shadow is asked for twice
// in one paint); the third renders it apart into the same pixels QPainter leaves, and later
// ones take the same kept line.
TEST_F(FastPathTest, KeptInkIsRenderedApartFromTheThirdRequest) {
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setPixelSize(40);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));  // as CFont makes it
  const QString text = QStringLiteral("三度目に描かれる行");
  const auto first = TextInk::Of(font, text);
  EXPECT_FALSE(first->rendered);
  const auto second = TextInk::Of(font, text);
  EXPECT_FALSE(second->rendered) << "the second request is only noted";
  const auto third = TextInk::Of(font, text);
  ASSERT_TRUE(third->rendered);
  ASSERT_TRUE(third->usable);
  EXPECT_EQ(TextInk::Of(font, text), third) << "kept";

  QImage drawn(400, 100, QImage::Format_RGB32);
  drawn.fill(Qt::black);
  {
    QPainter p(&drawn);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(10, 60), text);
  }
  QImage inked(drawn.size(), QImage::Format_RGB32);
  inked.fill(Qt::black);
  for (const TextInk::Span& s : third->spans)
    for (int x = s.x0; x < s.x1; ++x) inked.setPixel(10 + x, 60 + s.y, 0xFFFFFFFFu);
  EXPECT_TRUE(drawn == inked);
}

}  // namespace
