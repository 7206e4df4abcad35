// Lines of list and combo boxes.
#include "platform/wnd/ListControl.h"

#include "platform/afx/Cp932.h"

namespace {
// Sorted boxes order Japanese text as the system's do: by its code-page bytes, letters
// compared without case.
CString SortKey(const CString& text) { return CString(afx::Utf8ToCp932(text.GetString()).c_str()); }
}  // namespace

// In a sorted box the line goes before the first one that compares greater, so equal lines keep
// the order they were added in. With "a" and "c" present, "B" passes "a", stops at "c" and answers
// 1. A null text becomes an empty line.
int ListControl::AddString(LPCTSTR lpszItem) {
  const CString text(lpszItem ? lpszItem : "");
  size_t at = m_items.size();
  if (Sorted()) {
    const CString key = SortKey(text);
    at = 0;
    while (at < m_items.size() && SortKey(m_items[at].text).CompareNoCase(key) <= 0) ++at;
  }
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, 0});
  if (m_selection >= static_cast<int>(at)) ++m_selection;
  SyncPeer();
  return static_cast<int>(at);
}

int ListControl::InsertString(int nIndex, LPCTSTR lpszItem) {
  // Every index out of range means the end, not just -1.
  if (nIndex < 0 || nIndex > GetCount()) nIndex = GetCount();
  m_items.insert(m_items.begin() + nIndex, ListItem{CString(lpszItem ? lpszItem : ""), 0});
  if (m_selection >= nIndex) ++m_selection;
  SyncPeer();
  return nIndex;
}

int ListControl::DeleteString(UINT nIndex) {
  // A caller's -1 arrives as a huge UINT and turns back into -1 here, which Valid refuses.
  const int index = static_cast<int>(nIndex);
  if (!Valid(index)) return LB_ERR;
  m_items.erase(m_items.begin() + index);
  if (m_selection == index) m_selection = -1;
  else if (m_selection > index) --m_selection;
  SyncPeer();
  return GetCount();
}

void ListControl::ResetContent() {
  m_items.clear();
  m_selection = -1;
  SyncPeer();
}

int ListControl::SetCurSel(int nSelect) {
  m_selection = Valid(nSelect) ? nSelect : -1;
  SyncPeer();
  return m_selection;
}

int ListControl::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  if (!Valid(nIndex)) return LB_ERR;
  m_items[static_cast<size_t>(nIndex)].data = dwItemData;
  return 0;
}

DWORD_PTR ListControl::GetItemData(int nIndex) const {
  return Valid(nIndex) ? m_items[static_cast<size_t>(nIndex)].data : static_cast<DWORD_PTR>(LB_ERR);
}

// Only this path notifies the parent; SetCurSel called by the program stays silent.
void ListControl::UserSelect(int nIndex) {
  if (!m_hWnd || !IsWindowEnabled()) return;
  SetCurSel(nIndex);
  if (Notifies() && GetParent())
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(this));
}
