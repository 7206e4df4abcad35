// CWinApp: the one application object, its start-up and message loop.
#pragma once

#include "platform/wnd/CWnd.h"

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  // The application object registers itself; there is one per process.
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  // Runs the message loop until the main window is gone, then ExitInstance.
  virtual int Run();
  virtual int ExitInstance();

  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  BOOL Enable3dControlsStatic() { return TRUE; }
  HCURSOR LoadStandardCursor(LPCTSTR) const { return nullptr; }

  CWnd* m_pMainWnd = nullptr;
  CString m_strRegistryKey;
};

CWinApp* AfxGetApp();
// The program's entry: a Qt application with Qt windows and message boxes, then
// InitInstance, the loop and ExitInstance. Answers the exit code.
int AfxWinMain(int argc, char** argv);
