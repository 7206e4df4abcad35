// List box text.
#include "platform/wnd/CListBox.h"

// Copies out a line's text; a refused index answers LB_ERR and leaves rString untouched.
int CListBox::GetText(int nIndex, CString& rString) const {
  if (!Valid(nIndex)) return LB_ERR;
  rString = LineText(nIndex);
  return rString.GetLength();
}
