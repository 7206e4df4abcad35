// The real program headless, from its entry to its end, in an empty working folder: the new
// game's box, its files, the town music, the first screen (saved as a picture), a resize,
// and the close question answered No, then Yes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "frontend/shell/CGameApp.h"
#include "frontend/shell/CMainFrame.h"
#include "game/ScaleToRect.h"
#include "platform/afx/MessageBox.h"
#include "platform/gdi/CFont.h"

namespace {

// Built from GRAVELORN_BINARY_DIR rather than the working folder, which the test swaps for a
// temporary one and removes at the end.
const std::filesystem::path kScreens = GRAVELORN_BINARY_DIR "/tests/frontend/screens";

// Counts the pixels of r in image that satisfy is.
int Count(const QImage& image, const QRect& r, const std::function<bool(QRgb)>& is) {
  // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += is(image.pixel(x, y)) ? 1 : 0;
  return n;
}
// White must be exact and Dark needs each channel below 96, so the grey edges of smoothed glyphs
// count as neither.
bool White(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }
bool Dark(QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; }

// The game's own application with a script around it: boxes are recorded and answered
// (by the default button unless told), and the steps run from the message loop.
class ScriptedGameApp : public CGameApp {
 public:
  BOOL InitInstance() override {
    // The recorder has to stand before the base class starts up, so that a box raised during the
    // start is recorded and answered instead of waiting for a user. m_pMainWnd is read only after
    // that call, which sets it.
    m_boxes.emplace();
    BOOL started = CGameApp::InitInstance();
    m_frame = static_cast<CMainFrame*>(m_pMainWnd);
    After(300, [this] { FirstScreen(); });
    // A guard against hanging: if a step fails to lead to the next, the loop ends after 30 seconds
    // with a failure and exit code 1.
    QTimer::singleShot(30000, [] {
      ADD_FAILURE() << "the script did not end the program";
      QCoreApplication::exit(1);
    });
    return started;
  }
  int ExitInstance() override {
    m_exited = true;
    m_boxes.reset();  // before the Qt boxes are uninstalled
    return CGameApp::ExitInstance();
  }

  // Returns at once; the step runs later from the message loop. Each step queues the next,
  // FirstScreen to Resized to AnsweredNo, and captures this, so the application object must live
  // until the loop ends.
  void After(int ms, std::function<void()> step) { QTimer::singleShot(ms, std::move(step)); }
  // The view's client area as the screen shows it (without its sunken edge).
  QImage Shot() {
    CGameView& view = m_frame->View();
    // grab() takes the whole widget with its edge, so the client area is cut out at an offset of
    // one edge width from the left and the top.
    const QImage window = view.Peer()->Widget()->grab().toImage();
    CRect client;
    view.GetClientRect(&client);
    const int edge = view.EdgeWidth();
    return window.copy(edge, edge, client.Width(), client.Height());
  }

  // The steps use EXPECT and guard their indexing, because an ASSERT would return before the next
  // step is queued and leave the program running until the time limit.
  void FirstScreen() {
    CGameView& view = m_frame->View();
    const auto& boxes = m_boxes->Records();
    EXPECT_FALSE(boxes.empty());
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, "新しくゲームを開始します");
      EXPECT_EQ(boxes[0].caption, "初期化");
      EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONINFORMATION));
    }
    EXPECT_EQ(boxes.size(), 1u) << "no other box";
    EXPECT_TRUE(std::filesystem::exists("data/base.dat"));
    EXPECT_TRUE(std::filesystem::exists("data/0/1.dat"));
    EXPECT_EQ(view.m_bgmName, "bgm\\town.ogg") << "the town music is asked for";
    EXPECT_TRUE(m_frame->Peer()->Widget()->isMaximized());
    EXPECT_EQ(m_frame->Peer()->Widget()->windowTitle().toStdString(), "Gravelorn");
    EXPECT_GT(view.PaintCount(), 0);

    const QString face = CFont::MapFace("ＭＳ Ｐゴシック");
    EXPECT_TRUE(QFontDatabase::families().contains(face)) << "the message face has Japanese glyphs";
    const QImage shot = Shot();
    shot.save(QString::fromStdString((kScreens / "first.png").string()));
    CheckGuidanceBox(shot, "first screen");
    m_firstSize = shot.size();

    QWidget* window = m_frame->Peer()->Widget();
    // The window starts maximized, so it goes back to normal before it is given a size.
    window->showNormal();
    window->resize(700, 500);
    After(300, [this] { Resized(); });
  }

  void CheckGuidanceBox(const QImage& shot, const char* where) {
    // The box stands in the window's 4:3 text frame.
    const RECT frame = TextFrame(RECT{0, 0, shot.width(), shot.height()});
    // In a frame of 600 x 450 at the origin the box begins at (40, 30): pixel (41, 31) must be
    // white and (38, 28) dark. The strip searched for glyphs starts at (50, 37) and measures 500 x
    // 56.
    const int x = frame.left, y = frame.top, w = frame.right - frame.left, h = frame.bottom - frame.top;
    EXPECT_TRUE(White(shot.pixel(x + w / 15 + 1, y + h / 15 + 1))) << where << ": the box's corner";
    EXPECT_TRUE(Dark(shot.pixel(x + w / 15 - 2, y + h / 15 - 2))) << where << ": black around it";
    const QRect firstLines(x + w / 12, y + h / 12, w - 2 * (w / 12), h / 8);
    EXPECT_GT(Count(shot, firstLines, Dark), 200) << where << ": glyphs of the first lines";
    EXPECT_GT(Count(shot, firstLines, White), Count(shot, firstLines, Dark)) << where << ": on white";
    // Left counts bytes: the greeting's seven characters take three each in UTF-8, which makes 21.
    EXPECT_EQ(m_frame->View().m_message.Left(21), "はじめまして！") << where;
  }

  void Resized() {
    const QImage shot = Shot();
    shot.save(QString::fromStdString((kScreens / "resized.png").string()));
    EXPECT_NE(shot.size(), m_firstSize);
    CRect client;
    m_frame->View().GetClientRect(&client);
    EXPECT_EQ(shot.width(), client.Width());
    BITMAP info{};
    m_frame->View().m_backBitmap->GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, client.Width()) << "the back buffer was remade at the new size";
    EXPECT_EQ(info.bmHeight, client.Height());
    CheckGuidanceBox(shot, "after the resize");

    // Posted, not sent, so this step returns and queues the next check before the question comes
    // up.
    m_frame->PostMessage(WM_CLOSE);  // answered with the default button, No
    After(200, [this] { AnsweredNo(); });
  }

  void AnsweredNo() {
    const auto& boxes = m_boxes->Records();
    EXPECT_EQ(boxes.size(), 2u);
    if (boxes.size() >= 2) {
      EXPECT_EQ(boxes[1].text, "ゲームを終了しますか？");
      EXPECT_EQ(boxes[1].caption, "アプリケーションの終了");
      EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
      EXPECT_EQ(boxes[1].owner, static_cast<void*>(m_frame));
    }
    EXPECT_EQ(m_pMainWnd, m_frame) << "No keeps the program running";
    // Noted now, because by the time the test looks, the second close has set m_pMainWnd to null.
    m_keptRunning = m_pMainWnd == m_frame && m_frame->GetSafeHwnd() != nullptr;
    // The answer must be scripted before the close is handled. No further step is queued, as Yes
    // ends the loop.
    m_boxes->ScriptAnswer(IDYES);
    m_frame->PostMessage(WM_CLOSE);
  }

  // Optional so that it can be put in place at the start and removed at the exit, rather than
  // living exactly as long as the application object.
  std::optional<RecordingMessageBoxRouter> m_boxes;
  CMainFrame* m_frame = nullptr;
  QSize m_firstSize;
  bool m_keptRunning = false;
  bool m_exited = false;
};

TEST(ProgramEndToEndTest, StartsANewGameShowsTheGuidanceAndEndsOnlyOnYes) {
  // The 0 keeps a driver already set in the environment. Otherwise SDL's dummy driver lets the
  // music run without a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::create_directories(kScreens);
  const std::filesystem::path previous = std::filesystem::current_path();
  // mkdtemp replaces the six X's in the string itself, so afterwards pattern holds the path of the
  // new folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-program-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  std::filesystem::current_path(pattern);

  int code = -1;
  {
    // AfxWinMain is not handed the application, so the object must exist before the call. The
    // block ends its life before the folder is removed.
    ScriptedGameApp app;
    // Qt keeps using argc and argv as long as its application lives and may alter them, hence
    // static, writable storage.
    static char name[] = "gravelorn";
    static char* argv[] = {name, nullptr};
    code = AfxWinMain(1, argv);
    EXPECT_TRUE(app.m_keptRunning);
    EXPECT_TRUE(app.m_exited);
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "Yes destroyed the frame";
    EXPECT_FALSE(app.m_boxes.has_value());
  }
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(std::filesystem::exists("data/base.dat")) << "closing leaves the saves";

  // The old folder is restored first, so that the one being removed is no longer the working
  // folder.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(pattern);
}

}  // namespace
