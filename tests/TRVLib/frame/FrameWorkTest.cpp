// The frame work: pushing views on frames with surfaces of their own, removing frames, the
// frames' release of their bitmaps, and the log file under a temporary working folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "platform/afx/TempWorkingFolder.h"
#include "TRVLib/frame/TRV_Frame.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/frame/TRV_Interface.h"
#include "TRVLib/frame/TRV_WindowView.h"

namespace {

// A view that records its Show and Hide calls, in order, in a log shared by several views.
class RecordingView : public TRV_Interface {
 public:
  // The log is borrowed, not owned. The fixture's m_calls serves several views at once, so the
  // order of entries across views can be checked as one list.
  RecordingView(const char* name, std::vector<std::string>* log) : m_log(log) { SetName(name); }
  // Answers from a plain flag, so a test can preset m_shown and make the view look already shown
  // without a Show call.
  int IsShown() override { return m_shown; }
  int Show(CObject* pObject) override {
    m_shown = 1;
    m_log->push_back("show " + std::string(GetName()) + Arg(pObject));
    return 0;
  }
  void Hide(CObject* pParam) override {
    m_shown = 0;
    m_log->push_back("hide " + std::string(GetName()) + Arg(pParam));
  }
  // Turns the parameter into the tail of a log entry: an object named "party" gives "show list
  // party", and null gives "show list" with no trailing space. The cast is unchecked, so tests may
  // pass only TRV_Object instances here.
  static std::string Arg(CObject* p) {
    return p ? " " + std::string(static_cast<TRV_Object*>(p)->GetName()) : "";
  }

  int m_shown = 0;
  std::vector<std::string>* m_log;
};

// Each test runs in a fresh empty working folder, where the log file is written.
class FrameWorkTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureGuiApp(); }

  // Lays the first frame with a surface of the given size, since ShowView does nothing while there
  // is no frame. The redraw flag is cleared last, so a later 1 can only come from the call under
  // test.
  void PushBottom(int width, int height) {
    auto* bottom = new TRV_Frame;
    bottom->CreateSurface(nullptr, width, height);
    m_frameWork.PushFrame(bottom);
    m_frameWork.m_bRedraw = 0;
  }
  // Reads the log by its bare name, so it depends on the temporary working folder being current. A
  // missing file gives an empty list just as an empty file does; a test that must tell them apart
  // asks the file system instead. Binary mode keeps each line's bytes as written.
  static std::vector<std::string> LogLines() {
    std::ifstream in(TRV_FrameWork::kLogFileName, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static RECT ClipBox(CDC* dc) {
    RECT box{};
    dc->GetClipBox(&box);
    return box;
  }

  // Members are destroyed in reverse order, so the frame work goes first, while the call log and
  // the working folder still exist.
  TempWorkingFolder m_folder{"gravelorn-log"};
  std::vector<std::string> m_calls;
  TRV_FrameWork m_frameWork;
};

TEST_F(FrameWorkTest, ShowViewPushesAFrameWithASurfaceLikeTheTopOnes) {
  PushBottom(40, 30);
  // Narrows the bottom frame's 40 by 30 surface to a clip of 25 - 5 = 20 by 15 - 5 = 10. A new
  // surface sized from the bitmap instead of the clip box would then show up as 40 by 30.
  m_frameWork.GetTopFrame()->GetDC()->IntersectClipRect(5, 5, 25, 15);
  RecordingView view("list", &m_calls);
  TRV_Object parameter;
  parameter.SetName("party");
  m_frameWork.ShowView(&view, &parameter);
  ASSERT_EQ(m_frameWork.GetFrameCount(), 2);
  TRV_Frame* top = m_frameWork.GetTopFrame();
  EXPECT_EQ(top->m_pView, &view);
  EXPECT_EQ(top->m_pShowParameter, &parameter);
  EXPECT_EQ((std::vector<int>(top->m_values, top->m_values + 5)), (std::vector<int>{0, -1, 0, 0, 0}));
  EXPECT_EQ(top->m_scope.GetCoins().GetSize(), 0) << "an empty purse as the frame's scope";
  EXPECT_EQ(top->m_scope.GetValue(), 0);
  ASSERT_NE(top->GetDC(), nullptr);
  const RECT box = ClipBox(top->GetDC());
  EXPECT_EQ(box.right - box.left, 20) << "as wide as the top frame's clip box";
  EXPECT_EQ(box.bottom - box.top, 10);
  EXPECT_EQ(top->GetDC()->GetBkMode(), TRANSPARENT);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"show list party"}));
  EXPECT_EQ(m_frameWork.m_bRedraw, 1);
  // A view that is shown normally leaves no log line; only the refusal of a view already shown
  // does.
  EXPECT_TRUE(LogLines().empty());

  // The third surface takes its size from the second frame, whose box starts at 0 and is 20 wide,
  // so its right edge is again 20. The bottom frame's own clip, ending at 25, no longer matters.
  m_frameWork.ShowView(nullptr, nullptr);
  ASSERT_EQ(m_frameWork.GetFrameCount(), 3) << "a null view pushes an empty frame";
  EXPECT_EQ(m_frameWork.GetTopFrame()->m_pView, nullptr);
  EXPECT_EQ(ClipBox(m_frameWork.GetTopFrame()->GetDC()).right, 20);
}

TEST_F(FrameWorkTest, WithNoFrameNothingIsShownOrWritten) {
  RecordingView view("list", &m_calls);
  m_frameWork.ShowView(&view, nullptr);
  EXPECT_EQ(m_frameWork.GetFrameCount(), 0);
  EXPECT_TRUE(m_calls.empty());
  EXPECT_EQ(m_frameWork.m_bRedraw, 0);
  // LogLines would be empty for a missing and for an empty file alike, so the file's absence is
  // checked directly.
  EXPECT_FALSE(std::filesystem::exists(TRV_FrameWork::kLogFileName));
}

TEST_F(FrameWorkTest, AViewAlreadyShownIsOnlyLoggedOncePerCall) {
  PushBottom(8, 8);
  RecordingView view("宝の一覧", &m_calls);
  // Presets the flag that IsShown answers from. ShowView must then leave the frames, the view and
  // the redraw flag alone and write one line for each of the two calls.
  view.m_shown = 1;
  m_frameWork.ShowView(&view, nullptr);
  m_frameWork.ShowView(&view, nullptr);
  EXPECT_EQ(m_frameWork.GetFrameCount(), 1);
  EXPECT_TRUE(m_calls.empty());
  EXPECT_EQ(m_frameWork.m_bRedraw, 0);
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  // The pattern is a time stamp, the reporting class in brackets, and the message with the view's
  // name in brackets. Since regex_match needs the whole line, a stray carriage return or trailing
  // text fails too.
  const std::regex line(
      R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d \[TRV_FrameWork\] 既に表示中のウィンドウを表示しようとしました\[宝の一覧\])");
  for (const std::string& text : lines) EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST_F(FrameWorkTest, RemoveFramesHidesTheTopViewsLowestFirst) {
  PushBottom(8, 8);
  RecordingView a("a", &m_calls), b("b", &m_calls);
  TRV_Object pa, pb;
  pa.SetName("pa");
  pb.SetName("pb");
  m_frameWork.ShowView(&a, &pa);
  m_frameWork.ShowView(nullptr, nullptr);
  m_frameWork.ShowView(&b, &pb);
  // Drops the two "show" entries, so that what follows holds only hides.
  m_calls.clear();
  // Four frames are held: the bottom one and three shown ones. So 5 is one too many, and it is
  // refused whole rather than cut down to 4. The redraw flag is reset in each round so that every
  // refusal is judged by itself.
  for (int refused : {0, -1, 5}) {
    m_frameWork.m_bRedraw = 0;
    EXPECT_EQ(m_frameWork.RemoveFrames(refused), 0) << refused;
    EXPECT_EQ(m_frameWork.GetFrameCount(), 4) << refused;
    EXPECT_EQ(m_frameWork.m_bRedraw, 0) << refused;
  }
  EXPECT_TRUE(m_calls.empty());
  // Taking three of four frames leaves the bottom one. Although b lies above a, a is hidden first,
  // and each view gets back the parameter it was shown with.
  EXPECT_EQ(m_frameWork.RemoveFrames(3), 1);
  EXPECT_EQ(m_frameWork.GetFrameCount(), 1);
  EXPECT_EQ(m_frameWork.m_bRedraw, 1);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"hide a pa", "hide b pb"}))
      << "the empty frame hides nothing";
  EXPECT_EQ(m_frameWork.RemoveFrames(1), 1) << "the bottom frame may go too";
  EXPECT_EQ(m_frameWork.GetFrameCount(), 0);
}

TEST_F(FrameWorkTest, AWindowViewShownOnAFrameDrawsIntoItsSurface) {
  PushBottom(12, 12);
  TRV_WindowView view;
  // The swatch covers 2 to 6 in both directions, so pixel (3, 3) lies inside it and (8, 8)
  // outside, where the new surface is still black.
  view.AddElement(new SwatchAppear(RECT{2, 2, 6, 6}, RGB(0, 200, 0)));
  m_frameWork.ShowView(&view, nullptr);
  CDC* dc = m_frameWork.GetTopFrame()->GetDC();
  view.Draw(dc, 0);
  EXPECT_EQ(dc->GetPixel(3, 3), RGB(0, 200, 0));
  EXPECT_EQ(dc->GetPixel(8, 8), RGB(0, 0, 0));
  // Frame 0 is the bottom one. Its black pixel shows that the two frames do not share a bitmap.
  EXPECT_EQ(m_frameWork.GetFrame(0)->GetDC()->GetPixel(3, 3), RGB(0, 0, 0))
      << "the frame below keeps its own pixels";
}

TEST_F(FrameWorkTest, WriteLogAppendsToAnExistingFile) {
  { std::ofstream(TRV_FrameWork::kLogFileName) << "earlier line\n"; }
  // The message is put after the earlier line rather than replacing it. File name and line number
  // are accepted but do not reach the log, as the patterns below show.
  TRV_FrameWork::WriteLog("first", "file.h", 1, "Caller");
  TRV_FrameWork::WriteLog("second", nullptr, 0, nullptr);
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "earlier line");
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d \[Caller\] first)")))
      << lines[1] << ": the source file and line are not written";
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d \[\] second)")))
      << lines[2] << ": a null class name is empty";
}

TEST_F(FrameWorkTest, ALogFileThatCannotBeWrittenIsSwallowed) {
  // The rows fail at different stages: the first two when the file is opened for writing, the last
  // only when data reaches the device, since /dev/full opens normally and then reports no space.
  // Lambdas without captures convert to the plain function pointer.
  const struct {
    const char* what;
    void (*make)();
  } rows[] = {
      {"read-only file",
       [] {
         // The temporary stream is closed at the end of this statement, so its text is on disk
         // before the mode is changed to read-only.
         std::ofstream(TRV_FrameWork::kLogFileName) << "kept\n";
         ::chmod(TRV_FrameWork::kLogFileName, 0444);
       }},
      {"folder in its place", [] { std::filesystem::create_directory(TRV_FrameWork::kLogFileName); }},
      {"full device", [] { std::filesystem::create_symlink("/dev/full", TRV_FrameWork::kLogFileName); }},
  };
  for (const auto& row : rows) {
    // Clears the obstacle of the row before, be it file or folder. A symbolic link is removed
    // itself, not the device it points to.
    std::filesystem::remove_all(TRV_FrameWork::kLogFileName);
    row.make();
    EXPECT_NO_THROW(TRV_FrameWork::WriteLog("lost", "file.h", 1, "Caller")) << row.what;
  }
  // The first row again: without the power to ignore permissions the file stays as it was.
  std::filesystem::remove_all(TRV_FrameWork::kLogFileName);
  rows[0].make();
  TRV_FrameWork::WriteLog("lost", "file.h", 1, "Caller");
  // A process running as root may write in spite of mode 0444, so the unchanged content is checked
  // only for other users.
  if (::geteuid() != 0) EXPECT_EQ(LogLines(), (std::vector<std::string>{"kept"}));
}

TEST(FrameSurface, TheBitmapIsDeselectedBeforeItIsDeleted) {
  EnsureGuiApp();
  TRV_Frame frame;
  frame.CreateSurface(nullptr, 16, 9);
  ASSERT_NE(frame.GetBitmap(), nullptr);
  // A weak pointer watches the pixel data without keeping it alive, so its expiry proves that
  // neither the frame nor the device context still holds the bitmap.
  std::weak_ptr<GdiObjectData> pixels = frame.GetBitmap()->Data();
  RECT box{};
  frame.GetDC()->GetClipBox(&box);
  EXPECT_EQ(box.right, 16);
  frame.ReleaseBitmap();
  EXPECT_EQ(frame.GetBitmap(), nullptr);
  EXPECT_TRUE(pixels.expired()) << "a context still holding the bitmap would keep it alive";
  ASSERT_NE(frame.GetDC()->GetSafeHdc(), nullptr) << "the context itself lives on";
  frame.GetDC()->GetClipBox(&box);
  // A memory context starts out with a 1 by 1 bitmap. Its clip box shrinking from 16 to 1 shows
  // that this first bitmap was put back before the other was deleted.
  EXPECT_EQ(box.right, 1) << "with its own first bitmap selected back";
  frame.ReleaseBitmap();  // nothing left to release

  frame.CreateSurface(nullptr, 4, 4);
  std::weak_ptr<GdiObjectData> second = frame.GetBitmap()->Data();
  // Called again without a ReleaseBitmap in between, which CreateSurface must therefore do by
  // itself or the 4 by 4 bitmap would live on.
  frame.CreateSurface(nullptr, 5, 5);
  EXPECT_TRUE(second.expired()) << "a new surface releases the old bitmap";
}

}  // namespace
