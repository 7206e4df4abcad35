// The hint list's lists: floors deepest first, the hints of the chosen floor in array
// order with their sentences, the done marks and the check box that hides them.
#include "HintListDlgTestSupport.h"

namespace {

using D = CHintListDlg;

TEST_F(HintListDlgTest, FloorsAreListedDeepestFirstAndTheCurrentFloorIsChosen) {
  struct Row {
    int currentFloor;
    int selectedLine;
    std::vector<int> listed;  // indices into m_hints
    const char* what;
  } rows[] = {
      {2, 1, {2, 3, 4, 5}, "on floor 2 the line 地下3階"},
      {0, 2, {0, 1}, "on floor 0 the last line"},
      {-1, 0, {6, 7}, "in town the deepest floor"},
      {3, 0, {6, 7}, "on a floor without hints the deepest floor"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Set before Open, since the floor is chosen while the dialog fills its lists.
    m_data.m_currentFloor = row.currentFloor;
    Open();
    EXPECT_EQ(Lines(m_dlg->m_floorList), (std::vector<CString>{"地下6階", "地下3階", "地下1階"}));
    // The item data holds the floor counted from 0, one less than the number in the text: 地下6階
    // carries 5.
    EXPECT_EQ(m_dlg->m_floorList.GetItemData(0), 5u);
    EXPECT_EQ(m_dlg->m_floorList.GetItemData(1), 2u);
    EXPECT_EQ(m_dlg->m_floorList.GetItemData(2), 0u);
    EXPECT_EQ(m_dlg->m_floorList.GetCurSel(), row.selectedLine);
    std::vector<ZQV_Hint*> expected;
    std::vector<CString> lines;
    for (int i : row.listed) {
      expected.push_back(m_hints[i]);
      lines.push_back(m_hints[i]->GetText());
    }
    EXPECT_EQ(Listed(), expected) << "the floor's hints in array order, each line holding its hint";
    EXPECT_EQ(Lines(m_dlg->m_hintList), lines);
    EXPECT_EQ(m_dlg->m_hintList.GetCurSel(), 0);
    EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), lines[0]);
    // Open overwrites m_dlg, so each row must close its dialog first; the object deletes itself
    // with its window.
    m_dlg->DestroyWindow();
  }
}

// The sentence gives floor and number counted from 1 but the position as stored: floor 0, number 0
// and (3, 7) become 1, 1, 3 and 7.
TEST_F(HintListDlgTest, ALineIsTheSentenceWithADotWhenDone) {
  const CString first = "地下 1 階の 1 番目の埋蔵品は、東西 3 ブロック、南北 7 ブロックの位置にある。ゆめゆめ疑うことなかれ。";
  // The number of this hint is 0, so plain assignment loses nothing; the other tests or the mark
  // into the number to keep it.
  m_hints[0]->m_number = static_cast<int>(ZQV_HintDoneMark);
  m_data.m_currentFloor = 0;
  Open();
  ASSERT_EQ(m_dlg->m_hintList.GetCount(), 2);
  EXPECT_EQ(m_dlg->m_hintList.LineText(0), "●" + first);
  EXPECT_EQ(m_dlg->m_hintList.LineText(1), m_hints[1]->GetText()) << "not done: no dot";
  EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), first) << "the text shows the sentence alone";
}

TEST_F(HintListDlgTest, ChoosingAFloorOrAHintShowsItAndRefreshingListsNewHints) {
  Open();
  m_dlg->m_floorList.UserSelect(0);
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{m_hints[6], m_hints[7]}));
  EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), m_hints[6]->GetText());
  m_dlg->m_hintList.UserSelect(1);
  EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), m_hints[7]->GetText());

  // AddHint touches only the array, so the open dialog keeps its three floors until the refresh
  // button is pressed.
  ZQV_Hint* later = AddHint(m_data, 7, 0, ZQV_HintBox);
  EXPECT_EQ(m_dlg->m_floorList.GetCount(), 3) << "a hint picked up meanwhile waits for a refill";
  m_data.m_currentFloor = 7;
  Press(*m_dlg, D::IDC_REFRESH);
  EXPECT_EQ(Lines(m_dlg->m_floorList), (std::vector<CString>{"地下8階", "地下6階", "地下3階", "地下1階"}));
  EXPECT_EQ(m_dlg->m_floorList.GetCurSel(), 0) << "the refill chooses the player's floor";
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{later}));
  EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), later->GetText());
}

TEST_F(HintListDlgTest, TheMarkFlipsTheHintsTopBitAndRewritesItsLine) {
  Open();
  m_dlg->m_hintList.UserSelect(1);
  const int number = m_hints[3]->m_number;
  Press(*m_dlg, D::IDC_MARK);
  EXPECT_EQ(static_cast<DWORD>(m_hints[3]->m_number), static_cast<DWORD>(number) | ZQV_HintDoneMark);
  EXPECT_EQ(m_dlg->m_hintList.LineText(1), "●" + m_hints[3]->GetText());
  // The item data has to survive the change of text, because HintAt and the later commands find
  // the hint through the line.
  EXPECT_EQ(m_dlg->HintAt(1), m_hints[3]) << "the rewritten line keeps its hint";
  EXPECT_EQ(m_dlg->m_hintList.GetCount(), 4);
  EXPECT_EQ(m_dlg->m_hintList.GetCurSel(), 1);
  Press(*m_dlg, D::IDC_MARK);
  // Compared as a whole integer, which shows that two flips restore the number as well as the
  // mark.
  EXPECT_EQ(m_hints[3]->m_number, number) << "a second press takes the mark off";
  EXPECT_EQ(m_dlg->m_hintList.LineText(1), m_hints[3]->GetText());
  for (int other : {0, 1, 2, 4, 5, 6, 7}) EXPECT_FALSE(Done(m_hints[other])) << other;
}

// Covers both ways out of the list: checking the box drops hints already done, and marking a hint
// while the box is checked removes its line at once. Neither takes anything from the array.
TEST_F(HintListDlgTest, WithTheBoxCheckedDoneHintsLeaveTheListUntilUnchecked) {
  m_hints[5]->m_number |= static_cast<int>(ZQV_HintDoneMark);
  Open();
  EXPECT_EQ(m_dlg->m_hintList.GetCount(), 4);
  Press(*m_dlg, D::IDC_HIDE_DONE);
  EXPECT_TRUE(CHintListDlg::HidesDone());
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{m_hints[2], m_hints[3], m_hints[4]}));

  m_dlg->m_hintList.UserSelect(1);
  Press(*m_dlg, D::IDC_MARK);
  EXPECT_TRUE(Done(m_hints[3]));
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{m_hints[2], m_hints[4]})) << "its line is removed";
  // The removed line leaves no hint chosen, so the text is emptied and does not pass to a
  // neighbour.
  EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), "");

  // Unchecking brings back both done hints in their array places, each with its dot.
  Press(*m_dlg, D::IDC_HIDE_DONE);
  EXPECT_FALSE(CHintListDlg::HidesDone());
  EXPECT_EQ(Lines(m_dlg->m_hintList), (std::vector<CString>{m_hints[2]->GetText(), "●" + m_hints[3]->GetText(),
                                                            m_hints[4]->GetText(), "●" + m_hints[5]->GetText()}));
}

// The box state belongs to the class and not to one dialog, so it outlasts DestroyWindow. TearDown
// clears it again for the next test.
TEST_F(HintListDlgTest, TheCheckBoxStateComesBackAtTheNextOpening) {
  Open();
  Press(*m_dlg, D::IDC_HIDE_DONE);
  m_dlg->DestroyWindow();
  // Marked while no dialog is open, so only the fill at the next opening can leave it out.
  m_hints[2]->m_number |= static_cast<int>(ZQV_HintDoneMark);
  Open();
  EXPECT_EQ(m_dlg->m_hideDone.GetCheck(), BST_CHECKED);
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{m_hints[3], m_hints[4], m_hints[5]}));
}

// Numbers must be compared without the mark bit: m_hints[3] is already done, yet it has to match
// m_hints[2] and m_hints[4], which hold the plain number 1. The command flips each mark and does
// not set them all alike.
TEST_F(HintListDlgTest, TheNumberMarkFlipsEveryListedHintOfTheNumberOnly) {
  m_hints[3]->m_number |= static_cast<int>(ZQV_HintDoneMark);  // the chosen line's own mark is ignored
  Open();
  m_dlg->m_hintList.UserSelect(1);
  Press(*m_dlg, D::IDC_MARK_NUMBER);
  EXPECT_TRUE(Done(m_hints[2]));
  EXPECT_FALSE(Done(m_hints[3])) << "each hint's mark flips on its own";
  EXPECT_TRUE(Done(m_hints[4]));
  EXPECT_FALSE(Done(m_hints[5])) << "another number";
  EXPECT_FALSE(Done(m_hints[6])) << "the same number on another floor is not listed";
  EXPECT_EQ(Lines(m_dlg->m_hintList), (std::vector<CString>{"●" + m_hints[2]->GetText(), m_hints[3]->GetText(),
                                                            "●" + m_hints[4]->GetText(), m_hints[5]->GetText()}));
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{m_hints[2], m_hints[3], m_hints[4], m_hints[5]}));
  EXPECT_EQ(m_dlg->m_hintList.GetCurSel(), 1);
}

// The three lines of number 1 are neighbours, 0 to 2. A removal that stepped over the line moving
// up into a freed place would leave one of them behind.
TEST_F(HintListDlgTest, TheNumberMarkWithTheBoxCheckedRemovesEveryLineOfTheNumber) {
  Open();
  Press(*m_dlg, D::IDC_HIDE_DONE);
  m_dlg->m_hintList.UserSelect(2);
  Press(*m_dlg, D::IDC_MARK_NUMBER);
  for (int i : {2, 3, 4}) EXPECT_TRUE(Done(m_hints[i])) << i;
  // It also has number 1 but lies on floor 5, which is not the floor on show.
  EXPECT_FALSE(Done(m_hints[6]));
  EXPECT_EQ(Listed(), (std::vector<ZQV_Hint*>{m_hints[5]}));
  EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), "");
}

TEST_F(HintListDlgTest, HandlersThatNeedALineDoNothingWithoutOne) {
  struct Row {
    WORD command;
    const char* what;
  } rows[] = {
      {D::IDC_MARK, "チェック"},
      {D::IDC_MARK_NUMBER, "同番ﾁｪｯｸ"},
      {D::IDC_DELETE, "削除"},
      {D::IDC_DELETE_NUMBER, "同番号削除"},
  };
  // One recorder covers all rows, so the check after the loop proves that none of the four
  // commands asked a question.
  RecordingMessageBoxRouter boxes;
  for (const Row& row : rows) {
    Open();
    m_dlg->m_hintList.UserSelect(-1);
    const CString text = ControlText(*m_dlg, D::IDC_HINT_TEXT);
    // Sent as a command and not through Press, because the two delete buttons are disabled and
    // would take no click.
    m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(row.command, BN_CLICKED));
    EXPECT_EQ(m_data.m_hints.GetSize(), 8) << row.what;
    for (const ZQV_Hint* h : m_hints) EXPECT_FALSE(Done(h)) << row.what;
    EXPECT_EQ(m_dlg->m_hintList.GetCount(), 4) << row.what;
    EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), text) << row.what;
    m_dlg->DestroyWindow();
  }
  EXPECT_TRUE(boxes.Records().empty()) << "nothing asked";
}

TEST_F(HintListDlgTest, TheHiddenDeleteCommandsAskThenDeleteFromTheArray) {
  struct Row {
    WORD command;
    int answer;
    const char* question;
    std::vector<int> left;  // indices into m_hints still in the array
    const char* what;
  } rows[] = {
      {D::IDC_DELETE, IDNO, "このヒントを削除してもよろしいですか？", {0, 1, 2, 3, 4, 5, 6, 7}, "one, refused"},
      {D::IDC_DELETE, IDYES, "このヒントを削除してもよろしいですか？", {0, 1, 2, 4, 5, 6, 7}, "one"},
      {D::IDC_DELETE_NUMBER, IDYES, "このヒントと同じ番号のヒントを全て削除してもよろしいですか？", {0, 1, 5, 6, 7},
       "all listed of its number, not those of another floor"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The row before may have deleted hints, so the array and the pointers in m_hints are built
    // anew.
    FillHints();
    Open();
    EXPECT_FALSE(m_dlg->m_delete.IsWindowVisible());
    EXPECT_FALSE(m_dlg->m_delete.IsWindowEnabled());
    // A new recorder for each row keeps the count of questions at one; it must live until the
    // command has been handled.
    RecordingMessageBoxRouter boxes;
    boxes.ScriptAnswer(row.answer);
    m_dlg->m_hintList.UserSelect(1);
    m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(row.command, BN_CLICKED));
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].text, row.question);
    EXPECT_EQ(boxes.Records()[0].caption, "削除確認");
    // The second button, No, is the default, so pressing Enter without thought deletes nothing.
    EXPECT_EQ(boxes.Records()[0].type, static_cast<UINT>(MB_YESNO | MB_DEFBUTTON2));
    std::vector<ZQV_Hint*> left, inArray;
    for (int i : row.left) left.push_back(m_hints[i]);
    for (INT_PTR i = 0; i < m_data.m_hints.GetSize(); ++i) inArray.push_back(m_data.m_hints.GetHint(i));
    EXPECT_EQ(inArray, left);
    std::vector<ZQV_Hint*> listed;
    // Only hints expected to remain are read here; the pointers in m_hints to the deleted ones are
    // not followed.
    for (ZQV_Hint* h : left)
      if (h->m_floor == 2) listed.push_back(h);
    EXPECT_EQ(Listed(), listed);
    // After a deletion no line is chosen and the text is empty. A refusal leaves the selection as
    // it was, so that row is exempt.
    if (row.answer == IDYES) {
      EXPECT_EQ(ControlText(*m_dlg, D::IDC_HINT_TEXT), "");
    }
    m_dlg->DestroyWindow();
  }
}

}  // namespace
