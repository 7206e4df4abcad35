// A list box: lines with item data, optionally kept sorted by text.
#pragma once

#include <vector>

#include "platform/wnd/CWnd.h"
#include "platform/wnd/Controls.h"

struct ListItem {
  CString text;
  DWORD_PTR data = 0;
};

// The lines shared by list and combo boxes; indices are 0-based, -1 is "none".
class ListItems {
 public:
  int Add(const CString& text, bool sorted);
  int Insert(int index, const CString& text);
  int Delete(int index);
  void Reset();
  int Count() const { return static_cast<int>(m_items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return m_items[static_cast<size_t>(index)]; }
  ListItem& At(int index) { return m_items[static_cast<size_t>(index)]; }
  int m_selection = -1;

 private:
  std::vector<ListItem> m_items;
};

class CListBox : public CWnd {
 public:
  WndKind Kind() const override { return WndKind::ListBox; }

  int AddString(LPCTSTR lpszItem);
  int InsertString(int nIndex, LPCTSTR lpszItem);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const { return m_items.Count(); }
  int GetCurSel() const { return m_items.m_selection; }
  int SetCurSel(int nSelect);
  int GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;

  // A choice by the user (or a test): selects and, with LBS_NOTIFY, tells the parent.
  void UserSelect(int nIndex);
  const ListItems& Items() const { return m_items; }

 private:
  ListItems m_items;
};
