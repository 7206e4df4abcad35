// Shared pieces of the dialog tests: a small string table, a modal-run guard and control access.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/afx/MessageBox.h"
#include "platform/wnd/CButton.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/WndTestSupport.h"

// Installs a string table holding only the given texts for the guard's lifetime.
class TestStringTable {
 public:
  explicit TestStringTable(std::map<UINT, CString> texts) {
    Texts() = std::move(texts);
    AfxSetStringTable(&Lookup);
  }
  ~TestStringTable() {
    AfxSetStringTable(nullptr);
    Texts().clear();
  }
  TestStringTable(const TestStringTable&) = delete;
  TestStringTable& operator=(const TestStringTable&) = delete;

 private:
  static std::map<UINT, CString>& Texts() {
    static std::map<UINT, CString> texts;
    return texts;
  }
  static bool Lookup(UINT nID, CString& rText) {
    auto it = Texts().find(nID);
    if (it == Texts().end()) return false;
    rText = it->second;
    return true;
  }
};

// Answers every modal dialog opened while it lives (nested ones too) with `driver`.
class ModalDriverGuard {
 public:
  explicit ModalDriverGuard(CDialog::ModalDriver driver) : m_previous(CDialog::SetModalDriver(std::move(driver))) {}
  ~ModalDriverGuard() { CDialog::SetModalDriver(std::move(m_previous)); }

 private:
  CDialog::ModalDriver m_previous;
};

inline CString ControlText(const CWnd& dlg, int id) {
  CString text;
  dlg.GetDlgItemText(id, text);
  return text;
}

inline void Press(CWnd& dlg, int id) {
  auto* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
  ASSERT_NE(button, nullptr) << "no button " << id;
  button->Click();
}
