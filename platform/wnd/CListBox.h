// A list box: lines with item data, kept sorted by text with LBS_SORT.
#pragma once

#include "platform/wnd/ListControl.h"

class CListBox : public ListControl {
 public:
  WndKind Kind() const override { return WndKind::ListBox; }
  int GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const { return Valid(nIndex) ? LineText(nIndex).GetLength() : LB_ERR; }

 protected:
  bool Sorted() const override { return (GetStyle() & LBS_SORT) != 0; }
  bool Notifies() const override { return (GetStyle() & LBS_NOTIFY) != 0; }
};
