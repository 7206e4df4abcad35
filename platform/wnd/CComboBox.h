// A drop-down list of lines with item data; a choice always tells the parent.
#pragma once

#include "platform/wnd/ListControl.h"

class CComboBox : public ListControl {
 public:
  WndKind Kind() const override { return WndKind::ComboBox; }
  void GetLBText(int nIndex, CString& rString) const {
    rString = Valid(nIndex) ? LineText(nIndex) : CString();
  }

 protected:
  bool Sorted() const override { return (GetStyle() & CBS_SORT) != 0; }
  bool Notifies() const override { return true; }
};
