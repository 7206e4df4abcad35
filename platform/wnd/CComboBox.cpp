// Combo box lines.
#include "platform/wnd/CComboBox.h"

// Edits a combo box's lines and selection in m_items and follows each change of them with
// SyncPeer. A selection made by the program through SetCurSel sends nothing; one made by the user
// goes through UserSelect, which also tells the parent.
int CComboBox::AddString(LPCTSTR lpszString) {
  const int at = m_items.Add(CString(lpszString ? lpszString : ""), (GetStyle() & CBS_SORT) != 0);
  SyncPeer();
  return at;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  const int at = m_items.Insert(nIndex, CString(lpszString ? lpszString : ""));
  SyncPeer();
  return at;
}

int CComboBox::DeleteString(UINT nIndex) {
  const int left = m_items.Delete(static_cast<int>(nIndex));
  SyncPeer();
  return left;
}

void CComboBox::ResetContent() {
  m_items.Reset();
  SyncPeer();
}

int CComboBox::SetCurSel(int nSelect) {
  // An index that Valid refuses clears the selection to -1, and the call then answers CB_ERR.
  m_items.m_selection = m_items.Valid(nSelect) ? nSelect : -1;
  SyncPeer();
  return m_items.m_selection >= 0 ? nSelect : CB_ERR;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  rString = m_items.Valid(nIndex) ? m_items.At(nIndex).text : CString();
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  if (!m_items.Valid(nIndex)) return CB_ERR;
  m_items.At(nIndex).data = dwItemData;
  return 0;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  return m_items.Valid(nIndex) ? m_items.At(nIndex).data : static_cast<DWORD_PTR>(CB_ERR);
}

void CComboBox::UserSelect(int nIndex) {
  if (!m_hWnd || !IsWindowEnabled()) return;
  // Selected before CBN_SELCHANGE is sent, so a handler asking for the selection gets the new
  // line.
  SetCurSel(nIndex);
  if (GetParent())
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(this));
}
