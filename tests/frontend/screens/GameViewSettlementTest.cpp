// The refiner's settlement tables at 1200 x 900: rows revealed step by step, pages of ten,
// the totals line, void finds and the column edges, with positions worked out by hand.
#include "tests/frontend/ScreenProbes.h"
#include "game/ScaleToRect.h"

namespace {

using namespace screen_probes;

// 1200 x 900: the header line is drawn at y = 900/13 + 2 = 71, rows are 900/12 = 75 high
// and start at 74, one pixel below the previous row's bottom (76 apart).
constexpr int kW = 1200;
// The rows on a page end at 74 + 76 * 9 + 75 = 833, which leaves room under a full page for the
// totals at the bottom of the 900 rows.
constexpr int kH = 900;
int RowTop(int i) { return 74 + 76 * i; }
int RowBottom(int i) { return RowTop(i) + 75; }

// Jewels: m = 12, g = 10, U = 1176. Class 12 to 215, name 225 to 611, value 621 to 901,
// fame 911 to 1086, remarks 1096 to 1166.
const CRect kJewelClass(12, 0, 215, 0), kJewelName(225, 0, 611, 0), kJewelValue(621, 0, 901, 0),
    kJewelFame(911, 0, 1086, 0), kJewelRemarks(1096, 0, 1166, 0);
// Antiques: name 12 to 666, value 676 to 921, fame 931 to 1106, remarks 1116 to 1186.
const CRect kAntiqueName(12, 0, 666, 0), kAntiqueValue(676, 0, 921, 0), kAntiqueFame(931, 0, 1106, 0),
    kAntiqueRemarks(1116, 0, 1186, 0);

// The column constants carry only a left and a right edge, with zero for top and bottom. They are
// empty rectangles until this gives them a vertical range.
CRect InRow(const CRect& column, int top, int bottom) { return CRect(column.left, top, column.right, bottom); }

// The y of every row that is white across almost the whole width (the pen's lines).
std::vector<int> LineRows(const QImage& screen) {
  // A line must be white over more than 1080 of the 1200 columns, which separates it from rows of
  // text. A pen several pixels thick adds one entry for each pixel row, so the size of the result
  // is not the number of lines.
  std::vector<int> rows;
  for (int y = 0; y < screen.height(); ++y) {
    if (CountColour(screen, CRect(0, y, kW, y + 1), kWhite) > kW * 9 / 10) rows.push_back(y);
  }
  return rows;
}

// Whether some line row lies within one pixel of y.
bool HasLineAt(const std::vector<int>& rows, int y) {
  // The tolerance of one pixel allows for the pen's thickness. It is still narrow enough to tell
  // the header line at 71 from a totals line at 75, the closest the two come.
  for (int r : rows) {
    if (std::abs(r - y) <= 1) return true;
  }
  return false;
}

// Each test fills the refiner's item arrays, paints one settlement step and measures the picture
// by the colour of its ink: white for ordinary rows, purple for void finds and the introduction,
// yellow for the totals. The step must be set before painting, since it decides which table, page
// and rows appear.
class SettlementTest : public ScreenTest {
 protected:
  void AddJewels(int n) {
    for (int i = 0; i < n; ++i) {
      // Kinds and grades cycle with the index, so the rows of a longer table differ from one
      // another. The array takes the new items, and the step test frees them with DeleteAll
      // between its cases.
      View().m_data.m_refiningJewels.Add(new ZQV_Item(ZQV_ItemJewel, i % JewelCount, MakeGrade(i % 3, i % 6)));
    }
  }
  const QImage& PaintStep(int step) {
    View().m_settlementStep = step;
    return Paint(kW, kH);
  }
  // The pixels of text in the name column of row i (white or purple ink).
  int Ink(const QImage& screen, const CRect& column, int i) {
    const CRect cell = InRow(column, RowTop(i), RowBottom(i));
    return CountColour(screen, cell, kWhite) + CountColour(screen, cell, kPurple);
  }
};

// Step 1 is the introduction, step s reveals item s - 2, and the totals come at step n + 2 for n
// items. The page is (s - 2) / 10: with 12 items, step 12 shows item 10 alone on the second page.
// With 10 items, step 12 has already turned the page, so the totals stand there without a row.
struct StepRow {
  int items;
  int step;
  int rowsShown;  // rows on the page, counted from its top
  bool totals;
  const char* what;
};

TEST_F(SettlementTest, EachStepRevealsOneMoreRowAndTheTotalsComeLast) {
  const StepRow rows[] = {
      {3, 1, 0, false, "3 items, step 1: the introduction"},
      {3, 2, 1, false, "3 items, step 2: row 0"},
      {3, 4, 3, false, "3 items, step 4: rows 0 to 2"},
      {3, 5, 3, true, "3 items, step 5: the totals under row 2"},
      {12, 11, 10, false, "12 items, step 11: a full first page"},
      {12, 12, 1, false, "12 items, step 12: row 10 alone on the second page"},
      {12, 13, 2, false, "12 items, step 13: rows 10 and 11"},
      {12, 14, 2, true, "12 items, step 14: the totals under row 11"},
      {10, 12, 0, true, "10 items, step 12: the totals on a page of their own"},
      {0, 2, 0, true, "nothing to settle: the totals at once"},
  };
  for (const StepRow& row : rows) {
    // Items from the previous case would otherwise be added to this one and shift both the page
    // and the totals step.
    View().m_data.m_refiningJewels.DeleteAll();
    AddJewels(row.items);
    const QImage& screen = PaintStep(row.step);
    if (row.items == 3 && row.step == 5) Snap("settlement-jewels-totals");
    if (row.items == 3 && row.step == 1) Snap("settlement-jewels-intro");
    const std::vector<int> lines = LineRows(screen);
    EXPECT_TRUE(HasLineAt(lines, 71)) << row.what << ": the header line";
    for (int i = 0; i < 10; ++i) {
      if (i < row.rowsShown) {
        EXPECT_GT(Ink(screen, kJewelName, i), 20) << row.what << ": row " << i << " shown";
      } else {
        // The totals line runs through the area of the first empty row, so pixel rows near a line
        // are skipped. Only white is counted, because the yellow totals and the purple
        // introduction may rightly appear in this column.
        int ink = 0;
        for (int y = RowTop(i); y < RowBottom(i); ++y) {
          if (!HasLineAt(lines, y)) ink += CountColour(screen, InRow(kJewelName, y, y + 1), kWhite);
        }
        EXPECT_EQ(ink, 0) << row.what << ": row " << i << " empty";
      }
    }
    // The line lies one pixel below the top of the next row: 303 after three rows, 75 when the
    // page has none.
    const int totalsLine = 73 + 76 * row.rowsShown + 2;
    EXPECT_EQ(HasLineAt(lines, totalsLine), row.totals) << row.what << ": the totals line at " << totalsLine;
    // The header line accounts for at most three pixel rows, so more than three means that further
    // lines were drawn.
    EXPECT_EQ(lines.size() > 3, row.totals) << row.what << ": no other line";
    const int yellow = CountColour(screen, CRect(0, totalsLine, kW, kH), kYellow);
    EXPECT_EQ(yellow > 50, row.totals) << row.what << ": the yellow totals row";
    const int intro = CountColour(screen, CRect(0, kH / 2 - 40, kW, kH / 2 + 40), kPurple);
    EXPECT_EQ(intro > 100, row.step == 1) << row.what << ": the purple introduction in the middle";
  }
}

TEST_F(SettlementTest, JewelColumnsBeginAndEndWithTheirBracketsAtTheirEdges) {
  AddJewels(1);
  const QImage& screen = PaintStep(2);
  Snap("settlement-jewels-row");
  const int top = RowTop(0), bottom = RowBottom(0);
  for (const CRect& column : {kJewelClass, kJewelValue, kJewelFame}) {
    // The search area is six pixels wider than the column on each side, so a bracket that spills
    // over its edge is found and fails the bounds below.
    const CRect ink = ColourBox(screen, InRow(CRect(column.left - 6, 0, column.right + 6, 0), top, bottom), kWhite);
    EXPECT_GE(ink.left, column.left) << "column " << column.left << ": " << Describe(ink);
    EXPECT_LT(ink.left, column.left + 14) << "column " << column.left << ": \"[\" at the left edge";
    EXPECT_LE(ink.right, column.right) << "column " << column.left;
    EXPECT_GT(ink.right, column.right - 14) << "column " << column.left << ": \"]\" at the right edge";
  }
  const CRect name = ColourBox(screen, InRow(kJewelName, top, bottom), kWhite);
  EXPECT_LT(name.left, kJewelName.left + 8) << "the name at the left of its column";
  const CRect remarks = ColourBox(screen, InRow(kJewelRemarks, top, bottom), kWhite);
  // Comparing the sums of left and right compares the centres without halving, so a tolerance of 6
  // allows the centre to be 3 pixels off.
  EXPECT_NEAR(remarks.left + remarks.right, kJewelRemarks.left + kJewelRemarks.right, 6) << "\"----\" centred";
  // The area ends at 69, above the header line at 71, whose white would otherwise stretch the box
  // across the whole column.
  const CRect header = ColourBox(screen, CRect(kJewelClass.left, 0, kJewelClass.right, 69), kWhite);
  EXPECT_NEAR(header.left + header.right, kJewelClass.left + kJewelClass.right, 6) << "\"クラス\" centred";
  EXPECT_GT(header.bottom, 55) << "headers stand at the bottom of their row";
}

TEST_F(SettlementTest, AntiqueColumnsHaveNoClassAndAWideName) {
  View().m_data.m_refiningAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 11, MakeGrade(ZQV_FormSmall, 2)));
  View().m_data.m_refiningAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 0, MakeGrade(ZQV_FormLarge, 0)));
  // Negative steps select the antiques table and count in the same way: two items put the totals
  // at step 4, hence -4.
  const QImage& screen = PaintStep(-4);
  Snap("settlement-antiques-totals");
  const int top = RowTop(0), bottom = RowBottom(0);
  for (const CRect& column : {kAntiqueValue, kAntiqueFame}) {
    const CRect ink = ColourBox(screen, InRow(CRect(column.left - 6, 0, column.right + 6, 0), top, bottom), kWhite);
    EXPECT_GE(ink.left, column.left) << "column " << column.left << ": " << Describe(ink);
    EXPECT_LT(ink.left, column.left + 14) << "column " << column.left;
    EXPECT_LE(ink.right, column.right) << "column " << column.left;
    EXPECT_GT(ink.right, column.right - 14) << "column " << column.left;
  }
  const CRect name = ColourBox(screen, InRow(kAntiqueName, top, bottom), kWhite);
  EXPECT_LT(name.left, kAntiqueName.left + 8) << "the name starts at the margin: no class column";
  EXPECT_GT(name.right, 400) << "the long name has room";
  EXPECT_TRUE(HasLineAt(LineRows(screen), 73 + 76 * 2 + 2)) << "the totals after both rows";
  const CRect total = ColourBox(screen, CRect(0, 73 + 76 * 2 + 5, kW, kH), kYellow);
  // The label's two characters of about 34 pixels each end at 666, so the leftmost yellow ink is
  // expected near 666 - 68 = 598.
  EXPECT_NEAR(total.left, kAntiqueName.right - 2 * 34, 8) << "\"合計\" at the right of the name column";
}

// The totals' value cell is compared with "$<sum>]" written there by hand.
TEST_F(SettlementTest, AVoidFindIsPurpleWithItsMarkAndStillCountsInTheTotals) {
  CGameView& view = View();
  auto* real = new ZQV_Item(ZQV_ItemJewel, 0, MakeGrade(ZQV_FormRough, 0));
  auto* trap = new ZQV_Item(ZQV_ItemJewel, 16, MakeGrade(ZQV_FormRing, 3));
  // The mark is added to the grade's own bits, so the form and the rest of the grade stay as
  // MakeGrade set them.
  trap->m_grade = static_cast<int>(static_cast<DWORD>(trap->m_grade) | ZQV_GradeVoidMark);
  view.m_data.m_refiningJewels.Add(real);
  view.m_data.m_refiningJewels.Add(trap);
  // Two items put the totals at step 4, so both rows and the sum are visible in one picture.
  const QImage& screen = PaintStep(4);
  Snap("settlement-void");
  EXPECT_GT(CountColour(screen, InRow(kJewelRemarks, RowTop(1), RowBottom(1)), kPurple), 20) << "\"罠\"";
  // The strip is as wide as the screen, so its height matters: row 1 ends before y 225 and the
  // totals line is at 227, which keeps the white line out of the count.
  EXPECT_EQ(CountColour(screen, InRow(CRect(0, 0, kW, 0), RowTop(1), RowBottom(1)), kWhite), 0)
      << "the whole void row is purple";
  EXPECT_EQ(CountColour(screen, InRow(CRect(0, 0, kW, 0), RowTop(0), RowBottom(0)), kPurple), 0);
  const CRect remarksReal = ColourBox(screen, InRow(kJewelRemarks, RowTop(0), RowBottom(0)), kWhite);
  const CRect remarksTrap = ColourBox(screen, InRow(kJewelRemarks, RowTop(1), RowBottom(1)), kPurple);
  EXPECT_GT(remarksReal.Width(), remarksTrap.Width()) << "\"----\" is wider than \"罠\"";

  // Right of the "[" at the cell's left.
  const CRect cell(kJewelValue.left + 20, 73 + 76 * 2 + 5, kJewelValue.right, kH);
  // Draws the expected sum with the same font and alignment on a black bitmap of the screen's
  // size, then compares that cell with the painted one. An empty difference box means that the
  // pixels are identical, so one wrong digit is enough to fail.
  auto matches = [&](LONGLONG sum) {
    CBitmap bitmap;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, kW, kH);
    dc.SelectObject(&bitmap);
    // FillSolidRect also sets the DC's background colour, so the text below is drawn on black and
    // not on the white a fresh DC would use.
    dc.FillSolidRect(CRect(0, 0, kW, kH), kBlack);
    CFont font;
    font.CreatePointFont(ScaleToRect(CRect(0, 0, kW, kH), 750), "ＭＳ ゴシック");
    dc.SelectObject(&font);
    dc.SetTextColor(kYellow);
    CString text;
    text.Format("$%lld]", sum);
    CRect r(kJewelValue.left, cell.top, kJewelValue.right, kH);
    dc.DrawText(text, &r, DT_SINGLELINE | DT_RIGHT);
    return DiffBox(bitmap.Image()->copy(cell.left, cell.top, cell.Width(), cell.Height()),
                   screen.copy(cell.left, cell.top, cell.Width(), cell.Height()))
        .IsRectEmpty();
  };
  // The first value is widened before the addition, so the sum is formed in 64 bits.
  EXPECT_TRUE(matches(LONGLONG{real->GetValue()} + trap->GetValue())) << "the void find's value is in the sum";
  // Leaving out the void find must give a different picture; without this check a comparison that
  // accepts anything would go unnoticed.
  EXPECT_FALSE(matches(real->GetValue())) << "the comparison sees the difference";
}

}  // namespace
