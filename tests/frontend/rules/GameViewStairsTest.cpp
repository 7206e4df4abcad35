// Between town and the floors: entering the maze, the stairs both ways, the return point, the
// added floor, the F8 save points and the refiner's settlement with the maze choice.
#include "tests/frontend/GameViewKeysSupport.h"
#include "frontend/dialogs/CFloorSelectDlg.h"
#include "frontend/dialogs/CMazeSelectDlg.h"

namespace {

// Fixture for moving between town and floors. It drives the view by keys, answers the dialogs that
// come up on the way, and compares the view's state in memory with what was written under data/.
class StairsTest : public GameViewKeysTest {
 protected:
  // Town key 0 with the floor choice answered: the up stairs, or the return point of floor.
  void EnterAt(int floor) {
    // The handler has to be in place before the key is sent, because the dialog is opened and
    // answered while Key runs. It goes away at the end of EnterAt, so later dialogs need a handler
    // of their own.
    DialogAnswer answer([floor](CDialog& d) {
      // A cast to a reference throws std::bad_cast when some other dialog opens, so a wrong dialog
      // cannot be answered by mistake.
      auto& choice = dynamic_cast<CFloorSelectDlg&>(d);
      if (floor != CFloorSelectDlg::UpStairs) {
        choice.CheckRadioButton(CFloorSelectDlg::IDC_TO_UP_STAIRS, CFloorSelectDlg::IDC_TO_RETURN_POINT,
                                CFloorSelectDlg::IDC_TO_RETURN_POINT);
        // The floor number is in the item data, not in the list position. If no item matches, the
        // selection stays as it was, so the caller must pass a floor that is a return point.
        for (int i = 0; i < choice.m_list.GetCount(); ++i) {
          if (static_cast<int>(choice.m_list.GetItemData(i)) == floor) choice.m_list.SetCurSel(i);
        }
      } else {
        choice.m_list.EnableWindow(FALSE);
      }
      choice.OnOK();
    });
    Quiet();
    // Key 0 is meant for the town menu; another facility left open would receive it instead.
    View().m_townFacility = TownMenu;
    Key('0');
  }
  // Needs a current floor. In town m_floor is null, so call it only after entering.
  int CellKindHere() {
    const TRV_GridPos& pos = View().m_data.m_position.m_gridPos;
    return Cell(View().m_floor, pos.m_x, pos.m_y)->GetCellKind();
  }
  // The game as the file says: the current floor of data/base.dat.
  int SavedCurrentFloor() {
    // A fresh game state is loaded from disk, which keeps the check independent of the view's own
    // data.
    ZQV_Data saved;
    EXPECT_EQ(saved.LoadBase(), 1);
    delete saved.m_floor;  // the game state does not own its floor
    delete saved.m_mapMemory;
    return saved.m_currentFloor;
  }
  std::filesystem::file_time_type Written(const char* file) { return std::filesystem::last_write_time(file); }
  // Lets a save that follows show a newer time stamp.
  void Age(const char* file) {
    // One hour is far more than the resolution of file times, so a save within the same tick still
    // counts as newer. Call it before taking the stamp to compare with; the file must exist, or
    // last_write_time throws.
    std::filesystem::last_write_time(file, Written(file) - std::chrono::hours(1));
  }
};

TEST_F(StairsTest, AWalkFromTownDownTheStairsAndBackSavesAtEachStep) {
  CGameView& view = View();
  const TRV_Heading heading = view.m_data.m_position.m_gridPos.m_heading;
  Age("data/base.dat");
  const auto before = Written("data/base.dat");
  EnterAt(CFloorSelectDlg::UpStairs);
  ASSERT_EQ(view.m_data.m_currentFloor, 0);
  ASSERT_NE(view.m_floor, nullptr);
  // The view and the game data point at the same floor and map memory. Both pairs have to change
  // together, here on entering and below when they become null.
  EXPECT_EQ(view.m_floor, view.m_data.m_floor);
  EXPECT_EQ(view.m_mapMemory, view.m_data.m_mapMemory);
  EXPECT_EQ(CellKindHere(), CellUpStairs);
  // The heading from before is kept; the player faces south when there was none.
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_heading, heading == HeadingNone ? HeadingSouth : heading);
  EXPECT_GT(Written("data/base.dat"), before) << "entering saves the game file";
  EXPECT_EQ(SavedCurrentFloor(), TownFloor) << "saved before the switch";
  CString firstMaze;
  // The expected text is loaded from the string resource, so rewording it there does not break the
  // test.
  firstMaze.LoadString(248);
  EXPECT_EQ(view.m_message, firstMaze);
  EXPECT_EQ(view.m_data.m_notesShown[NoteFirstMaze], 1);
  // Floors count from 0 in the data and from 1 in the title: floor 0 is shown as basement 1.
  EXPECT_NE(Title().Find("Gravelorn - 地下1階 ["), -1);
  EXPECT_NE(view.m_bgmName, "bgm\\town.ogg");

  Quiet();
  // Entering put the player on the up stairs, so 0 asks about them at once and Y goes up.
  Keys({'0', 'Y'});
  EXPECT_EQ(view.m_data.m_currentFloor, TownFloor) << "the first floor's up stairs lead to town";
  EXPECT_EQ(view.m_floor, nullptr);
  EXPECT_EQ(view.m_data.m_floor, nullptr);
  EXPECT_EQ(view.m_mapMemory, nullptr);
  // In both directions the file holds the place left behind: town after entering, floor 0 after
  // going up.
  EXPECT_EQ(SavedCurrentFloor(), 0) << "the floor left was saved with the game";
  EXPECT_EQ(Title(), "Gravelorn - 街");
  EXPECT_EQ(view.m_bgmName, "bgm\\town.ogg");
  EXPECT_TRUE(m_boxes->Records().empty());
}

TEST_F(StairsTest, DownFromTheDeepestFloorIsRefused) {
  CGameView& view = View();
  EnterAt(CFloorSelectDlg::UpStairs);
  ASSERT_EQ(view.m_data.m_deepestFloor, 0);
  // Called directly, while the player stands on the up stairs, so the refusal comes from the lack
  // of a next floor and not from the cell. The ASSERT on the boxes guards the Records()[0] after
  // it.
  view.GoDownstairs();
  ASSERT_EQ(BoxTexts(), std::vector<CString>{"下の階が作られていません。エラーです。"});
  EXPECT_EQ(m_boxes->Records()[0].caption, "移動エラー");
  EXPECT_EQ(view.m_data.m_currentFloor, 0);
}

TEST_F(StairsTest, AnAddedFloorTurnsTheRefinerIntoStairsAndIsAReturnPoint) {
  CGameView& view = View();
  Quiet();
  Keys({'6', 'Y'});
  EXPECT_EQ(view.m_data.m_deepestFloor, 1);
  ASSERT_EQ(view.m_data.m_returnFloors.GetSize(), 1);
  EXPECT_EQ(view.m_data.m_returnFloors[0], 1);
  // The file number is the floor plus one, so floor 1 is stored as 2.dat.
  EXPECT_TRUE(std::filesystem::exists("data/0/2.dat"));
  EXPECT_EQ(view.m_townFacility, TownMenu);
  EXPECT_EQ(view.m_data.m_lastMaze.m_width, 5);
  EXPECT_EQ(view.m_data.m_lastMaze.m_floorNumber, 1);

  EnterAt(1);
  ASSERT_EQ(view.m_data.m_currentFloor, 1);
  EXPECT_EQ(CellKindHere(), CellReturnPoint) << "entered at the return point";
  EXPECT_EQ(view.m_floor->GetWidth(), 5);
  bool monsters = false;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) monsters |= Cell(view.m_floor, x, y)->m_enemy != nullptr;
  }
  EXPECT_FALSE(monsters);

  int x = -1, y = -1;
  // The outer loop ends after the row with the stairs. If there are none, x stays -1 and the
  // ASSERT stops the test before the player is put outside the floor.
  for (int row = 0; row < 5 && x < 0; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (Cell(view.m_floor, column, row)->GetCellKind() == CellUpStairs) x = column, y = row;
    }
  }
  ASSERT_GE(x, 0);
  // The player is set on the stairs directly, so no steps are taken and no turns pass on the way.
  view.m_data.m_position.m_gridPos.m_x = x;
  view.m_data.m_position.m_gridPos.m_y = y;
  Quiet();
  Keys({'0', 'Y'});
  ASSERT_EQ(view.m_data.m_currentFloor, 0);
  EXPECT_EQ(CellKindHere(), CellDownStairs) << "the old refiner leads down now";
  Quiet();
  // Shift leads down here, while the buying test below uses 0 on the same kind of cell. Going down
  // arrives at the up stairs, not at the return point used by EnterAt(1).
  Keys({VK_SHIFT, 'Y'});
  EXPECT_EQ(view.m_data.m_currentFloor, 1);
  EXPECT_EQ(CellKindHere(), CellUpStairs);
}

TEST_F(StairsTest, NoToTheAddFloorQuestionGoesBackToTheMenu) {
  CGameView& view = View();
  Quiet();
  Keys({'6', 'N'});
  EXPECT_EQ(view.m_townFacility, TownMenu);
  EXPECT_EQ(view.m_data.m_deepestFloor, 0);
}

TEST_F(StairsTest, F8SavesTheLivingOnly) {
  CGameView& view = View();
  Quiet();
  Age("data/base.dat");
  const auto before = Written("data/base.dat");
  Key(kF8);
  ASSERT_EQ(BoxTexts(), std::vector<CString>{"データセーブしました。"});
  EXPECT_EQ(m_boxes->Records()[0].caption, "保存");
  EXPECT_GT(Written("data/base.dat"), before);
  // The box records pile up, so the first save's box would spoil the check for an empty list.
  m_boxes->Clear();
  view.m_data.m_hitPoints = 0;
  Key(kF8);
  EXPECT_TRUE(m_boxes->Records().empty());
}

TEST_F(StairsTest, TheRefinerSettlesMergesAndTakesInBeforeTheMazeChoice) {
  CGameView& view = View();
  EnterAt(CFloorSelectDlg::UpStairs);
  view.m_data.m_money = 0;  // nothing affordable: the choice ends without a purchase
  auto* owned = new ZQV_Item(ZQV_ItemJewel, 3, MakeGrade(ZQV_FormRing, 1));
  // The pointer is kept to read the count afterwards, so the merge has to raise this very object
  // and not replace it. Its count goes from 1 to 3.
  owned->m_count = 1;
  view.m_data.m_ownedJewels.Add(owned);
  for (int i = 0; i < 2; ++i) view.m_data.m_refiningJewels.Add(new ZQV_Item(ZQV_ItemJewel, 3, MakeGrade(ZQV_FormRing, 1)));
  // The void mark makes this a third row in the settlement that adds neither a jewel nor fame.
  view.m_data.m_refiningJewels.Add(
      new ZQV_Item(ZQV_ItemJewel, 4, static_cast<int>(ZQV_GradeVoidMark | static_cast<DWORD>(MakeGrade(0, 1)))));
  view.m_data.m_pendingAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 0));
  const int fame = view.m_data.m_fame;
  // Read before the settlement, while the count is still 1. The two equal finds each bring this
  // fame.
  const int gain = 2 * owned->GetFame();
  bool choiceOpened = false;
  DialogAnswer answer([&](CDialog& d) {
    // The pointer cast gives null for another dialog, so the flag records which type opened.
    // Cancelling ends it without a purchase.
    choiceOpened = dynamic_cast<CMazeSelectDlg*>(&d) != nullptr;
    d.EndDialog(IDCANCEL);
  });

  view.ShowRefinerArrival();
  Quiet();
  Key('Y');
  EXPECT_EQ(view.m_settlementStep, 1);
  EXPECT_EQ(view.m_bgmName, "bgm\\making.ogg");
  Keys({'X', 'X', 'X', 'X', 'X'});  // three rows, the total, the end
  EXPECT_EQ(view.m_settlementStep, 0);
  EXPECT_TRUE(choiceOpened);
  EXPECT_EQ(owned->m_count, 3) << "two equal finds raise the count by two";
  EXPECT_EQ(view.m_data.m_ownedJewels.GetSize(), 1) << "the void find is gone";
  EXPECT_EQ(view.m_data.m_fame, fame + gain);
  EXPECT_EQ(view.m_data.m_refiningJewels.GetSize(), 0);
  // Old finds are settled before the waiting ones go in. In the reverse order the new antique
  // would be settled in the same visit instead of waiting for the next one.
  EXPECT_EQ(view.m_data.m_refiningAntiques.GetSize(), 1);
  EXPECT_EQ(view.m_data.m_pendingAntiques.GetSize(), 0);
  // The extra parentheses are needed: the macro would split its arguments at the comma inside the
  // braces.
  EXPECT_EQ(BoxTexts(), (std::vector<CString>{"新たに宝石 0 個、骨董品 1 個が投入されました", "結果は、次回精製時に受け取ります。"}));
  EXPECT_EQ(view.m_data.m_deepestFloor, 0) << "nothing bought";
}

TEST_F(StairsTest, ARefinerWithNothingToSettleSaysSoAndGoesToTheChoice) {
  CGameView& view = View();
  EnterAt(CFloorSelectDlg::UpStairs);
  view.m_data.m_money = 0;
  DialogAnswer answer([](CDialog& d) { d.EndDialog(IDCANCEL); });
  view.ShowRefinerArrival();
  Quiet();
  Key('Y');
  // With no finds there are no rows to step through, so a single Y leads past the settlement and
  // the step is already 0.
  EXPECT_EQ(view.m_settlementStep, 0);
  EXPECT_EQ(BoxTexts(), std::vector<CString>{"前回の戦利品はありません。"});
}

TEST_F(StairsTest, BuyingAFloorAtTheRefinerPutsTheWayDownUnderThePlayersFeet) {
  CGameView& view = View();
  EnterAt(CFloorSelectDlg::UpStairs);
  int x = -1, y = -1;
  for (int row = 0; row < view.m_floor->GetHeight() && x < 0; ++row) {
    for (int column = 0; column < view.m_floor->GetWidth(); ++column) {
      if (Cell(view.m_floor, column, row)->GetCellKind() == CellRefiner) x = column, y = row;
    }
  }
  ASSERT_GE(x, 0);
  view.m_data.m_position.m_gridPos.m_x = x;
  view.m_data.m_position.m_gridPos.m_y = y;
  view.m_data.m_money = 1000000;
  bool hadReturnPoint = false;
  DialogAnswer answer([&](CDialog& d) {
    auto& choice = dynamic_cast<CMazeSelectDlg&>(d);
    choice.m_list.UserSelect(0);
    // The item data is the candidate's index, which need not equal the row. The flag is noted
    // before OnOK because the candidate may or may not have a return point, and the count below
    // depends on it.
    hadReturnPoint = choice.GetCandidate(static_cast<int>(choice.m_list.GetItemData(0))).m_returnPoint != 0;
    choice.OnOK();
  });
  Quiet();
  Keys({'0', 'Y'});
  EXPECT_EQ(BoxTexts(), (std::vector<CString>{"前回の戦利品はありません。", "足元に下への階段を設置しました。"}));
  EXPECT_EQ(view.m_data.m_deepestFloor, 1);
  EXPECT_TRUE(std::filesystem::exists("data/0/2.dat"));
  EXPECT_EQ(CellKindHere(), CellDownStairs);
  EXPECT_EQ(view.m_data.m_returnFloors.GetSize(), hadReturnPoint ? 1 : 0);
  EXPECT_EQ(view.m_data.m_lastMaze.m_floorNumber, 1);
  EXPECT_NE(view.m_bgmName, "bgm\\making.ogg") << "the floor's music again";
  Quiet();
  // The same key acts by the cell underfoot: it called the refiner before the purchase and leads
  // down after it.
  Keys({'0', 'Y'});
  EXPECT_EQ(view.m_data.m_currentFloor, 1) << "down the new stairs";
  EXPECT_EQ(CellKindHere(), CellUpStairs);
}

}  // namespace
