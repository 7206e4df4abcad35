// List and combo box lines.
#include "platform/wnd/CListBox.h"

#include "platform/afx/Cp932.h"

int ListItems::Add(const CString& text, bool sorted) {
  size_t at = m_items.size();
  if (sorted) {
    // Ordered as the system's list boxes order Japanese text: by its code-page bytes,
    // letters compared without case.
    const CString key(afx::Utf8ToCp932(text.GetString()).c_str());
    at = 0;
    while (at < m_items.size() &&
           CString(afx::Utf8ToCp932(m_items[at].text.GetString()).c_str()).CompareNoCase(key) <= 0)
      ++at;
  }
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, 0});
  if (m_selection >= static_cast<int>(at)) ++m_selection;
  return static_cast<int>(at);
}

int ListItems::Insert(int index, const CString& text) {
  if (index < 0 || index > Count()) index = Count();
  m_items.insert(m_items.begin() + index, ListItem{text, 0});
  if (m_selection >= index) ++m_selection;
  return index;
}

int ListItems::Delete(int index) {
  if (!Valid(index)) return LB_ERR;
  m_items.erase(m_items.begin() + index);
  if (m_selection == index) m_selection = -1;
  else if (m_selection > index) --m_selection;
  return Count();
}

void ListItems::Reset() {
  m_items.clear();
  m_selection = -1;
}

int CListBox::AddString(LPCTSTR lpszItem) {
  const int at = m_items.Add(CString(lpszItem ? lpszItem : ""), (GetStyle() & LBS_SORT) != 0);
  SyncPeer();
  return at;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
  const int at = m_items.Insert(nIndex, CString(lpszItem ? lpszItem : ""));
  SyncPeer();
  return at;
}

int CListBox::DeleteString(UINT nIndex) {
  const int left = m_items.Delete(static_cast<int>(nIndex));
  SyncPeer();
  return left;
}

void CListBox::ResetContent() {
  m_items.Reset();
  SyncPeer();
}

int CListBox::SetCurSel(int nSelect) {
  if (!m_items.Valid(nSelect)) {
    m_items.m_selection = -1;
    SyncPeer();
    return LB_ERR;
  }
  m_items.m_selection = nSelect;
  SyncPeer();
  return nSelect;
}

int CListBox::GetText(int nIndex, CString& rString) const {
  if (!m_items.Valid(nIndex)) return LB_ERR;
  rString = m_items.At(nIndex).text;
  return rString.GetLength();
}

int CListBox::GetTextLen(int nIndex) const {
  return m_items.Valid(nIndex) ? m_items.At(nIndex).text.GetLength() : LB_ERR;
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  if (!m_items.Valid(nIndex)) return LB_ERR;
  m_items.At(nIndex).data = dwItemData;
  return 0;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return m_items.Valid(nIndex) ? m_items.At(nIndex).data : static_cast<DWORD_PTR>(LB_ERR);
}

void CListBox::UserSelect(int nIndex) {
  if (!m_hWnd || !IsWindowEnabled()) return;
  SetCurSel(nIndex);
  if ((GetStyle() & LBS_NOTIFY) && GetParent())
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(this));
}
