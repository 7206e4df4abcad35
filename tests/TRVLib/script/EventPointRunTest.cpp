// Running event-point scripts: block structure, Exit, pausing and resuming, cursors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptEvents.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/script/TRV_EventCursor.h"
#include "TRVLib/script/TRV_EventPoint.h"

namespace {

// Scripts are written as words: if0 and elif1 carry the answer of their condition, p:a logs a and
// asks for a pause, and any other plain word logs itself. The log thus shows what ran and in which
// order. Build appends to the one m_point; tests that go through a table make a point and a log
// per row instead.
class EventPointRun : public ::testing::Test {
 protected:
  void Build(const std::string& script) { AppendScript(m_point, m_log, script); }

  TRV_EventPoint m_point;
  ScriptLog m_log;
  TRV_ResultSet m_results;
};

// Once a branch has run, later ones are passed over even if their condition holds. In "if1 a if0 b
// else c end d elif1 e end z" the inner end returns to the outer level, whose branch is already
// taken, so e is skipped and a c d z remains. With no block open, a stray end or else changes
// nothing. An if whose end is missing skips the rest of the list.
TEST_F(EventPointRun, BlocksRunTheBranchesTheirConditionsChoose) {
  const struct {
    const char* script;
    const char* ran;
    int depth;  // the open levels left when the list ends
  } cases[] = {
      {"if0 a else b end c", "b c", 0},
      {"if0 a elif1 b else d end", "b", 0},
      {"if1 if0 a else b end x else y end", "b x", 0},
      {"if1 if1 a else b end x else y end", "a x", 0},
      {"if0 a end", "", 0},
      {"if0 a end z", "z", 0},
      {"if0 a elif0 b elif1 c else d end z", "c z", 0},
      {"if0 a elif0 b else d end z", "d z", 0},
      {"if1 a elif1 b else d end z", "a z", 0},
      {"if0 if1 a else b end c else d end z", "d z", 0},
      {"if0 a if1 b end c end z", "z", 0},
      {"if1 a if0 b else c end d elif1 e end z", "a c d z", 0},
      {"a end b", "a b", 0},
      {"a else b", "a b", 0},
      {"elif1 a end b", "a b", 0},
      {"elif0 a end b", "b", 0},
      {"if0 a else b", "b", 1},
      {"if0 a if1 b end c", "", 0},
  };
  for (const auto& c : cases) {
    TRV_EventPoint point;
    ScriptLog log;
    AppendScript(point, log, c.script);
    TRV_EventCursor cursor;
    TRV_ResultSet results;
    EXPECT_EQ(point.Run(cursor, results), 0) << c.script;
    EXPECT_EQ(Joined(log), c.ran) << c.script;
    EXPECT_EQ(cursor.m_index, point.GetCount()) << c.script;
    EXPECT_EQ(cursor.m_depth, c.depth) << c.script;
  }
}

// Exit leaves both index and depth as they are. In "if1 if0 x else a exit b end end c" the exit is
// command 5 and lies two blocks deep, hence 5 and 2.
TEST_F(EventPointRun, ExitEndsTheRunAtAnyDepthAndKeepsTheIndexOnIt) {
  const struct {
    const char* script;
    const char* ran;
    int exitAt;
    int depth;
  } cases[] = {
      {"exit a", "", 0, 0},
      {"a exit b", "a", 1, 0},
      {"if1 a exit b end c", "a", 2, 1},
      {"if1 if0 x else a exit b end end c", "a", 5, 2},
      {"if1 if1 if1 a exit end end end c", "a", 4, 3},
      {"if0 exit end a exit b", "a", 4, 0},
  };
  for (const auto& c : cases) {
    TRV_EventPoint point;
    ScriptLog log;
    AppendScript(point, log, c.script);
    TRV_EventCursor cursor;
    TRV_ResultSet results;
    EXPECT_EQ(point.Run(cursor, results), 0) << c.script;
    EXPECT_EQ(cursor.m_index, c.exitAt) << c.script;
    EXPECT_EQ(cursor.m_depth, c.depth) << c.script;
    // Because the index still points at the exit, a further run meets it again at once: it answers
    // 0 and adds nothing to the log.
    EXPECT_EQ(point.Run(cursor, results), 0) << c.script << ": later runs end at once";
    EXPECT_EQ(cursor.m_index, c.exitAt) << c.script;
    EXPECT_EQ(Joined(log), c.ran) << c.script;
  }
}

// Run answers 1 only if commands are left after the pause. In the first script the second call
// stops at index 5, on the else, with depth 1; the third must remember from the cursor that the
// branch was taken, skips e and runs f. A pausing last command answers 0, but one followed only by
// end answers 1.
TEST_F(EventPointRun, APauseStopsAfterTheCommandAndTheNextRunGoesOnFromThere) {
  struct Call {
    int answer;
    const char* ran;
    int index;
    int depth;
  };
  const struct {
    const char* script;
    std::vector<Call> calls;
  } cases[] = {
      {"a p:b c if1 p:d else e end f",
       {{1, "a b", 2, 0}, {1, "a b c d", 5, 1}, {0, "a b c d f", 9, 0}}},
      {"a p:b", {{0, "a b", 2, 0}}},
      {"p:a p:b", {{1, "a", 1, 0}, {0, "a b", 2, 0}}},
      {"if1 p:a end", {{1, "a", 2, 1}, {0, "a", 3, 0}}},
      {"p:a exit b", {{1, "a", 1, 0}, {0, "a", 1, 0}}},
  };
  for (const auto& c : cases) {
    TRV_EventPoint point;
    ScriptLog log;
    AppendScript(point, log, c.script);
    // One cursor and one log serve all calls of a script, so each expected text holds everything
    // logged so far.
    TRV_EventCursor cursor;
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
      const Call& want = c.calls[i];
      EXPECT_EQ(point.Run(cursor, m_results), want.answer) << c.script << " call " << i;
      EXPECT_EQ(Joined(log), want.ran) << c.script << " call " << i;
      EXPECT_EQ(cursor.m_index, want.index) << c.script << " call " << i;
      EXPECT_EQ(cursor.m_depth, want.depth) << c.script << " call " << i;
    }
  }
}

// There is one flag per level. Closing a block lowers m_depth but leaves its flag set, so a flag
// means something only for a level that is open.
TEST_F(EventPointRun, BranchFlagsGrowToTheDepthOpenedAndNeverShrink) {
  Build("if1 if1 if1 a end end end b");
  TRV_EventCursor cursor;
  EXPECT_EQ(m_point.Run(cursor, m_results), 0);
  ASSERT_EQ(cursor.m_branchFlags.GetSize(), 3);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(cursor.m_branchFlags[d], 1) << d;
  EXPECT_EQ(cursor.m_depth, 0);

  TRV_EventCursor longer;
  // A cursor may arrive with more flags than the script needs; the run uses the first three and
  // keeps the size.
  longer.m_branchFlags.SetSize(5);
  EXPECT_EQ(m_point.Run(longer, m_results), 0);
  EXPECT_EQ(longer.m_branchFlags.GetSize(), 5);
  EXPECT_EQ(longer.m_branchFlags[3], 0) << "levels never opened stay clear";
}

// The digit after each letter is the cursor's own local "who", which shows whose run logged it.
// The second cursor leaves the block while the first is still paused inside it, so the depths
// differ, 0 against 1, although both share one script.
TEST_F(EventPointRun, TwoCursorsRunOneScriptIndependently) {
  Build("if1 p:a else b end p:c d");
  TRV_EventCursor first;
  TRV_EventCursor second;
  first.m_locals.SetAt("who", "1");
  second.m_locals.SetAt("who", "2");
  EXPECT_EQ(m_point.Run(first, m_results), 1);
  EXPECT_EQ(m_point.Run(second, m_results), 1);
  EXPECT_EQ(m_point.Run(second, m_results), 1);
  EXPECT_EQ(first.m_depth, 1);
  EXPECT_EQ(second.m_depth, 0);
  EXPECT_EQ(m_point.Run(first, m_results), 1);
  EXPECT_EQ(m_point.Run(second, m_results), 0);
  EXPECT_EQ(m_point.Run(first, m_results), 0);
  EXPECT_EQ(Joined(m_log), "a1 a2 c2 c1 d2 d1");
}

// Negative indices are covered as well as those past the end, and the index is left unchanged
// instead of being pulled back into the list.
TEST_F(EventPointRun, AnIndexOutsideTheListAnswersZeroAndRunsNothing) {
  TRV_EventCursor cursor;
  EXPECT_EQ(m_point.Run(cursor, m_results), 0) << "an empty script";
  EXPECT_EQ(m_point.Step(cursor), 0);
  Build("a b");
  for (int index : {-1, 2, 1000}) {
    TRV_EventCursor outside;
    outside.m_index = index;
    EXPECT_EQ(m_point.Run(outside, m_results), 0) << index;
    EXPECT_EQ(m_point.Step(outside), 0) << index;
    EXPECT_EQ(outside.m_index, index);
  }
  EXPECT_TRUE(m_log.empty());
}

// Step moves the index first and then answers for the new position: from 0 to 1 a command remains,
// from 1 to 2 none does.
TEST_F(EventPointRun, StepAnswersWhetherCommandsRemain) {
  Build("a b");
  TRV_EventCursor cursor;
  EXPECT_EQ(m_point.Step(cursor), 1);
  EXPECT_EQ(m_point.Step(cursor), 0);
  EXPECT_EQ(cursor.m_index, 2);
  EXPECT_TRUE(m_log.empty()) << "stepping executes nothing";
}

// The if0 is command 0, the nested pairs fill 1 to 400000 and their ends 400001 to 600000.
// SkipBlock(1) returns the index just past the matching end, 600001, where the else stands. A skip
// that called itself for each level could exhaust the stack at this depth.
TEST_F(EventPointRun, DeeplyNestedBlocksAreSkippedWithoutRecursion) {
  const int kDepth = 200000;
  std::string script = "if0";
  for (int i = 0; i < kDepth; ++i) script += " if1 x";
  for (int i = 0; i < kDepth; ++i) script += " end";
  script += " else y end z";
  Build(script);
  EXPECT_EQ(m_point.SkipBlock(1), 3 * kDepth + 1);
  TRV_EventCursor cursor;
  EXPECT_EQ(m_point.Run(cursor, m_results), 0);
  EXPECT_EQ(Joined(m_log), "y z");
}

// The outer if has no end, so the skip stops at the count, 6. The inner if at 2 closes at 4, which
// gives 5.
TEST_F(EventPointRun, SkipBlockWithoutItsEndRunsToTheEndOfTheList) {
  Build("if1 a if1 b end c");
  EXPECT_EQ(m_point.SkipBlock(0), m_point.GetCount());
  EXPECT_EQ(m_point.SkipBlock(2), 5);
}

}  // namespace
