// The message-box routing point and its default (stderr) answer.
#include "platform/afx/MessageBox.h"

#include <cstdio>

namespace {

// Sends message boxes to one installed router, or to stderr when there is none. AfxMessageBox adds
// the application name as caption and calls AfxShowMessageBox, which picks the route. The router
// pointer and the name are process-wide and unlocked.
IMessageBoxRouter* g_router = nullptr;

CString& AppName() {
  // Never deleted, so the name stays usable during static destruction.
  static CString* name = new CString();
  return *name;
}

}  // namespace

IMessageBoxRouter* AfxSetMessageBoxRouter(IMessageBoxRouter* pRouter) {
  IMessageBoxRouter* previous = g_router;
  g_router = pRouter;
  return previous;
}

IMessageBoxRouter* AfxGetMessageBoxRouter() { return g_router; }

int AfxDefaultButtonAnswer(UINT type) {
  static const int answers[][3] = {
      {IDOK, IDOK, IDOK},             {IDOK, IDCANCEL, IDOK},
      {IDABORT, IDRETRY, IDIGNORE},   {IDYES, IDNO, IDCANCEL},
      {IDYES, IDNO, IDYES},           {IDRETRY, IDCANCEL, IDRETRY},
  };
  UINT set = type & MB_TYPEMASK;
  // MB_YESNO | MB_DEFBUTTON2 is 0x0104: set 4, button 1, so IDNO. Out-of-range values fall back to
  // 0.
  UINT button = (type & MB_DEFMASK) >> 8;
  if (set > 5) set = 0;
  if (button > 2) button = 0;
  return answers[set][button];
}

int AfxShowMessageBox(void* owner, const CString& text, const CString& caption, UINT type) {
  if (g_router) return g_router->Show(owner, text, caption, type);
  std::fprintf(stderr, "[%s] %s\n", caption.GetString(), text.GetString());
  return AfxDefaultButtonAnswer(type);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
  return AfxShowMessageBox(nullptr, CString(lpszText), AfxGetAppName(), nType);
}

void AfxSetAppName(const CString& name) { AppName() = name; }

CString AfxGetAppName() { return AppName(); }
