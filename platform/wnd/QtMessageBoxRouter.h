// Message boxes as Qt message boxes, owned by the owner's window when there is one.
#pragma once

#include "platform/afx/MessageBox.h"

class QMessageBox;

class QtMessageBoxRouter : public IMessageBoxRouter {
 public:
  // owner is the CWnd that asked, or null. During a paint the box is put off.
  int Show(void* owner, const CString& text, const CString& caption, UINT type) override;
  // The box Show would run, not yet shown (tests look at it).
  static QMessageBox* Build(void* owner, const CString& text, const CString& caption, UINT type);
  static int AnswerOf(int qtButton);
};
