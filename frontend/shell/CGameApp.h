// CGameApp: the application object, with the process-wide records that the screens share.
#pragma once

#include "platform/gdi/EnhMetaFile.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/WinVersion.h"

class CMainFrame;

// One global instance (in the program's main). InitInstance opens the sound kit and the
// maximised main frame; ExitInstance frees the cached pictures and closes the kit.
class CGameApp : public CWinApp {
 public:
  CGameApp() = default;

  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnAppAbout();

 protected:
  // The main frame InitInstance opens; tests put another in its place.
  virtual CMainFrame* NewMainFrame();
};

// Filled at start-up; the town menu draws its logos only on the NT family.
extern OSVERSIONINFOA theOsVersionInfo;
// Loaded by the town menu on first use from "logo.emf" and "brinmoorlogo.emf"; null until
// then; deleted at exit.
extern HENHMETAFILE theLogoMetafile;
extern HENHMETAFILE theBrinmoorLogoMetafile;
