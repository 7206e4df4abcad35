// The paged text screens: the treasure list over everything and the sale list over the town.
#include "frontend/CGameView.h"
#include "game/ScaleToRect.h"

namespace {

constexpr int kTreasureRowsPerPage = 12;
constexpr COLORREF kTitleColour = RGB(255, 255, 208);
constexpr COLORREF kHelpColour = RGB(255, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Rounds up, so a part-filled last page counts: 25 items at 12 a page give (25 + 11) / 12 = 3
// pages, 24 give 2, and 0 give 0. rowsPerPage must not be zero.
int PageCount(INT_PTR items, int rowsPerPage) { return static_cast<int>((items + rowsPerPage - 1) / rowsPerPage); }

// page counts from 0. Each paging hint appears only when there is a page in that direction, so a
// list of one page shows the closing keys alone.
CString HelpLine(const char* close, int page, int pages) {
  CString help = close;
  if (page > 0) help += "  ↑,PageUp … 前ページ";
  if (page + 1 < pages) help += "  ↓,PageDown … 次ページ";
  return help;
}

// Once in black moved by (3, 3), then in colour in rect.
void DrawShadowed(CDC& dc, const CString& text, const CRect& rect, UINT format, COLORREF colour) {
  CRect shadow = rect;
  shadow.OffsetRect(3, 3);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.DrawText(text, &shadow, format);
  CRect lit = rect;
  dc.SetTextColor(colour);
  dc.DrawText(text, &lit, format);
}

}  // namespace

void CGameView::DrawTreasureList(const CRect& rect) {
  CDC& dc = *m_backDC;
  // The matching RestoreDC selects the earlier font back before the local CFont objects are
  // destroyed; a font must not be deleted while a DC still has it selected.
  const int saved = dc.SaveDC();
  dc.FillSolidRect(&rect, RGB(0, 0, 0));
  // Two rows beyond the items leave room for the title and the help line: a height of 700 gives
  // 700 / 14 = 50 for each row.
  const int h = rect.Height() / (kTreasureRowsPerPage + 2);
  const int m = rect.Width() / 80;
  CRect line(m, m, rect.right - m, m + h);

  CFont titleFont;
  // ScaleToRect yields tenths of a point, the unit CreatePointFont takes: with a larger side of
  // 1000, 780 becomes 221, or 22.1 points.
  titleFont.CreatePointFont(ScaleToRect(rect, 780), m_fontFace, &dc);
  dc.SelectObject(&titleFont);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTitleColour);
  const INT_PTR count = m_workItems.GetSize();
  const int pages = PageCount(count, kTreasureRowsPerPage);
  const int page = m_listPage;
  const LONGLONG total = m_data.m_ownedAntiques.GetTotalValue(TRUE) + m_data.m_ownedJewels.GetTotalValue(TRUE);
  CString title;
  title.Format("宝物一覧 ( %d / %d )  総評価額 $%I64d", page + 1, pages, total);
  dc.DrawText(title, &line, DT_SINGLELINE | DT_VCENTER);
  line.OffsetRect(0, h);

  CFont rowFont;
  rowFont.CreatePointFont(ScaleToRect(rect, 900), m_fontFace, &dc);
  dc.SelectObject(&rowFont);
  dc.SetTextColor(kWhite);
  const INT_PTR first = INT_PTR{page} * kTreasureRowsPerPage;
  // A short last page stops at count, and the help line then follows directly under its last row.
  for (INT_PTR i = first; i < count && i < first + kTreasureRowsPerPage; ++i) {
    dc.DrawText(m_workItems.GetItem(i)->FormatListRow(TRUE), &line, DT_SINGLELINE);
    line.OffsetRect(0, h);
  }

  dc.SelectObject(&titleFont);
  dc.SetTextColor(kHelpColour);
  dc.DrawText(HelpLine("SPACE,ESC,0 … 戻る", page, pages), &line, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  dc.RestoreDC(saved);
}

void CGameView::DrawSaleList(const CRect& rect, int fill) {
  const int rowsPerPage = m_saleRowsPerPage;
  // Returns before SaveDC, so nothing is left to restore.
  if (rowsPerPage <= 0 || m_salePage < 0) return;  // no sale list is open
  CDC& dc = *m_backDC;
  const int saved = dc.SaveDC();
  // Without fill the text goes over what the back buffer already holds, where the black shadow
  // keeps it readable.
  if (fill) dc.FillSolidRect(&rect, RGB(0, 0, 0));
  const int h = rect.Height() / (rowsPerPage + 2);
  const int m = rect.Width() / 80;
  CRect line(m, m, rect.right - m, m + h);

  CFont titleFont;
  titleFont.CreatePointFont(ScaleToRect(rect, 780), m_fontFace, &dc);
  dc.SelectObject(&titleFont);
  dc.SetBkMode(TRANSPARENT);
  // Pages are counted from m_workItems but the rows come from m_saleLines, so the two must stay in
  // step for the title and paging hints to match the rows.
  const int pages = PageCount(m_workItems.GetSize(), rowsPerPage);
  const int page = m_salePage;
  CString title;
  title.Format("%s ( %d / %d )", m_saleTitle, page + 1, pages);
  DrawShadowed(dc, title, line, DT_SINGLELINE | DT_VCENTER, kTitleColour);
  line.OffsetRect(0, h);

  CFont rowFont;
  rowFont.CreatePointFont(ScaleToRect(rect, 900), m_fontFace, &dc);
  dc.SelectObject(&rowFont);
  const INT_PTR first = INT_PTR{page} * rowsPerPage;
  for (INT_PTR i = first; i < m_saleLines.GetSize() && i < first + rowsPerPage; ++i) {
    DrawShadowed(dc, m_saleLines[i], line, DT_SINGLELINE, kWhite);
    line.OffsetRect(0, h);
  }

  dc.SelectObject(&titleFont);
  DrawShadowed(dc, HelpLine("ESC,0 … 戻る", page, pages), line, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, kHelpColour);
  dc.RestoreDC(saved);
}
