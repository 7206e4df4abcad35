// The about box and its template.
#include "frontend/shell/CAboutDlg.h"

namespace {

// Describes the about box in code and registers it under CAboutDlg::IDD when the first CAboutDlg
// is constructed, which is before DoModal can need it; later constructions find the template and
// change nothing.
void RegisterAboutTemplate() {
  if (FindDialogTemplate(CAboutDlg::IDD)) return;
  DialogTemplate about;
  about.caption = "Gravelornのバージョン情報";
  about.width = 300;
  about.height = 90;
  about.controls = {
      {WndKind::Static, 0xFFFF, "Gravelorn Version 1.0", CRect(60, 16, 280, 36), WS_VISIBLE | SS_LEFT},
      {WndKind::Button, IDOK, "OK", CRect(200, 52, 280, 76), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  RegisterDialogTemplate(CAboutDlg::IDD, std::move(about));
}

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD) { RegisterAboutTemplate(); }
