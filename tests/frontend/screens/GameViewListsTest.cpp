// The treasure list and the sale list: which text stands on which line of each page, in
// which colour; texts checked against the same text written alone; and a screenshot.
#include <string>
#include <vector>

#include "game/ScaleToRect.h"
#include "tests/frontend/BackBufferTestSupport.h"

namespace {

// Draws the treasure list and the sale list into the back buffer and compares each line with the
// same text written separately by Shows, pixel for pixel. Own fills the owned lists and the work
// list, the test sets the page fields and calls the drawing method, Line gives the place of a row,
// and Shows does the comparing. Counting the pixels of a colour then shows that nothing stands
// outside its place. The expected page counts round up, and the help line moves up to just below
// the last row shown.
constexpr COLORREF kTitle = RGB(255, 255, 208);
// No other text in these tests is written in this colour, so its pixels tell where the help line
// stands.
constexpr COLORREF kHelp = RGB(255, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTown = RGB(0, 96, 0);  // stands for the town picture under a sale list

class ListScreenTest : public BackBufferTest {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  // 800 / 80 = 10 pixels, used at the left, the right and the top.
  static constexpr int kMargin = kWidth / 80;

  void SetUp() override {
    BackBufferTest::SetUp();
    Resize(kWidth, kHeight);
  }

  // Jewels of rising index, each of count 2, and antiques, each of count 3, owned and listed
  // jewels first as the list key fills it.
  void Own(int jewels, int antiques) {
    CGameView& view = View();
    for (int i = 0; i < jewels; ++i) {
      // The index runs from 1 to 18 and then starts over, so up to 18 jewels differ from each
      // other; the antiques below do so up to 12.
      auto* item = new ZQV_Item(ZQV_ItemJewel, i % 18 + 1, MakeGrade(ZQV_FormRing, i % 6));
      item->m_count = 2;
      view.m_data.m_ownedJewels.Add(item);
      // The same pointer goes into both lists. Whoever deletes the owned items has to empty the
      // work list as well, or it keeps pointers to items that are gone.
      view.m_workItems.Add(item);
    }
    for (int i = 0; i < antiques; ++i) {
      auto* item = new ZQV_Item(ZQV_ItemAntique, i % 12 + 1, MakeGrade(ZQV_FormSmall, 2));
      item->m_count = 3;
      view.m_data.m_ownedAntiques.Add(item);
      view.m_workItems.Add(item);
    }
  }

  // Line k of a list whose lines are h pixels high.
  static CRect Line(int k, int h) { return CRect(kMargin, kMargin + k * h, kWidth - kMargin, kMargin + (k + 1) * h); }

  // Whether line holds exactly text as written alone on the same ground in the screens'
  // face, with the shadow when asked.
  bool Shows(const CRect& line, const CString& text, int fontFactor, UINT format, COLORREF colour, COLORREF ground,
             bool shadow) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
    dc.SelectObject(&bitmap);
    const CRect all(0, 0, kWidth, kHeight);
    dc.FillSolidRect(&all, ground);
    CFont font;
    font.CreatePointFont(ScaleToRect(all, fontFactor), "ＭＳ ゴシック", &dc);
    dc.SelectObject(&font);
    // With an opaque background the lit text would paint a box over the shadow drawn before it.
    dc.SetBkMode(TRANSPARENT);
    if (shadow) {
      // The shadow lies 3 pixels to the right and 3 down. It is drawn first so that the lit text
      // covers it where the two meet.
      CRect moved = line;
      moved.OffsetRect(3, 3);
      dc.SetTextColor(kBlack);
      dc.DrawText(text, &moved, format);
    }
    // DrawText takes a rectangle that it may write to, so it gets a copy of the const line.
    CRect lit = line;
    dc.SetTextColor(colour);
    dc.DrawText(text, &lit, format);
    // The band spans the full width, margins included, so a stray pixel beside the text fails the
    // comparison too.
    const QRect band(0, line.top, kWidth, line.Height());
    const bool same = bitmap.Image()->copy(band) == Image().copy(band);
    // The bitmap is declared after the DC and is destroyed before it, so it is taken out of the DC
    // first.
    dc.SelectObject(static_cast<CBitmap*>(nullptr));
    return same;
  }
};

struct TreasureRow {
  // The page counts from 0, while the title shows it from 1.
  int jewels, antiques, page;
  int rowsShown;
  const char* help;
  const char* what;
};

TEST_F(ListScreenTest, TheTreasureListShowsTwelveRowsAPageWithTheHelpBelowTheLast) {
  // Pages are the items divided by 12, rounded up: 13 items give (13 + 11) / 12 = 2 pages with one
  // row on the last, and 30 give 41 / 12 = 3 with 30 - 24 = 6. The help names a direction just
  // where there is a page to go to.
  const TreasureRow rows[] = {
      {12, 0, 0, 12, "SPACE,ESC,0 … 戻る", "twelve items: one page"},
      {9, 4, 0, 12, "SPACE,ESC,0 … 戻る  ↓,PageDown … 次ページ", "thirteen items, first page"},
      {9, 4, 1, 1, "SPACE,ESC,0 … 戻る  ↑,PageUp … 前ページ", "thirteen items, the last row alone"},
      {18, 12, 1, 12, "SPACE,ESC,0 … 戻る  ↑,PageUp … 前ページ  ↓,PageDown … 次ページ", "a middle page"},
      {18, 12, 2, 6, "SPACE,ESC,0 … 戻る  ↑,PageUp … 前ページ", "a short last page"},
  };
  // 600 / 14 = 42 pixels: a title, twelve rows and the help. The title spans 10 to 52, and below a
  // full page the help spans 556 to 598, so it still fits.
  const int h = kHeight / 14;
  for (const TreasureRow& row : rows) {
    CGameView& view = View();
    // The work list shares its pointers with the owned lists, so it is emptied before they delete
    // the items.
    view.m_workItems.RemoveAll();
    view.m_data.m_ownedJewels.DeleteAll();
    view.m_data.m_ownedAntiques.DeleteAll();
    Own(row.jewels, row.antiques);
    view.m_listPage = row.page;
    view.m_message = "一行の知らせ";  // the list covers the message and everything else
    view.m_data.m_displayMode = 0;
    view.DrawScreen(m_rect);

    const int n = row.jewels + row.antiques;
    LONGLONG total = 0;
    for (INT_PTR i = 0; i < view.m_workItems.GetSize(); ++i) {
      // The value is widened before the multiplication, so the product is formed in 64 bits like
      // the total.
      total += LONGLONG{view.m_workItems.GetItem(i)->GetValue()} * view.m_workItems.GetItem(i)->m_count;
    }
    CString title;
    title.Format("宝物一覧 ( %d / %d )  総評価額 $%I64d", row.page + 1, (n + 11) / 12, total);
    EXPECT_TRUE(Shows(Line(0, h), title, 780, DT_SINGLELINE | DT_VCENTER, kTitle, kBlack, false))
        << row.what << ": " << static_cast<const char*>(title);
    for (int k = 0; k < row.rowsShown; ++k) {
      // The expected text comes from the item itself. This test is about where and how a row is
      // drawn, not about its wording.
      const CString text = view.m_workItems.GetItem(row.page * 12 + k)->FormatListRow(TRUE);
      EXPECT_TRUE(Shows(Line(1 + k, h), text, 900, DT_SINGLELINE, kWhite, kBlack, false)) << row.what << ": row " << k;
    }
    const CRect help = Line(1 + row.rowsShown, h);
    EXPECT_TRUE(Shows(help, row.help, 780, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, kHelp, kBlack, false)) << row.what;
    // Equal counts mean that every pixel of this colour on the screen lies inside the help line.
    EXPECT_EQ(Count(m_rect, kHelp), Count(help, kHelp)) << row.what << ": the help line only there";
    EXPECT_EQ(Count(CRect(0, help.bottom, kWidth, kHeight), kWhite), 0) << row.what << ": nothing below it";
  }
}

TEST_F(ListScreenTest, TheTreasureListLeavesTheDcAsItFoundIt) {
  Own(3, 1);
  CGameView& view = View();
  view.m_listPage = 0;
  // Colours that the list does not write with, so one it failed to put back would show.
  view.m_backDC->SetTextColor(RGB(1, 2, 3));
  view.m_backDC->SetBkMode(OPAQUE);
  view.m_backDC->SetBkColor(RGB(4, 5, 6));
  view.DrawTreasureList(m_rect);
  EXPECT_EQ(view.m_backDC->GetTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(view.m_backDC->GetBkMode(), OPAQUE);
  EXPECT_EQ(view.m_backDC->GetBkColor(), RGB(4, 5, 6));
}

struct SaleRow {
  // The items set the number of pages and the lines are what is drawn. They are separate here
  // because the last row lets them differ.
  int items, lines, page;
  std::vector<int> shownLines;  // indices into the sale lines
  const char* help;
  const char* what;
};

TEST_F(ListScreenTest, TheSaleListPagesItsLinesByTheItemCount) {
  const SaleRow rows[] = {
      {9, 9, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "ESC,0 … 戻る", "nine items: one page"},
      {10, 10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "ESC,0 … 戻る  ↓,PageDown … 次ページ", "ten items, first page"},
      {10, 10, 1, {9}, "ESC,0 … 戻る  ↑,PageUp … 前ページ", "ten items, the tenth alone"},
      {10, 4, 0, {0, 1, 2, 3}, "ESC,0 … 戻る  ↓,PageDown … 次ページ",
       "fewer lines than items: the lines are what is shown, the items count the pages"},
  };
  // 600 / 11 = 54 pixels: a title, nine rows and the help. Row k starts at 10 + 54 * (k + 1), so
  // the first one is at 64.
  const int h = kHeight / 11;
  for (const SaleRow& row : rows) {
    CGameView& view = View();
    view.m_workItems.RemoveAll();
    view.m_data.m_ownedJewels.DeleteAll();
    // The page count is taken from the work list, which Own fills. The texts drawn come from
    // m_saleLines below.
    Own(row.items, 0);
    view.m_saleLines.RemoveAll();
    for (int i = 0; i < row.lines; ++i) {
      CString line;
      // The key number starts over on each page: the tenth line, i = 9, reads [1] again.
      line.Format("[%d] 宝石その%d", i % 9 + 1, i);
      view.m_saleLines.Add(line);
    }
    view.m_saleTitle = "宝石売却";
    view.m_saleRowsPerPage = 9;
    view.m_salePage = row.page;
    // With 0 as its second argument DrawSaleList draws over what is already there, so the ground
    // has to be laid first, and Shows is given the same one.
    view.m_backDC->FillSolidRect(&m_rect, kTown);
    view.DrawSaleList(m_rect, 0);

    CString title;
    title.Format("宝石売却 ( %d / %d )", row.page + 1, (row.items + 8) / 9);
    EXPECT_TRUE(Shows(Line(0, h), title, 780, DT_SINGLELINE | DT_VCENTER, kTitle, kTown, true))
        << row.what << ": " << static_cast<const char*>(title);
    for (size_t k = 0; k < row.shownLines.size(); ++k) {
      EXPECT_TRUE(Shows(Line(1 + int(k), h), view.m_saleLines[row.shownLines[k]], 900, DT_SINGLELINE, kWhite, kTown,
                        true))
          << row.what << ": row " << k;
    }
    const CRect help = Line(1 + int(row.shownLines.size()), h);
    EXPECT_TRUE(Shows(help, row.help, 780, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, kHelp, kTown, true)) << row.what;
    EXPECT_EQ(Count(m_rect, kHelp), Count(help, kHelp)) << row.what;
    // The corner pixel lies to the right of the lines, which end at 790, so it would change if the
    // list filled the ground.
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), kTown) << row.what << ": the town stays";
  }
}

TEST_F(ListScreenTest, AClosedSaleListDrawsNothingAndAnOpenOneFillsBlackWhenAsked) {
  Own(2, 0);
  CGameView& view = View();
  view.m_saleLines.Add("[1] 一つ目");
  view.m_saleLines.Add("[2] 二つ目");
  view.m_saleTitle = "骨董品売却";
  view.m_salePage = 0;
  view.m_backDC->FillSolidRect(&m_rect, kTown);
  view.DrawSaleList(m_rect, 0);
  EXPECT_EQ(Count(m_rect, kTown), kWidth * kHeight) << "no rows a page: no list is open, nothing drawn";
  view.m_saleRowsPerPage = 9;
  // Page -1 closes the list even though it now has rows a page. The call asks for the black fill
  // too, and a closed list must not do that either.
  view.m_salePage = -1;
  view.DrawSaleList(m_rect, 1);
  EXPECT_EQ(Count(m_rect, kTown), kWidth * kHeight) << "a closed list: nothing drawn";

  view.m_salePage = 0;
  view.DrawSaleList(m_rect, 1);
  // The fill covers the whole picture, so no pixel of the town is left, margins included.
  EXPECT_EQ(Count(m_rect, kTown), 0);
  // A rough limit: it shows that the rows were written at all, not what they say.
  EXPECT_GT(Count(m_rect, kWhite), 100);
  SaveShot("sale-list.png");
}

// A list page as the player sees it, saved as treasure-list.png in the build folder.
TEST_F(ListScreenTest, ScreenshotOfATreasureListPage) {
  // 16 items make two pages; the first shows the nine jewels and three of the antiques.
  Own(9, 7);
  CGameView& view = View();
  view.m_listPage = 0;
  view.DrawScreen(m_rect);
  SaveShot("treasure-list.png");
}

}  // namespace
