// DrawText: alignment, opaque and transparent backgrounds, the '&' rule, word breaking of
// Japanese text and end ellipses.
#include <QFontMetrics>

#include "GdiTestSupport.h"
#include "platform/gdi/TextLayout.h"

namespace {

// Checks text drawing from two sides: some tests draw through the device context and probe pixels
// of a 200 x 100 surface, others call TextLayout directly and compare the lines it returns. The
// fixture draws pure white on black, so ink is found by exact colour, and expected widths and
// heights are measured with QFontMetrics on the same font rather than written as numbers. Drawings
// pile up on the surface within a test, so one that compares separate drawings calls SetUp again
// between them. The last test compares kept layouts with fresh ones and then fills the store until
// it shrinks.
constexpr COLORREF kInk = RGB(255, 255, 255);
constexpr COLORREF kPaper = RGB(0, 0, 0);

class DrawTextTest : public MemoryDcTest {
 protected:
  // Also called in the middle of tests to get a blank surface. MakeSurface makes the device
  // context anew, so the font, colour and mode have to be set after it.
  void SetUp() override {
    MakeSurface(200, 100, kPaper);
    // The size is in tenths of a point: 120 is 12 points, and 12 * 96 / 72 = 16 pixels.
    m_font.CreatePointFont(120, "ＭＳ ゴシック");  // 16 pixels
    m_dc.SelectObject(&m_font);
    m_dc.SetTextColor(kInk);
    // MakeSurface leaves the background colour white, the same as kInk; in opaque mode the whole
    // text cell would count as ink.
    m_dc.SetBkMode(TRANSPARENT);
  }

  // Bounding box of the ink.
  CRect Ink() const {
    // Starts inside out, so the first ink pixel sets all four sides. With no ink it stays that way
    // (left 1000, right -1), which fails every check in SingleLineAlignment.
    CRect box(1000, 1000, -1, -1);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (At(x, y) == kInk) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          // Right and bottom are exclusive, as in a RECT: ink whose last column is 189 gives right
          // = 190.
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }
  CFont m_font;
};

TEST_F(DrawTextTest, PointSizeInTenthsAtNinetySixDotsPerInch) {
  ASSERT_NE(m_font.Font(), nullptr);
  EXPECT_EQ(m_font.Font()->pixelHeight, 16);
  EXPECT_EQ(m_font.Font()->font.family(), QStringLiteral("IPAGothic"));
  CFont proportional;
  // 90 points * 96 / 72 = 120 pixels.
  proportional.CreatePointFont(900, "ＭＳ Ｐゴシック");
  EXPECT_EQ(proportional.Font()->pixelHeight, 120);
  EXPECT_EQ(proportional.Font()->font.family(), QStringLiteral("IPAPGothic"));
}

TEST_F(DrawTextTest, SingleLineAlignment) {
  struct Row {
    UINT format;
    const char* what;
    bool (*check)(const CRect& ink);
  } rows[] = {
      {DT_SINGLELINE, "top left", [](const CRect& i) { return i.left < 14 && i.top < 20; }},
      {DT_SINGLELINE | DT_RIGHT, "top right",
       [](const CRect& i) { return i.right > 176 && i.right <= 190 && i.top < 20; }},
      {DT_SINGLELINE | DT_CENTER | DT_VCENTER, "centred",
       [](const CRect& i) {
         // The box runs from 10 to 190 and from 10 to 90, so its centre is (100, 50). The vertical
         // tolerance is wider because the ink of capitals need not sit in the middle of the line's
         // height.
         return std::abs((i.left + i.right) / 2 - 100) <= 2 && std::abs((i.top + i.bottom) / 2 - 50) <= 5;
       }},
      {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, "bottom right",
       [](const CRect& i) { return i.bottom <= 90 && i.bottom > 78 && i.right > 176; }},
  };
  for (const Row& row : rows) {
    // Wipes the previous row's text, which would otherwise widen the ink box.
    SetUp();
    RECT r{10, 10, 190, 90};
    m_dc.DrawText("ABC", &r, row.format);
    const CRect ink = Ink();
    EXPECT_TRUE(row.check(ink)) << row.what << ": ink " << ink.left << "," << ink.top << " - "
                                << ink.right << "," << ink.bottom;
  }
}

TEST_F(DrawTextTest, OpaqueTextFillsItsBackgroundTransparentDoesNot) {
  RECT r{0, 0, 200, 40};
  m_dc.SetBkColor(RGB(0, 0, 200));
  m_dc.DrawText("ab", &r, DT_SINGLELINE);
  EXPECT_EQ(Count(RGB(0, 0, 200), 0, 0, 200, 100), 0) << "transparent";

  m_dc.SetBkMode(OPAQUE);
  // Drawn over the same text at the same place, so the ink of the first call adds no pixels
  // outside the second call's glyphs.
  m_dc.DrawText("ab", &r, DT_SINGLELINE);
  QFontMetrics fm(m_font.Font()->font);
  const int cell = fm.horizontalAdvance(QStringLiteral("ab")) * fm.height();
  const int inked = Count(kInk, 0, 0, 200, 100);
  // Each pixel of the cell is either background or ink, so the two counts add up to advance times
  // line height. A fill of the whole 200 x 40 box would give 8000.
  EXPECT_EQ(Count(RGB(0, 0, 200), 0, 0, 200, 100) + inked, cell) << "text cell only, not the rect";
  EXPECT_EQ(At(150, 5), kPaper);
}

TEST_F(DrawTextTest, AmpersandPrefixUnlessNoPrefix) {
  const QFontMetrics fm(m_font.Font()->font);
  struct Row {
    const char* text;
    UINT format;
    const char* shown;
    size_t underlines;
  } rows[] = {
      {"&File", 0, "File", 1},
      {"A&&B", 0, "A&B", 0},
      {"&File", DT_NOPREFIX, "&File", 0},
      {"end&", 0, "end", 0},
  };
  // A single '&' vanishes and marks the next character, a doubled one shows as one '&' without a
  // mark, and one at the end vanishes with nothing to mark.
  for (const Row& row : rows) {
    const auto lines = TextLayout::Layout(QString::fromUtf8(row.text), fm, 500, row.format | DT_SINGLELINE);
    ASSERT_EQ(lines.size(), 1u) << row.text;
    EXPECT_EQ(lines[0].text, QString::fromUtf8(row.shown)) << row.text;
    EXPECT_EQ(lines[0].underlined.size(), row.underlines) << row.text;
  }
  RECT r{0, 0, 200, 40};
  m_dc.DrawText("&_", &r, DT_SINGLELINE);
  const int withUnderline = Count(kInk, 0, 0, 200, 100);
  // Starts from a blank surface, so that the second count holds the plain character alone.
  SetUp();
  m_dc.DrawText("_", &r, DT_SINGLELINE);
  EXPECT_GT(withUnderline, Count(kInk, 0, 0, 200, 100)) << "the prefixed character is underlined";
}

TEST_F(DrawTextTest, WordBreakSplitsJapaneseWithoutSpaces) {
  const QFontMetrics fm(m_font.Font()->font);
  const QString text = QStringLiteral("あいうえおかきくけこ。さしすせそ");
  // Room for five characters and two pixels to spare, too little for a sixth.
  const int width = fm.horizontalAdvance(QStringLiteral("あいうえお")) + 2;
  const auto lines = TextLayout::Layout(text, fm, width, DT_WORDBREAK);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, QStringLiteral("あいうえお"));
  // Five characters would fit here, but the full stop would then open the next line, so the
  // character before it moves down with it.
  EXPECT_EQ(lines[1].text, QStringLiteral("かきくけ")) << "the full stop never starts a line";
  EXPECT_EQ(lines[2].text, QStringLiteral("こ。さしす"));
  for (const auto& l : lines) EXPECT_LE(fm.horizontalAdvance(l.text), width) << l.text.toStdString();
}

TEST_F(DrawTextTest, WordBreakKeepsAsciiWordsAndExplicitBreaks) {
  const QFontMetrics fm(m_font.Font()->font);
  const int width = fm.horizontalAdvance(QStringLiteral("alpha beta")) + 1;
  const auto lines =
      TextLayout::Layout(QStringLiteral("alpha beta gamma\n\n　全角"), fm, width, DT_WORDBREAK);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, QStringLiteral("alpha beta"));
  EXPECT_EQ(lines[1].text, QStringLiteral("gamma")) << "no leading space after a wrap";
  EXPECT_EQ(lines[2].text, QString()) << "an empty line between two breaks";
  EXPECT_EQ(lines[3].text, QStringLiteral("　全角")) << "a leading full-width space is kept";
}

TEST_F(DrawTextTest, WrappedTextIsDrawnOnSeveralLines) {
  RECT r{0, 0, 60, 100};
  // The returned height covers the wrapped lines: 15 characters of about 16 pixels in a 60-pixel
  // box need more than the three lines asked for.
  const int height = m_dc.DrawText("あいうえおかきくけこさしすせそ", &r, DT_WORDBREAK);
  const QFontMetrics fm(m_font.Font()->font);
  EXPECT_GE(height, 3 * fm.height());
  const CRect ink = Ink();
  EXPECT_LE(ink.right, 60);
  EXPECT_GE(ink.bottom, 2 * fm.height());
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
  RECT r{0, 0, 20, 10};
  m_dc.DrawText("WWWWWWWW", &r, DT_SINGLELINE);
  // Column 20 and row 10 are the first ones outside the box. The two areas overlap, which does not
  // matter for a sum expected to be zero.
  EXPECT_EQ(Count(kInk, 20, 0, 200, 100) + Count(kInk, 0, 10, 200, 100), 0);
  m_dc.DrawText("WWWWWWWW", &r, DT_SINGLELINE | DT_NOCLIP);
  // The count was zero before, so ink found here comes from the DT_NOCLIP call.
  EXPECT_GT(Count(kInk, 20, 0, 200, 100), 0);
}

TEST_F(DrawTextTest, EndEllipsisCutsAnOverlongLine) {
  const QFontMetrics fm(m_font.Font()->font);
  const int width = fm.horizontalAdvance(QStringLiteral("abcdef"));
  const auto lines = TextLayout::Layout(QStringLiteral("abcdefghijkl"), fm, width,
                                        DT_SINGLELINE | DT_END_ELLIPSIS);
  ASSERT_EQ(lines.size(), 1u);
  // The dots count towards the width, so fewer than the six letters that would fit alone remain
  // before them.
  EXPECT_TRUE(lines[0].text.endsWith(QStringLiteral("..."))) << lines[0].text.toStdString();
  EXPECT_LE(fm.horizontalAdvance(lines[0].text), width);
  const auto fits = TextLayout::Layout(QStringLiteral("abc"), fm, width, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_EQ(fits[0].text, QStringLiteral("abc"));
}

// Texts laid out paint after paint come from the store: the same lines and widths as a fresh
// layout, told apart by everything that changes a layout (texts that differ only in their
// box's width or their format follow one another), and the store within its bytes.
TEST_F(DrawTextTest, KeptLayoutsLayOutAsAfreshAndStayWithinTheirBytes) {
  const QFont& font = m_font.Font()->font;
  const QFontMetrics fm(font);
  const struct {
    const char* text;
    int width;
    UINT format;
  } rows[] = {
      {"&File", 200, 0},
      {"&File", 200, DT_NOPREFIX},
      {"あいうえおかきくけこ。さしすせそ", 90, DT_WORDBREAK},
      {"あいうえおかきくけこ。さしすせそ", 60, DT_WORDBREAK},
      {"あいうえおかきくけこ。さしすせそ", 60, DT_SINGLELINE},
      {"あいうえおかきくけこ。さしすせそ", 60, DT_SINGLELINE | DT_END_ELLIPSIS},
      {"あいうえおかきくけこ。さしすせそ", 100, DT_SINGLELINE | DT_END_ELLIPSIS},
      {"alpha beta gamma\n\n　全角", 90, DT_WORDBREAK | DT_END_ELLIPSIS},
  };
  // The second round asks for the same layouts again, so that kept ones are compared as well as
  // newly made ones.
  for (int round = 0; round < 2; ++round) {
    for (const auto& row : rows) {
      const QString text = QString::fromUtf8(row.text);
      const auto laid = TextLayout::LaidOut(font, text, row.width, row.format);
      const auto fresh = TextLayout::Layout(text, fm, row.width, row.format, &font);
      ASSERT_EQ(laid->lines.size(), fresh.size()) << row.text << " " << row.width << " " << row.format;
      for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(laid->lines[i].text, fresh[i].text) << row.text << " " << row.width << " " << row.format;
        EXPECT_EQ(laid->lines[i].underlined, fresh[i].underlined) << row.text;
        EXPECT_EQ(laid->widths[i], fm.horizontalAdvance(fresh[i].text)) << row.text;
      }
      EXPECT_EQ(laid->lineHeight, fm.height());
      EXPECT_EQ(laid->ascent, fm.ascent());
    }
  }
  int emptiedAt = -1;
  std::size_t held = TextLayout::HeldLaidBytes();
  for (int i = 0; i < 100000 && emptiedAt < 0; ++i) {
    // The number in front makes each text new to the store, so the held bytes grow until the store
    // drops what it keeps.
    TextLayout::LaidOut(font, QString::number(i) + QStringLiteral("番目の埋蔵品は、この位置にあるらしい。"), 150, DT_WORDBREAK);
    const std::size_t now = TextLayout::HeldLaidBytes();
    ASSERT_LE(now, TextLayout::LaidBudgetBytes()) << "text " << i;
    // A fall in the held bytes is the sign of emptying and ends the loop; if none comes within
    // 100000 texts, emptiedAt stays -1 and the test fails.
    if (now < held) emptiedAt = i;
    held = now;
  }
  EXPECT_GE(emptiedAt, 0) << "the store never reached its bound";
}

}  // namespace
