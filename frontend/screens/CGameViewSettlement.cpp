// The refiner's settlement tables: jewels and antiques revealed one row per key, then the totals.
#include <cstdint>

#include "frontend/view/CGameView.h"
#include "game/ScaleToRect.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kVoidColour = RGB(208, 0, 255);
constexpr COLORREF kTotalColour = RGB(255, 255, 128);
constexpr int kRowsPerPage = 10;

// Left and right edges of one column.
struct Span {
  int left = 0;
  int right = 0;
  CRect At(int top, int bottom) const { return CRect(left, top, right, bottom); }
};

// The columns of one table; the antique table has no class column (hasClass false).
struct SettlementColumns {
  bool hasClass = false;
  Span itemClass, name, value, fame, remarks;
  // Where "合計" stands: the class and name columns together, or the name column.
  Span NameArea() const { return {hasClass ? itemClass.left : name.left, name.right}; }
};

Span Follow(const Span& previous, int gap, int width) {
  return {previous.right + gap, previous.right + gap + width};
}

SettlementColumns LayColumns(const CRect& rect, bool jewels) {
  const int w = rect.Width();
  const int m = w / 100;
  const int g = w / 120;
  const int u = w - 2 * m;
  SettlementColumns c;
  c.hasClass = jewels;
  if (jewels) {
    c.itemClass = {rect.left + m, rect.left + 11 * u / 60};
    c.name = Follow(c.itemClass, g, 22 * u / 67);
    c.value = Follow(c.name, g, 16 * u / 67);
  } else {
    c.name = {rect.left + m, rect.left + 34 * u / 60};
    c.value = Follow(c.name, g, 14 * u / 67);
  }
  c.fame = Follow(c.value, g, 10 * u / 67);
  c.remarks = Follow(c.fame, g, 4 * u / 67);
  return c;
}

void Write(CDC& dc, const char* text, const CRect& cell, UINT format) {
  CRect area = cell;
  dc.DrawText(text, &area, format);
}

// "[" at the left and "]" at the right of a bracketed column.
void Brackets(CDC& dc, const CRect& cell) {
  Write(dc, "[", cell, DT_SINGLELINE | DT_VCENTER);
  Write(dc, "]", cell, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

CString ClassWord(const ZQV_Item& item) {
  if (item.m_kind == ZQV_ItemAntique) return item.GetForm() == ZQV_FormSmall ? "Small" : "Large";
  return GetLevelWordEnglish(static_cast<int>(item.GetLevel()));
}

void DrawHeader(CDC& dc, const SettlementColumns& c, int top, int bottom, bool jewels) {
  constexpr UINT kFormat = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;
  if (c.hasClass) Write(dc, "クラス", c.itemClass.At(top, bottom), kFormat);
  Write(dc, jewels ? "宝石名" : "骨董品名", c.name.At(top, bottom), kFormat);
  Write(dc, "評価額", c.value.At(top, bottom), kFormat);
  Write(dc, "知名度", c.fame.At(top, bottom), kFormat);
  Write(dc, "備考", c.remarks.At(top, bottom), kFormat);
}

void DrawItemRow(CDC& dc, const SettlementColumns& c, const ZQV_Item& item, int top, int bottom) {
  const bool isVoid = (static_cast<DWORD>(item.m_grade) & ZQV_GradeVoidMark) != 0;
  dc.SetTextColor(isVoid ? kVoidColour : kWhite);
  if (c.hasClass) Brackets(dc, c.itemClass.At(top, bottom));
  Brackets(dc, c.value.At(top, bottom));
  Brackets(dc, c.fame.At(top, bottom));
  if (c.hasClass) Write(dc, ClassWord(item), c.itemClass.At(top, bottom), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  Write(dc, item.GetName(), c.name.At(top, bottom), DT_SINGLELINE | DT_VCENTER);
  CString text;
  text.Format("$%d]", item.GetValue());
  Write(dc, text, c.value.At(top, bottom), DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  text.Format("%+d]", item.GetFame());
  Write(dc, text, c.fame.At(top, bottom), DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  Write(dc, isVoid ? "罠" : "----", c.remarks.At(top, bottom), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

// Every item of the refiner counts, void ones too. The jewels' fame total is shown as a
// 32-bit number, wrapping as it always has; the antiques' in 64 bits.
void DrawTotals(CDC& dc, const SettlementColumns& c, const ZQV_ItemArray& items, int top, int bottom) {
  LONGLONG value = 0;
  LONGLONG fame = 0;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    value += items.GetItem(i)->GetValue();
    fame += items.GetItem(i)->GetFame();
  }
  dc.SetTextColor(kTotalColour);
  Write(dc, "合計", c.NameArea().At(top, bottom), DT_SINGLELINE | DT_RIGHT);
  Write(dc, "[", c.value.At(top, bottom), DT_SINGLELINE);
  Write(dc, "[", c.fame.At(top, bottom), DT_SINGLELINE);
  CString text;
  text.Format("$%I64d]", value);
  Write(dc, text, c.value.At(top, bottom), DT_SINGLELINE | DT_RIGHT);
  if (c.hasClass) {
    text.Format("%+d]", static_cast<int>(static_cast<std::uint32_t>(fame)));
  } else {
    text.Format("%+I64d]", fame);
  }
  Write(dc, text, c.fame.At(top, bottom), DT_SINGLELINE | DT_RIGHT);
}

// step 1 shows the introduction; step s from 2 on reveals item s - 2, ten to a page, and
// the step after the last item adds the totals.
// The table is laid out in the client's 4:3 text frame.
void DrawSettlement(CDC& dc, const CRect& client, const CString& face, const ZQV_ItemArray& items, LONGLONG step,
                    bool jewels) {
  const CRect rect = TextFrame(client);
  const int h = rect.Height();
  const int saved = dc.SaveDC();
  dc.SetBkColor(RGB(0, 0, 0));
  CFont font;
  font.CreatePointFont(ScaleToRect(rect, 750), face, &dc);
  dc.SelectObject(&font);
  dc.SetTextColor(kWhite);

  const SettlementColumns columns = LayColumns(rect, jewels);
  DrawHeader(dc, columns, rect.top, rect.top + h / 13, jewels);
  CPen pen(PS_SOLID, 2, kWhite);
  dc.SelectObject(&pen);
  dc.MoveTo(rect.left, rect.top + h / 13 + 2);
  dc.LineTo(rect.right, rect.top + h / 13 + 2);
  const int headerBottom = rect.top + h / 13 + 4;

  if (step == 1) {
    dc.SetTextColor(kVoidColour);
    Write(dc, "これより清算を行います。何かキーを押してください。", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }

  const LONGLONG last = step - 2;
  const INT_PTR count = items.GetSize();
  int bottom = headerBottom;
  for (LONGLONG i = last / kRowsPerPage * kRowsPerPage; i <= last && i < count; ++i) {
    const int top = bottom + 1;
    bottom = top + h / 12;
    DrawItemRow(dc, columns, *items.GetItem(static_cast<INT_PTR>(i)), top, bottom);
  }

  if (last >= count) {
    dc.MoveTo(rect.left, bottom + 2);
    dc.LineTo(rect.right, bottom + 2);
    DrawTotals(dc, columns, items, bottom + 5, rect.bottom);
  }
  dc.RestoreDC(saved);
}

}  // namespace

void CGameView::DrawJewelSettlement(const CRect& rect) {
  DrawSettlement(*m_backDC, rect, m_fontFace, m_data.m_refiningJewels, m_settlementStep, true);
}

void CGameView::DrawAntiqueSettlement(const CRect& rect) {
  DrawSettlement(*m_backDC, rect, m_fontFace, m_data.m_refiningAntiques, -LONGLONG{m_settlementStep}, false);
}
