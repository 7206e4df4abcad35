// The application's start-up when the main window cannot be made, and what its exit frees.
#include "tests/frontend/GameViewTestSupport.h"
#include "frontend/shell/CGameApp.h"
#include "frontend/shell/CMainFrame.h"
#include "game/GdiObjectCache.h"
#include "platform/gdi/CBitmap.h"

namespace {

// Calls InitInstance and ExitInstance directly and reads back the globals they touch. A frame
// whose OnCreate returns -1 makes window creation fail, and the NewMainFrame hook puts that frame
// into an otherwise ordinary application. The second test skips InitInstance and fills the picture
// cache and the logo handle by hand.
class BrokenFrame : public CMainFrame {
 public:
  int OnCreate(LPCREATESTRUCT) override { return -1; }
};

class AppWithBrokenFrame : public CGameApp {
 protected:
  CMainFrame* NewMainFrame() override { return new BrokenFrame; }
};

using GameAppTest = GameViewTest;

TEST_F(GameAppTest, AMainWindowThatCannotBeMadeEndsTheProgramWithABox) {
  AppWithBrokenFrame app;
  EXPECT_FALSE(app.InitInstance()) << "the program ends instead of running without a window";
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  ASSERT_FALSE(m_boxes->Records().empty());
  EXPECT_EQ(m_boxes->Records().back().text, "メインウィンドウを作成できませんでした。終了します。");
  EXPECT_EQ(m_boxes->Records().back().type, static_cast<UINT>(MB_ICONSTOP));
  EXPECT_EQ(app.m_strRegistryKey, "Brinmoor");
  EXPECT_EQ(theOsVersionInfo.dwPlatformId, VER_PLATFORM_WIN32_NT) << "the town menu will draw its logos";
  EXPECT_EQ(AfxGetAppName(), "Gravelorn");
  // MFC calls ExitInstance after a failed InitInstance as well, so the test does the same by hand.
  app.ExitInstance();
}

TEST_F(GameAppTest, ExitFreesTheCachedPicturesAndTheLogos) {
  CGameApp app;
  glsInitializeLibrary();  // ExitInstance closes the kit once
  auto* picture = new CBitmap;
  picture->CreateCompatibleBitmap(nullptr, 4, 4);
  // From here the picture belongs to the cache. The test never deletes it and must not use the
  // pointer after ExitInstance.
  GdiObjectCache.SetAt(190, picture);
  CGdiObject* found = nullptr;
  ASSERT_TRUE(GdiObjectCache.Lookup(190, found));
  EXPECT_EQ(found, picture);
  EXPECT_FALSE(GdiObjectCache.Lookup(191, found));
  theLogoMetafile = GetEnhMetaFileA(GRAVELORN_SOURCE_DIR "/assets/logo.emf");
  ASSERT_NE(theLogoMetafile, nullptr);

  EXPECT_EQ(app.ExitInstance(), 0);
  EXPECT_EQ(GdiObjectCache.GetCount(), 0) << "the picture was deleted, and the leak checker agrees";
  EXPECT_EQ(theLogoMetafile, nullptr);
  EXPECT_EQ(theBrinmoorLogoMetafile, nullptr);
}

}  // namespace
