// Start-up and shutdown of the application.
#include "frontend/shell/CGameApp.h"

#include <stdlib.h>

#include <cstring>

#include "frontend/shell/CAboutDlg.h"
#include "frontend/shell/CMainFrame.h"
#include "game/GdiObjectCache.h"
#include "platform/gls/GlsLibrary.h"
#include "res/StringTable.h"

// Brings the program up around one main frame and releases the shared resources when it ends.
// InitInstance installs the strings before loading the title, and records the system version
// before the town pictures start loading in the background. The logo handles stay null until the
// town menu or ExitInstance claims the preloaded ones.
OSVERSIONINFOA theOsVersionInfo;
HENHMETAFILE theLogoMetafile = nullptr;
HENHMETAFILE theBrinmoorLogoMetafile = nullptr;

BOOL CGameApp::InitInstance() {
  InstallStringTable();
  CString title;
  if (title.LoadString(IDS_MAINFRAME_TITLE)) AfxSetAppName(title);

  AfxEnableControlContainer();
  Enable3dControlsStatic();
  SetRegistryKey("Brinmoor");

  std::memset(&theOsVersionInfo, 0, sizeof theOsVersionInfo);
  theOsVersionInfo.dwOSVersionInfoSize = 148;
  if (!GetVersionExA(&theOsVersionInfo)) {
    AfxMessageBox("ＯＳバージョン情報の取得に失敗しました", MB_ICONEXCLAMATION);
  }

  // Must follow GetVersionExA: the preload copies dwPlatformId when it starts its worker, and on
  // anything but the NT family it reads no logos.
  CGameView::PreloadTownScreen();
  // The sound kit would otherwise turn SIGINT and SIGTERM into events nobody reads, and
  // the program could not be stopped from outside.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  glsInitializeLibrary();

  CMainFrame* frame = NewMainFrame();
  m_pMainWnd = frame;
  if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    // A frame whose window failed in OnCreate has already deleted itself.
    if (m_pMainWnd == frame) {
      m_pMainWnd = nullptr;
      delete frame;
    }
    AfxMessageBox("メインウィンドウを作成できませんでした。終了します。", MB_ICONSTOP);
    return FALSE;
  }
  frame->SetMenu(nullptr);
  frame->ShowWindow(SW_SHOWMAXIMIZED);
  frame->UpdateWindow();
  return TRUE;
}

CMainFrame* CGameApp::NewMainFrame() { return new CMainFrame; }

int CGameApp::ExitInstance() {
  GdiObjectCache.DeleteAll();
  // Waits for the logo worker if nobody has claimed its result, and moves the handles into the
  // globals so that the loop below deletes them too. Without this, quitting before the town menu's
  // first paint would leak both metafiles.
  CGameView::ClaimPreloadedTownLogos();
  for (HENHMETAFILE* logo : {&theLogoMetafile, &theBrinmoorLogoMetafile}) {
    if (*logo) DeleteEnhMetaFile(*logo);
    *logo = nullptr;
  }
  glsCloseLibrary();
  return CWinApp::ExitInstance();
}

BOOL CGameApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (nID == ID_APP_ABOUT) {
    OnAppAbout();
    return TRUE;
  }
  return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CGameApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}
