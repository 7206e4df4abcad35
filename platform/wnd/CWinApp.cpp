// The application object and the program's entry.
#include "platform/wnd/CWinApp.h"

#include <QApplication>

#include "platform/wnd/QtMessageBoxRouter.h"
#include "platform/wnd/QtWindowFactory.h"

// Holds the application pointer and takes the program from start to exit code. A CWinApp registers
// itself when constructed, so it must exist before AfxWinMain sets up Qt, the window factory and
// the message box router and calls InitInstance. Run enters the loop only when there is a main
// window by then.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

CWinApp::CWinApp(LPCTSTR lpszAppName) {
  g_app = this;
  if (lpszAppName) AfxSetAppName(CString(lpszAppName));
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  if (m_pMainWnd && QCoreApplication::instance()) QCoreApplication::exec();
  return ExitInstance();
}

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
}

int AfxWinMain(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  // The loop ends when the main frame is destroyed, not when the last visible window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  QtWindowFactory factory;
  WindowFactory* previousFactory = SetWindowFactory(&factory);
  QtMessageBoxRouter router;
  IMessageBoxRouter* previousRouter = AfxSetMessageBoxRouter(&router);

  int code = 1;
  if (CWinApp* app = AfxGetApp()) code = app->InitInstance() ? app->Run() : app->ExitInstance();

  // Router and factory live on this stack frame, so the earlier ones are put back before it goes.
  AfxSetMessageBoxRouter(previousRouter);
  SetWindowFactory(previousFactory);
  return code;
}
