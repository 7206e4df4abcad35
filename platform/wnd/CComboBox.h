// A drop-down list of lines with item data.
#pragma once

#include "platform/wnd/CListBox.h"

class CComboBox : public CWnd {
 public:
  WndKind Kind() const override { return WndKind::ComboBox; }

  int AddString(LPCTSTR lpszString);
  int InsertString(int nIndex, LPCTSTR lpszString);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const { return m_items.Count(); }
  int GetCurSel() const { return m_items.m_selection; }
  int SetCurSel(int nSelect);
  void GetLBText(int nIndex, CString& rString) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;

  // A choice by the user (or a test): selects and tells the parent (CBN_SELCHANGE).
  void UserSelect(int nIndex);
  const ListItems& Items() const { return m_items; }

 private:
  ListItems m_items;
};
