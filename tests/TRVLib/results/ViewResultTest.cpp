// Tests of the results that show views, close frames, split messages into lines and change capacities and status powers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/frame/ViewTestSupport.h"
#include "platform/afx/TempWorkingFolder.h"
#include "TRVLib/results/TRV_ChangeParamResult.h"
#include "TRVLib/frame/TRV_Frame.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/results/TRV_MessageResult.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/results/TRV_RemoveFrameResult.h"
#include "TRVLib/rules/TRV_ResistStatus.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/world/TRV_Space.h"
#include "TRVLib/results/TRV_StatusChgPowResult.h"
#include "TRVLib/results/TRV_ViewResult.h"

namespace {

// Applies results to views, frames and capacities and checks both the answer of Apply and what it
// left behind. In these tests Apply answers 0 when a view was put up and has to be waited for, and
// 1 when there is nothing to wait for, even if nothing was done. The view tests share the frame
// work of the global theSpace, so the fixture insists on starting with no frames and takes all of
// them away again. Lines copies an MFC string array into a vector so that whole lists can be
// compared.
std::vector<std::string> Lines(const CStringArray& lines) {
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i) out.emplace_back(static_cast<LPCTSTR>(lines[i]));
  return out;
}

TEST(MessageLines, RunsOfLineFeedsSeparateAndOneCarriageReturnGoes) {
  struct Row {
    const char* message;
    std::vector<std::string> lines;
  };
  // In "a\r\n\nb\n" the two line feeds form one separator, the carriage return before them goes,
  // and the final line feed adds no empty line. Two carriage returns lose only the last one, so
  // "x\r" remains.
  const Row rows[] = {
      {"a\r\n\nb\n", {"a", "b"}},
      {"one", {"one"}},
      {"\n\n\n", {}},
      {"x\r\r\ny", {"x\r", "y"}},
      {"\r\nz", {"z"}},
      {"ぼうけん\nしゃ", {"ぼうけん", "しゃ"}},
  };
  for (const Row& row : rows) {
    // A new array for each row keeps lines of the row before out of the comparison.
    CStringArray lines;
    TRV_MessageResult::SplitLines(row.message, lines);
    EXPECT_EQ(Lines(lines), row.lines) << row.message;
  }
}

// theSpace's frame work with one bottom frame; every frame a test adds goes again.
class ViewResults : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    ASSERT_NE(theSpace.m_frameWork, nullptr);
    // The tests read the frame count as 1 for the bottom frame alone and 2 with a view on top,
    // which holds only from an empty start.
    ASSERT_EQ(frames().GetFrameCount(), 0);
    auto* bottom = new TRV_Frame;
    bottom->CreateSurface(nullptr, 16, 16);
    frames().PushFrame(bottom);
    // Cleared after the push, so that a value other than 0 later comes from the code under test.
    frames().m_bRedraw = 0;
  }
  void TearDown() override { frames().RemoveFrames(frames().GetFrameCount()); }
  static TRV_FrameWork& frames() { return *theSpace.m_frameWork; }

  TempWorkingFolder m_folder{"gravelorn-results"};
  TRV_ResultSet m_results;
  TRV_MessageView m_view;  // outlives TearDown, which hides it
  TRV_Object m_parameter;
};

TEST_F(ViewResults, AMessageIsCutIntoLinesShownAndWaitedFor) {
  // The mode has to be set before Apply, which decides there whether the message is split.
  m_view.m_nLineMode = 1;
  TRV_MessageResult message;
  message.m_view = &m_view;
  message.m_message = "a\r\n\nb\n";
  EXPECT_EQ(message.Apply(&m_results), 0);
  EXPECT_EQ(m_view.m_text, "a\r\n\nb\n");
  EXPECT_EQ(Lines(m_view.m_lines), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(m_view.m_nCurrentLine, 1) << "the m_view pages on from the second line";
  EXPECT_EQ(frames().GetFrameCount(), 2);

  // The view still has lines from the first message, so the second one replaces m_text but is not
  // split into m_lines.
  message.m_message = "c\nd";
  EXPECT_EQ(message.Apply(&m_results), 0);
  EXPECT_EQ(Lines(m_view.m_lines), (std::vector<std::string>{"a", "b"})) << "lines already there stay";
  EXPECT_EQ(m_view.m_text, "c\nd");
}

TEST_F(ViewResults, OutsideLineModeTheMessageIsOneLineAndMissingPartsDoNotWait) {
  TRV_MessageResult message;
  message.m_view = &m_view;
  // A view without a message and a message without a view both answer 1 and open no frame.
  EXPECT_EQ(message.Apply(&m_results), 1) << "no message";
  message.m_message = "p\nq";
  TRV_MessageResult noView;
  noView.m_message = "p";
  EXPECT_EQ(noView.Apply(&m_results), 1);
  EXPECT_EQ(frames().GetFrameCount(), 1);
  // m_nLineMode was left as constructed, so the line feed stays inside the single line.
  EXPECT_EQ(message.Apply(&m_results), 0);
  EXPECT_EQ(Lines(m_view.m_lines), (std::vector<std::string>{"p\nq"}));
}

TEST_F(ViewResults, AViewIsShownForItsParameterAndFramesAreClosedByCount) {
  TRV_ViewResult show;
  show.m_view = &m_view;
  EXPECT_EQ(show.Apply(&m_results), 1) << "no parameter: nothing shown";
  EXPECT_EQ(frames().GetFrameCount(), 1);
  show.m_param = &m_parameter;
  EXPECT_EQ(show.Apply(&m_results), 0);
  EXPECT_EQ(frames().GetFrameCount(), 2);

  // Showing the view may have asked for a redraw, so the flag is cleared before the refusals are
  // checked.
  frames().m_bRedraw = 0;
  // Two frames are open. A count of 3 is refused as a whole; it does not close the two that exist.
  for (int refused : {0, 3, -1}) {
    TRV_RemoveFrameResult remove;
    remove.m_nCount = refused;
    EXPECT_EQ(remove.Apply(&m_results), 1);
    EXPECT_EQ(frames().GetFrameCount(), 2) << refused;
    EXPECT_EQ(frames().m_bRedraw, 0) << refused;
  }
  TRV_RemoveFrameResult remove;
  remove.m_nCount = 1;
  EXPECT_EQ(remove.Apply(&m_results), 1);
  EXPECT_EQ(frames().GetFrameCount(), 1);
  EXPECT_NE(frames().m_bRedraw, 0);
}

TEST(CapacityResults, ParamChangesNeedAnActorAndPowerChangesAResistPowerStatus) {
  // The result knows its capacity only by name, and "str" below finds this declaration's capacity
  // in spite of the case.
  DeclaredInSpace<TRV_AccomCapaParam> str("STR");
  // With both maxima at 99 the reading 10 + 5 = 15 is not cut off.
  str->m_nMaxBase = 99;
  str->m_nMaxValue = 99;
  TRV_ParamObject holder;
  AddNewCapacity(holder, *str, 10);
  auto* power = new TRV_ResistPowerStatus;
  power->SetName("FIRE");
  // The pointer stays in use after the holder takes the status, to read the bonus directly: 2 + 3
  // = 5.
  power->m_power.m_nBonus = 2;
  holder.AddStatus(power, nullptr);
  TRV_ResultSet results;

  TRV_ChangeParamResult change;
  change.m_object = &holder;
  change.m_capacity = "str";
  change.m_nAmount = 5;
  EXPECT_EQ(change.Apply(&results), 1);
  EXPECT_EQ(holder.GetCapacity("STR")->GetValue(nullptr), 10) << "no actor: nothing happens";
  change.m_actor = &holder;
  EXPECT_EQ(change.Apply(&results), 1);
  EXPECT_EQ(holder.GetCapacity("STR")->GetValue(nullptr), 15);

  // No actor is set here, and the change still takes effect, unlike the parameter change above.
  TRV_StatusChgPowResult strengthen;
  strengthen.m_object = &holder;
  strengthen.m_status = "fire";
  strengthen.m_nAmount = 3;
  EXPECT_EQ(strengthen.Apply(&results), 1);
  EXPECT_EQ(power->m_power.m_nBonus, 5);
  // The holder has no such status: Apply still answers 1 and the bonus stays at 5.
  strengthen.m_status = "ICE";
  EXPECT_EQ(strengthen.Apply(&results), 1);
  EXPECT_EQ(power->m_power.m_nBonus, 5);
  EXPECT_EQ(results.GetSize(), 0);
}

}  // namespace
