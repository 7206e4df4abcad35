// The maze keys: walking into walls and through doors, turning, the display modes, the guards,
// the action key's questions, the hint panel keys, and the map click with its paid jump.
#include "tests/frontend/GameViewKeysSupport.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/ZQV_Hint.h"

namespace {

// Puts the player on a small floor of known layout, sends a key or a map click and reads back
// position, turn count, prompt and message. Floor lays out a fresh floor, so loops over a table
// start each row without the walls or cell kinds of the row before. State that lives outside the
// floor, such as the prompt or the press counters, is set by the tests where it matters. Map gives
// clicks a map with known cell rectangles, so a click can be aimed before the map has been
// painted.
class MazeKeysTest : public GameViewKeysTest {
 protected:
  // A 5 x 5 floor without walls, the player at (2, 2) heading north.
  TRV_FieldFloor* Floor() {
    CGameView& view = View();
    TRV_FieldFloor* floor = PutOnFloor(view, 5, 5, 0);
    view.m_data.m_position.m_gridPos.Set(2, 2, HeadingNorth);
    // Cleared last, since a text left on screen would take the key under test.
    Quiet();
    return floor;
  }
  // A map memory of w x h cells, cell (x, y) drawn at (10x, 10y) to (10x + 10, 10y + 10).
  void Map(int w, int h) {
    CGameView& view = View();
    delete view.m_mapMemory;
    auto* memory = new TRV_RecordField;
    memory->SetSize(w, h, 0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        auto* cell = new TRV_DLay;
        // Left, top, right, bottom: cell (1, 0) covers (10, 0) to (20, 10), so its centre is (15,
        // 5).
        const int r[4] = {10 * x, 10 * y, 10 * x + 10, 10 * y + 10};
        std::copy(r, r + 4, cell->m_screenRect);
        memory->GetBlock(x, y)->m_lay = cell;
      }
    }
    // The view and the game data share one map memory. Both pointers must change together, or one
    // of them would still point at the object deleted above.
    view.m_mapMemory = view.m_data.m_mapMemory = memory;
  }
  // A reference into the game data, so it shows the position after the latest key. Copy it to keep
  // an earlier one.
  const TRV_GridPos& Pos() { return View().m_data.m_position.m_gridPos; }
};

// North lowers y, so starting from (2, 2) a passed edge gives 1 and a blocked one leaves 2.
struct EdgeRow {
  bool door;
  UINT key;
  int y;         // after the key
  LONGLONG bumps;
  const char* message;
  const char* why;
};

TEST_F(MazeKeysTest, ForwardStopsAtWallsAndDoorsAndEnterPassesOnlyDoors) {
  const EdgeRow rows[] = {
      {false, VK_UP, 2, 1, "いてっ！", "a wall ahead"},
      {true, VK_UP, 2, 1, "いてっ！", "a door stops the forward key too"},
      {true, VK_RETURN, 1, 0, "", "Enter goes through the door"},
      {true, kNumpad(5), 1, 0, "", "so does keypad 5"},
      {false, VK_RETURN, 2, 0, "", "Enter does not pass a wall"},
  };
  for (const EdgeRow& row : rows) {
    TRV_FieldFloor* floor = Floor();
    *floor->GetThresholdSlot(2, 2, HeadingNorth) = row.door ? static_cast<TRV_Threshold*>(new TRV_Door) : new TRV_Wall;
    // The counter adds up over bumps, so it starts from 0 for each row to be compared with 0 or 1.
    View().m_data.m_wallBumps = 0;
    Key(row.key);
    EXPECT_EQ(Pos().m_y, row.y) << row.why;
    EXPECT_EQ(View().m_data.m_wallBumps, row.bumps) << row.why;
    EXPECT_EQ(View().m_message, row.message) << row.why;
  }
}

TEST_F(MazeKeysTest, WalkingAndTurningShowInTheTitle) {
  Floor();
  Keys({VK_UP, kNumpad(8)});
  EXPECT_EQ(Pos().m_y, 0);
  // The title counts floors from 1 while the game data counts from 0. The second pair holds the
  // largest coordinates, 4 and 4 on a 5 x 5 floor.
  EXPECT_EQ(Title(), "Gravelorn - 地下1階 [北] ( X:2, Y:0 ) / ( X:4, Y:4 )");
  Key(VK_UP);
  EXPECT_EQ(Pos().m_y, 4) << "the floor wraps";
  // The rows form one sequence and cannot be reordered: each heading follows from the one before.
  // Right and 6 turn clockwise, left and 4 the other way, down and keypad 2 turn about, so north,
  // east, west, south, west, east ends at north.
  const struct {
    UINT key;
    TRV_Heading heading;
    const char* word;
  } turns[] = {{VK_RIGHT, HeadingEast, "東"}, {kNumpad(2), HeadingWest, "西"}, {VK_LEFT, HeadingSouth, "南"},
               {kNumpad(6), HeadingWest, "西"}, {VK_DOWN, HeadingEast, "東"}, {kNumpad(4), HeadingNorth, "北"}};
  for (const auto& turn : turns) {
    Key(turn.key);
    EXPECT_EQ(Pos().m_heading, turn.heading) << "key " << turn.key;
    EXPECT_NE(Title().Find(turn.word), -1) << "key " << turn.key;
  }
  EXPECT_EQ(Pos().m_y, 4) << "turning does not move";
}

TEST_F(MazeKeysTest, OnlyTheKeysThatActCostATurn) {
  const struct {
    UINT key;
    bool wall;
    LONGLONG turns;
    const char* why;
  } rows[] = {
      {VK_UP, false, 1, "a step"},
      {VK_UP, true, 0, "a bump into a wall"},
      {VK_DECIMAL, false, 1, "waiting on the keypad"},
      {VK_OEM_PERIOD, false, 1, "waiting with the full stop"},
      {VK_LEFT, false, 0, "a turn on the spot"},
      {VK_TAB, false, 0, "another display"},
  };
  for (const auto& row : rows) {
    TRV_FieldFloor* floor = Floor();
    if (row.wall) *floor->GetThresholdSlot(2, 2, HeadingNorth) = new TRV_Wall;
    // The count is compared as a difference, so the result does not depend on the turn at which a
    // row starts.
    const LONGLONG turn = View().m_data.m_turn;
    Key(row.key);
    EXPECT_EQ(View().m_data.m_turn - turn, row.turns) << row.why;
  }
}

TEST_F(MazeKeysTest, TheMapOnlyModeAndARelievingPlayerRefuseMoving) {
  Floor();
  View().m_data.m_displayMode = 4;
  for (UINT key : {UINT(VK_UP), UINT(VK_LEFT)}) {
    // The refusal of the previous key is itself a message and would take the next key.
    Quiet();
    Key(key);
    EXPECT_EQ(Pos().m_y, 2) << "key " << key;
    EXPECT_EQ(Pos().m_heading, HeadingNorth) << "key " << key;
    EXPECT_EQ(View().m_message, "行動できません。TAB又はF9で表示を切り替えて下さい") << "key " << key;
  }

  Floor();
  View().m_data.m_displayMode = 3;
  View().m_data.m_reliefPressesLeft = 3;
  Key(VK_UP);
  EXPECT_EQ(Pos().m_y, 2);
  EXPECT_EQ(View().m_message, "排便中です。他の事は出来ません。ひたすらQを押してください。");
  Quiet();
  Key(VK_LEFT);
  EXPECT_EQ(Pos().m_heading, HeadingWest) << "turning asks only the display mode";

  Floor();
  // The relief counter has to be back at 0, since it would refuse the step before the meal could
  // be broken off. A meal does not refuse: its counter drops from 4 to 0 and the player moves.
  View().m_data.m_reliefPressesLeft = 0;
  View().m_data.m_mealPressesLeft = 4;
  Key(VK_UP);
  EXPECT_EQ(Pos().m_y, 1) << "a meal is broken off and the step is taken";
  EXPECT_EQ(View().m_data.m_mealPressesLeft, 0);
  EXPECT_EQ(View().m_message, "食事が中断されました。");
}

TEST_F(MazeKeysTest, TabAndF9SwitchTheDisplayAndTheFirstMapViewExplainsItself) {
  Floor();
  CGameView& view = View();
  view.m_data.m_displayMode = 3;
  Key(VK_TAB);
  EXPECT_EQ(view.m_data.m_displayMode, 4);
  EXPECT_EQ(view.m_messageQueue.GetSize(), 1) << "the second note waits behind the first";
  EXPECT_EQ(view.m_data.m_notesShown[NoteMapOnlyDisplay], 1);
  Quiet();
  // The first TAB leaves the map for mode 3 and the second returns to 4. The notes stay away
  // because m_notesShown already records them.
  Keys({VK_TAB, VK_TAB});
  EXPECT_EQ(view.m_data.m_displayMode, 4);
  EXPECT_TRUE(view.m_message.IsEmpty()) << "the notes come once";
  // F9 goes round the five modes, so from 4 the first press wraps to 0.
  for (int expected : {0, 1, 2, 3, 4, 0}) {
    Key(VK_F9);
    EXPECT_EQ(view.m_data.m_displayMode, expected);
  }
  Key(VK_TAB);
  EXPECT_EQ(view.m_data.m_displayMode, 3) << "TAB from any mode but 3 goes to 3";
}

struct ActionRow {
  int cellKind;
  int prompt;
  const char* message;
  const char* why;
};

TEST_F(MazeKeysTest, TheActionKeyAsksWhatTheCellOffers) {
  const ActionRow rows[] = {
      {CellUpStairs, PromptUpStairs, "上への階段があります。登りますか？ ( Y/N )", "up stairs"},
      {CellDownStairs, PromptDownStairs, "下への階段があります。降りますか？ ( Y/N )", "down stairs"},
      {CellReturnPoint, PromptReturnPoint, "帰還ポイントです。街に戻りますか？ ( Y/N )", "return point"},
      {CellDroppings, PromptDroppings, "あなたが出したものがあります。埋めますか？ ( Y/N )", "droppings"},
      {CellRefiner, PromptRefiner, "", "the refiner shows its screen"},
      {CellHint, PromptNone, "", "nothing to do on a hint cell"},
  };
  for (UINT key : {UINT(VK_SHIFT), UINT('0'), kNumpad(0)}) {
    for (const ActionRow& row : rows) {
      TRV_FieldFloor* floor = Floor();
      Cell(floor, 2, 2)->SetCellKind(row.cellKind);
      // A question left by the row before would take the key, and the action key would never look
      // at the cell.
      View().m_prompt = PromptNone;
      Key(key);
      EXPECT_EQ(View().m_prompt, row.prompt) << row.why << ", key " << key;
      EXPECT_EQ(View().m_message, row.message) << row.why << ", key " << key;
    }
  }
}

// The hundredth is a whole-number division: 1099 / 100 = 10, which leaves 1089. N changes neither
// the fame nor the floor.
TEST_F(MazeKeysTest, EscapeAsksAndYesCostsAHundredthOfTheFame) {
  Floor();
  CGameView& view = View();
  view.m_data.m_fame = 1099;
  Key(VK_ESCAPE);
  EXPECT_EQ(view.m_message, "緊急脱出します。よろしいですか？ ( Y/N )");
  Key('N');
  EXPECT_EQ(view.m_data.m_fame, 1099);
  EXPECT_EQ(view.m_data.m_currentFloor, 0);
  Keys({VK_ESCAPE, 'Y'});
  EXPECT_EQ(view.m_data.m_fame, 1089);
  EXPECT_EQ(view.m_data.m_currentFloor, TownFloor);
  EXPECT_EQ(Title(), "Gravelorn - 街");
}

// Paging goes by distinct number within the current floor: from 1 to 3, past the second 3 to 7,
// and the third Page Down stays at 7 because 9 belongs to the next floor.
TEST_F(MazeKeysTest, PageKeysStepThroughTheFloorsHintNumbersAndInsertMarksAllKindsOfOne) {
  CGameView& view = View();
  Floor();
  // floor, number: kept sorted by floor, number and kind
  const int hints[][2] = {{0, 1}, {0, 3}, {0, 3}, {0, 7}, {1, 9}};
  for (const auto& h : hints) {
    auto* hint = new ZQV_Hint;
    hint->m_floor = h[0];
    hint->m_number = h[1];
    view.m_data.m_hints.Add(hint);
  }
  Key(VK_PRIOR);
  EXPECT_EQ(view.m_shownHint, -1) << "no number shown, nothing to page";
  view.m_shownHint = 1;
  Key(VK_PRIOR);
  EXPECT_EQ(view.m_shownHint, 1) << "nothing before the first";
  Keys({VK_NEXT, VK_NEXT, VK_NEXT});
  EXPECT_EQ(view.m_shownHint, 7) << "the last of this floor; floor 2's hint is not reached";
  Key(VK_PRIOR);
  EXPECT_EQ(view.m_shownHint, 3);
  // Insert marks both hints numbered 3, at indexes 1 and 2, and leaves index 3, which holds the 7.
  // The mark is a bit inside m_number, so code that compares numbers has to mask it out.
  Key(VK_INSERT);
  EXPECT_TRUE(static_cast<DWORD>(view.m_data.m_hints.GetHint(1)->m_number) & ZQV_HintDoneMark);
  EXPECT_TRUE(static_cast<DWORD>(view.m_data.m_hints.GetHint(2)->m_number) & ZQV_HintDoneMark);
  EXPECT_FALSE(static_cast<DWORD>(view.m_data.m_hints.GetHint(3)->m_number) & ZQV_HintDoneMark);
  Key(VK_NEXT);
  EXPECT_EQ(view.m_shownHint, 7) << "a done mark does not hide the number";
  // A second Insert takes the mark off again, and the stored number is the plain 3 it was before.
  Keys({VK_PRIOR, VK_INSERT});
  EXPECT_EQ(view.m_data.m_hints.GetHint(1)->m_number, 3);
  EXPECT_EQ(view.m_data.m_hints.GetHint(2)->m_number, 3);
}

// The check mark sits in the bits from 28 up, above the cell's own number. With number 5 the first
// click gives 0x10000005, and the fourth returns to a plain 5.
TEST_F(MazeKeysTest, APlainClickCyclesTheCheckMarkAndShiftClickDoesNothing) {
  Floor();
  Map(5, 5);
  TRV_DLay* cell = Cell(View().m_mapMemory, 1, 2);
  cell->m_number = 5;
  for (int mark : {1, 2, 3, 0}) {
    // Each click repaints, and the paint records where the map put the cell this time.
    const int* r = cell->m_screenRect;
    ASSERT_TRUE(r[2] > r[0] && r[3] > r[1]) << "the cell is on the map";
    View().OnLButtonDown(0, CPoint((r[0] + r[2]) / 2, (r[1] + r[3]) / 2));
    EXPECT_EQ(static_cast<DWORD>(cell->m_number) >> 28, static_cast<DWORD>(mark));
    EXPECT_EQ(cell->m_number & 0xFFFFFFF, 5) << "the other bits stay";
  }
  const int* r = cell->m_screenRect;
  View().OnLButtonDown(MK_SHIFT, CPoint((r[0] + r[2]) / 2, (r[1] + r[3]) / 2));
  EXPECT_EQ(cell->m_number, 5);
  // Cleared by hand so that a repaint asked for by the next click would show.
  View().m_dirty = 0;
  View().OnLButtonDown(0, CPoint(-5, -5));
  EXPECT_EQ(View().m_dirty, 0) << "a click beside the map does nothing";
}

struct JumpRow {
  int w, h, enemies;
  LONGLONG money;
  int price;
  bool asked;
  const char* why;
};

// The price is enemies x 1700 / (cells / 8) + 300 in whole numbers. For 12 x 12 that is 144 / 8 =
// 18, 10200 / 18 = 566, plus 300 = 866. For 2 x 2, 4 / 8 gives 0 and is raised to 1, so one
// monster costs 1700 + 300 = 2000.
TEST_F(MazeKeysTest, ACtrlClickOffersAJumpPricedByTheMonstersLeft) {
  const JumpRow rows[] = {
      {12, 12, 6, 866, 866, true, "6 x 1700 / 18 + 300"},
      {12, 12, 6, 865, 866, false, "a dollar short"},
      {5, 5, 0, 300, 300, true, "no monsters: the base price"},
      {2, 2, 1, 100000, 2000, true, "a floor under 8 cells counts as one eighth"},
  };
  for (const JumpRow& row : rows) {
    CGameView& view = View();
    AddEnemies(PutOnFloor(view, row.w, row.h, 0), row.enemies);
    view.m_data.m_position.m_gridPos.Set(0, 0, HeadingNorth);
    Map(row.w, row.h);
    Quiet();
    view.m_prompt = PromptNone;
    view.m_data.m_money = row.money;
    view.OnLButtonDown(MK_CONTROL, CPoint(15, 5));
    // The price is stored even when the money falls short, because the refusal names it too.
    EXPECT_EQ(view.m_jumpPrice, row.price) << row.why;
    CString expected;
    if (row.asked) {
      expected.Format("$%dで( X:1, Y:0 )に移動しますか？ ( Y/N )", row.price);
    } else {
      expected.Format("お金が足りません。瞬間移動には%dが必要です。", row.price);
    }
    EXPECT_EQ(view.m_message, expected) << row.why;
    EXPECT_EQ(view.m_prompt, row.asked ? PromptJump : PromptNone) << row.why;
  }
  CGameView& view = View();
  // The last row left its jump question open, which is the state this click needs.
  const int mark = Cell(view.m_mapMemory, 1, 0)->m_number;
  view.OnLButtonDown(MK_CONTROL, CPoint(15, 5));
  EXPECT_EQ(Cell(view.m_mapMemory, 1, 0)->m_number, mark) << "with a question pending Ctrl+click does nothing";
}

}  // namespace
