// The lines shared by list and combo boxes: text with item data, optionally sorted, and
// one selection. Indices are 0-based; -1 (LB_ERR, CB_ERR) is "none" or a failure.
#pragma once

#include <vector>

#include "platform/wnd/CWnd.h"
#include "platform/wnd/Controls.h"

struct ListItem {
  CString text;
  DWORD_PTR data = 0;
};

class ListControl : public CWnd {
 public:
  int AddString(LPCTSTR lpszItem);
  // nIndex -1 adds at the end; never sorted.
  int InsertString(int nIndex, LPCTSTR lpszItem);
  // Answers the lines left.
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const { return static_cast<int>(m_items.size()); }
  int GetCurSel() const { return m_selection; }
  // An index out of range clears the selection and answers -1.
  int SetCurSel(int nSelect);
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;

  // A choice by the user (or a test): selects and tells the parent when the style asks.
  void UserSelect(int nIndex);
  int LineCount() const { return GetCount(); }
  const CString& LineText(int nIndex) const { return m_items[static_cast<size_t>(nIndex)].text; }

 protected:
  bool Valid(int index) const { return index >= 0 && index < GetCount(); }
  virtual bool Sorted() const = 0;
  virtual bool Notifies() const = 0;

 private:
  std::vector<ListItem> m_items;
  int m_selection = -1;
};
