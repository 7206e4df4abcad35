// The paged text screens: the treasure list over everything and the sale list over the town.
#include "frontend/view/CGameView.h"
#include "frontend/view/ShadowedText.h"
#include "game/ScaleToRect.h"

namespace {

constexpr int kTreasureRowsPerPage = 12;
constexpr COLORREF kTitleColour = RGB(255, 255, 208);
constexpr COLORREF kHelpColour = RGB(255, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Rounds up, so a partly filled last page counts: 25 items at 12 per page make 3 pages, and 24
// make 2. An empty list gives 0.
int PageCount(INT_PTR items, int rowsPerPage) { return static_cast<int>((items + rowsPerPage - 1) / rowsPerPage); }

// Pages count from 0. With three pages, the first offers only the next key, the middle one both,
// and the last only the previous key.
CString HelpLine(const char* close, int page, int pages) {
  CString help = close;
  if (page > 0) help += "  ↑,PageUp … 前ページ";
  if (page + 1 < pages) help += "  ↓,PageDown … 次ページ";
  return help;
}

// Writes a list line by line: a title, rows and the help line, each on the next line of
// height / (rows + 2) pixels, from a margin of width / 80 of the client's 4:3 text frame.
// Saves the DC's state
// first (and fills the client black when asked) and restores it when it goes.
class ListWriter {
 public:
  // SaveDC runs in the initialiser list, ahead of any change to the DC, so the destructor can undo
  // the fonts, colours and background mode together.
  ListWriter(CDC& dc, const CRect& client, int rowsPerPage, const CString& face, bool fill, bool shadowed)
      : m_dc(dc), m_saved(dc.SaveDC()), m_shadowed(shadowed) {
    // The fill covers the whole client, while the text keeps to the 4:3 frame within it.
    if (fill) dc.FillSolidRect(&client, kBlack);
    const CRect frame = TextFrame(client);
    // The two extra lines are for title and help: 12 rows in a frame 700 pixels high give lines of
    // 50.
    m_height = frame.Height() / (rowsPerPage + 2);
    const int margin = frame.Width() / 80;
    m_line = CRect(frame.left + margin, frame.top + margin, frame.right - margin, frame.top + margin + m_height);
    m_titleFont.CreatePointFont(ScaleToRect(frame, 780), face, &dc);
    m_rowFont.CreatePointFont(ScaleToRect(frame, 900), face, &dc);
    dc.SetBkMode(TRANSPARENT);
  }
  // The restore runs before the font members are destroyed, so neither font is still selected in
  // the DC when it is deleted.
  ~ListWriter() { m_dc.RestoreDC(m_saved); }
  // A copy would restore the same saved state a second time.
  ListWriter(const ListWriter&) = delete;
  ListWriter& operator=(const ListWriter&) = delete;

  void Title(const CString& text) { Write(m_titleFont, text, DT_SINGLELINE | DT_VCENTER, kTitleColour); }
  void Row(const CString& text) { Write(m_rowFont, text, DT_SINGLELINE, kWhite); }
  void Help(const CString& text) { Write(m_titleFont, text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, kHelpColour); }

 private:
  // Each call moves the line down one step, so the order of calls is the order on screen: title,
  // rows, help. On a short last page the help line follows directly after the last row.
  void Write(CFont& font, const CString& text, UINT format, COLORREF colour) {
    m_dc.SelectObject(&font);
    if (m_shadowed) {
      DrawShadowedText(m_dc, text, m_line, format, colour);
    } else {
      CRect lit = m_line;
      m_dc.SetTextColor(colour);
      m_dc.DrawText(text, &lit, format);
    }
    m_line.OffsetRect(0, m_height);
  }

  CDC& m_dc;
  int m_saved;
  int m_height = 0;
  bool m_shadowed;
  CRect m_line;
  CFont m_titleFont;
  CFont m_rowFont;
};

}  // namespace

// The total covers everything owned, while the rows show only the current page of m_workItems.
void CGameView::DrawTreasureList(const CRect& rect) {
  ListWriter writer(*m_backDC, rect, kTreasureRowsPerPage, m_fontFace, true, false);
  const INT_PTR count = m_workItems.GetSize();
  const int pages = PageCount(count, kTreasureRowsPerPage);
  const int page = m_listPage;
  const LONGLONG total = m_data.m_ownedAntiques.GetTotalValue(TRUE) + m_data.m_ownedJewels.GetTotalValue(TRUE);
  CString title;
  title.Format("宝物一覧 ( %d / %d )  総評価額 $%I64d", page + 1, pages, total);
  writer.Title(title);
  // The third page (page 2) covers items 24 to 35. The loop also stops at the end of the list, and
  // a page beyond it shows no rows.
  const INT_PTR first = INT_PTR{page} * kTreasureRowsPerPage;
  for (INT_PTR i = first; i < count && i < first + kTreasureRowsPerPage; ++i) {
    writer.Row(m_workItems.GetItem(i)->FormatListRow(TRUE));
  }
  writer.Help(HelpLine("SPACE,ESC,0 … 戻る", page, pages));
}

// Without a fill, the list is written over what is already on the back buffer, and the shadows
// keep it readable there.
void CGameView::DrawSaleList(const CRect& rect, int fill) {
  const int rowsPerPage = m_saleRowsPerPage;
  if (rowsPerPage <= 0 || m_salePage < 0) return;  // no sale list is open
  ListWriter writer(*m_backDC, rect, rowsPerPage, m_fontFace, fill != 0, true);
  // Pages are counted from m_workItems, but the rows come from m_saleLines, so both have to
  // describe the same sale.
  const int pages = PageCount(m_workItems.GetSize(), rowsPerPage);
  const int page = m_salePage;
  CString title;
  title.Format("%s ( %d / %d )", m_saleTitle, page + 1, pages);
  writer.Title(title);
  const INT_PTR first = INT_PTR{page} * rowsPerPage;
  for (INT_PTR i = first; i < m_saleLines.GetSize() && i < first + rowsPerPage; ++i) writer.Row(m_saleLines[i]);
  writer.Help(HelpLine("ESC,0 … 戻る", page, pages));
}
