// Saved games and floors whose values stand at their extremes: each is loaded as the program
// loads it and played a few turns (walking, digging, waiting, eating, the lists and dialogs).
// Loading either refuses it as damaged or brings the values into range, so no turn hangs,
// overflows or reads outside a floor (the sanitizers report any of these).
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/frontend/GameViewKeysSupport.h"
#include "frontend/dialogs/CMazeSelectDlg.h"
#include "frontend/dialogs/MazeCandidate.h"
#include "game/ZQV_Hint.h"
#include "game/ZQV_Item.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// The limits catch overflow, and -1 is the nearest value below zero, which a count or an index can
// reach by a single wrong step.
constexpr std::int64_t kInt32Extremes[] = {INT_MIN, -1, INT_MAX};
// Wide fields need their own limits: cut to 32 bits, INT64_MAX becomes -1 and INT64_MIN becomes 0,
// so one list could not serve both widths.
constexpr std::int64_t kInt64Extremes[] = {INT64_MIN, -1, INT64_MAX};

// SetUp makes one good set of saves. A case then calls Restore, alters the saves through a
// ZQV_Data of its own, calls Start to load them into a new view and plays. Altering the files
// rather than the running game is what sends the values through the loading code.
class ExtremeSavesTest : public GameViewKeysTest {
 protected:
  void SetUp() override {
    GameViewKeysTest::SetUp();
    // The new game, saved standing on floor 0 with a monster, a find and a hint around.
    CGameView& view = View();
    TRV_FieldFloor* floor = OnFirstFloor();
    ASSERT_NE(floor, nullptr);
    // Copied while the view still stands on the floor. ChangeFloor works without a view, so CellAt
    // finds the player's cell through m_x and m_y.
    const TRV_GridPos pos = view.m_data.m_position.m_gridPos;
    m_x = pos.m_x;
    m_y = pos.m_y;
    ASSERT_EQ(view.m_data.SaveBase(), 1);
    // Must follow SaveBase, since this copy is what each case starts from. The paths are relative
    // to the working directory.
    std::filesystem::copy("data", "pristine", std::filesystem::copy_options::recursive);
  }

  // The saves as SetUp left them.
  void Restore() {
    // The view goes before its files do, so no game state loaded from an earlier case lives on
    // beside the restored saves.
    m_view.reset();
    // The old folder has to go first: a recursive copy without an overwrite option fails on a file
    // that already exists, and files added during play would stay behind.
    std::filesystem::remove_all("data");
    std::filesystem::copy("pristine", "data", std::filesystem::copy_options::recursive);
  }
  // The program's start on the saves as they are now: load, or a new game when refused.
  CGameView& Start() {
    m_view.reset();
    CGameView& view = View();
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void.
    EXPECT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &m_frame,
                            AFX_IDW_PANE_FIRST));
    return view;
  }
  // Reads every message and declines every question.
  void Drain() {
    CGameView& view = View();
    // Each pass sends one key, so the bound turns a message or question that keeps coming back
    // into a failure instead of a hang.
    for (int i = 0; i < 400; ++i) {
      const bool reading = !view.m_message.IsEmpty() || view.m_messageQueue.GetSize() > 0;
      // Idle means all of these at once: nothing shown or queued, no question open, no settlement
      // step under way and no list open, for which m_listPage is negative.
      if (!reading && view.m_prompt == PromptNone && view.m_settlementStep == 0 && view.m_listPage < 0) return;
      // The order matters. An open list is closed first, a question gets its 'N' only once the
      // queue is empty, and all else, settlement steps included, is moved on with Shift.
      if (view.m_listPage >= 0) Key(VK_ESCAPE);
      else if (view.m_prompt != PromptNone && view.m_messageQueue.GetSize() == 0) Key('N');
      else Key(VK_SHIFT);
    }
    ADD_FAILURE() << "messages without end";
  }
  // A few turns of every kind, with the screens that show the values.
  void Play() {
    // Cancels the dialogs that the keys below open. It has to live until the function ends, as a
    // key may open one at any point.
    DialogAnswer close([](CDialog& d) { d.EndDialog(IDCANCEL); });
    // Clears what the load itself had to say, so that the first key goes to the game and not to a
    // waiting message.
    Drain();
    // The casts give the braced list a single element type, without which the loop does not
    // compile. VK_F1 + 4 and VK_F1 + 5 are F5 and F6.
    for (UINT key : {static_cast<UINT>(VK_UP), static_cast<UINT>('Z'), static_cast<UINT>(VK_DECIMAL),
                     static_cast<UINT>(VK_LEFT), static_cast<UINT>(VK_UP), static_cast<UINT>('F'),
                     static_cast<UINT>('Q'), static_cast<UINT>(VK_TAB), static_cast<UINT>(VK_UP),
                     static_cast<UINT>(VK_SPACE), static_cast<UINT>(VK_F1 + 4), static_cast<UINT>(VK_F1 + 5),
                     kF7, static_cast<UINT>(VK_F9), static_cast<UINT>(VK_DECIMAL), static_cast<UINT>('Z')}) {
      Key(key);
      Drain();
    }
  }
  // The town's facilities with every purchase and service taken, and a sale.
  void PlayInTown() {
    DialogAnswer close([](CDialog& d) { d.EndDialog(IDCANCEL); });
    Drain();
    // The order is part of the test: a 'Y' is meant for the question raised by the digit before
    // it, so a key put in or taken out shifts the meaning of those after it.
    const UINT keys[] = {'2', '1', 'Y', '0', '3', '7', 'Y', '0', '1', '2', 'Y', '3', 'Y', '4', 'Y', '0',
                         '4', '1', 'Y', '0', VK_F1 + 4, VK_F1 + 5, kF7};
    for (UINT key : keys) {
      Key(key);
      // Drain answers questions with 'N', so it is held back while a question waits with nothing
      // queued. The next 'Y' then reaches that question and the purchase goes through.
      if (View().m_prompt == PromptNone || View().m_messageQueue.GetSize() > 0) Drain();
    }
  }
  // Rewrites floor 0 of the saves with change applied to it.
  void ChangeFloor(const std::function<void(TRV_FieldFloor&)>& change) {
    // A game state apart from any view. Only the floor is written back, so the game file keeps its
    // good values and the floor file alone carries the change.
    ZQV_Data data;
    ASSERT_EQ(data.LoadBase(), 1);
    change(*data.m_floor);
    ASSERT_EQ(data.SaveFloor(data.m_floor, data.m_mapMemory, 0), 1);
    delete data.m_floor;  // the game state does not own its floor
    delete data.m_mapMemory;
  }
  // The offsets may step over the floor's edge, as the coordinates are wrapped before the lookup.
  // The cast is unchecked and relies on the cells of a floor being TRV_DLay.
  TRV_DLay* CellAt(TRV_FieldFloor& floor, int dx, int dy) {
    return static_cast<TRV_DLay*>(floor.GetBlock(floor.WrapX(m_x + dx), floor.WrapY(m_y + dy))->m_lay);
  }

  int m_x = 0, m_y = 0;
};

// set always takes a 64-bit value, and the rows for 32-bit fields narrow it themselves. The wide
// flag has to agree with the field, since it picks the list of values.
struct FieldRow {
  const char* field;
  bool wide;  // a 64-bit field
  std::function<void(ZQV_Data&, std::int64_t)> set;
};

// Each row is started six times: three values, each once on floor 0 and once in town.
TEST_F(ExtremeSavesTest, GameFilesWithExtremeValuesPlayWithoutFault) {
  const auto i32 = [](std::int64_t v) { return static_cast<int>(v); };
  // Many setters hold i32 by reference, so the table must not outlive this function.
  const FieldRow rows[] = {
      {"x", false, [&](ZQV_Data& d, std::int64_t v) { d.m_position.m_gridPos.m_x = i32(v); }},
      {"y", false, [&](ZQV_Data& d, std::int64_t v) { d.m_position.m_gridPos.m_y = i32(v); }},
      {"x and y", false,
       [&](ZQV_Data& d, std::int64_t v) {
         d.m_position.m_gridPos.m_x = i32(v);
         // INT_MAX is paired with INT_MIN to reach an opposite corner. The pairs tried are
         // (INT_MIN, INT_MIN), (-1, -1) and (INT_MAX, INT_MIN).
         d.m_position.m_gridPos.m_y = v == INT_MAX ? INT_MIN : i32(v);
       }},
      {"heading", false, [&](ZQV_Data& d, std::int64_t v) { d.m_position.m_gridPos.m_heading = i32(v); }},
      {"hit points", false, [&](ZQV_Data& d, std::int64_t v) { d.m_hitPoints = i32(v); }},
      {"lantern fuel", false, [&](ZQV_Data& d, std::int64_t v) { d.m_lanternFuel = i32(v); }},
      {"spare fuel", false, [&](ZQV_Data& d, std::int64_t v) { d.m_spareFuel = i32(v); }},
      {"arrows", false, [&](ZQV_Data& d, std::int64_t v) { d.m_arrows = i32(v); }},
      {"bombs", false, [&](ZQV_Data& d, std::int64_t v) { d.m_bombs = i32(v); }},
      {"pickaxe uses", false, [&](ZQV_Data& d, std::int64_t v) { d.m_pickaxeUses = i32(v); }},
      {"digger fuel", false, [&](ZQV_Data& d, std::int64_t v) { d.m_diggerFuel = i32(v); }},
      {"acid", false, [&](ZQV_Data& d, std::int64_t v) { d.m_acid = i32(v); }},
      {"food", false, [&](ZQV_Data& d, std::int64_t v) { d.m_food = i32(v); }},
      {"herbs", false, [&](ZQV_Data& d, std::int64_t v) { d.m_herbs = i32(v); }},
      {"purple mushrooms", false, [&](ZQV_Data& d, std::int64_t v) { d.m_purpleMushrooms = i32(v); }},
      {"blue mushrooms", false, [&](ZQV_Data& d, std::int64_t v) { d.m_blueMushrooms = i32(v); }},
      {"bird-lime", false, [&](ZQV_Data& d, std::int64_t v) { d.m_birdLime = i32(v); }},
      {"fame", false, [&](ZQV_Data& d, std::int64_t v) { d.m_fame = i32(v); }},
      {"kill reward", false, [&](ZQV_Data& d, std::int64_t v) { d.m_killReward = i32(v); }},
      {"meal presses", false, [&](ZQV_Data& d, std::int64_t v) { d.m_mealPressesLeft = i32(v); }},
      {"relief presses", false, [&](ZQV_Data& d, std::int64_t v) { d.m_reliefPressesLeft = i32(v); }},
      {"air guard turns", false, [&](ZQV_Data& d, std::int64_t v) { d.m_airGuardTurns = i32(v); }},
      {"supply counts", false,
       [&](ZQV_Data& d, std::int64_t v) {
         for (int& count : d.m_supplyCounts) count = i32(v);
       }},
      {"armour wear", false,
       [&](ZQV_Data& d, std::int64_t v) {
         // Kind and index are set along with the count, so the wear belongs to a real piece of
         // armour whatever the new game was wearing.
         d.m_armour.m_kind = ZQV_ItemArmour;
         d.m_armour.m_index = 0;
         d.m_armour.m_count = i32(v);
       }},
      {"weapon wear", false, [&](ZQV_Data& d, std::int64_t v) { d.m_weapons.GetItem(0)->m_count = i32(v); }},
      {"owned jewel count", false,
       [&](ZQV_Data& d, std::int64_t v) {
         auto* jewel = new ZQV_Item(ZQV_ItemJewel, 0);
         jewel->m_count = i32(v);
         d.m_ownedJewels.Add(jewel);
       }},
      {"money", true, [](ZQV_Data& d, std::int64_t v) { d.m_money = v; }},
      {"turn", true, [](ZQV_Data& d, std::int64_t v) { d.m_turn = v; }},
      {"last meal", true, [](ZQV_Data& d, std::int64_t v) { d.m_lastMealTurn = v; }},
      {"urge", true, [](ZQV_Data& d, std::int64_t v) { d.m_urgeTurn = v; }},
      {"wall bumps", true, [](ZQV_Data& d, std::int64_t v) { d.m_wallBumps = v; }},
  };
  for (const FieldRow& row : rows) {
    for (std::int64_t v : row.wide ? kInt64Extremes : kInt32Extremes) {
      for (bool town : {false, true}) {
        SCOPED_TRACE(std::string(row.field) + " = " + std::to_string(v) + (town ? " in town" : " on floor 0"));
        // Play may save over the files, and the last case left its extreme value in them, so
        // without this the cases would add up.
        Restore();
        {
          ZQV_Data data;
          ASSERT_EQ(data.LoadBase(), 1);
          // Runs before the town changes. In the jewel count row the game saved in town therefore
          // holds two added jewels, the extreme one and the one to sell.
          row.set(data, v);
          if (town) {
            // A game in town has no floor. Both pointers are set to null as well as freed, so
            // SaveBase finds no floor and the deletes after it do nothing.
            delete data.m_floor;
            delete data.m_mapMemory;
            data.m_floor = nullptr;
            data.m_mapMemory = nullptr;
            data.m_currentFloor = TownFloor;
            auto* jewel = new ZQV_Item(ZQV_ItemJewel, 0);  // something to sell
            jewel->m_count = 1;
            data.m_ownedJewels.Add(jewel);
          }
          ASSERT_EQ(data.SaveBase(), 1);
          delete data.m_floor;
          delete data.m_mapMemory;
        }
        CGameView& view = Start();
        // Checked before any key is sent, because play moves the player and would hide where the
        // load had put him. In town there is no floor to check against.
        if (view.m_floor) {
          const TRV_GridPos& pos = view.m_data.m_position.m_gridPos;
          EXPECT_TRUE(view.m_floor->IsInside(pos.m_x, pos.m_y)) << "the position lies on its floor";
        }
        if (town) PlayInTown();
        else Play();
      }
    }
  }
}

// here is the player's own cell and ahead the one south of it. Monsters and hints are changed
// ahead, while digging, bombs, droppings and items are changed underfoot.
struct RecordRow {
  const char* field;
  std::function<void(TRV_FieldFloor&, TRV_DLay& here, TRV_DLay& ahead, std::int64_t)> set;
};

TEST_F(ExtremeSavesTest, FloorFilesWithExtremeRecordsPlayWithoutFault) {
  const auto i32 = [](std::int64_t v) { return static_cast<int>(v); };
  const auto enemy = [](TRV_DLay& cell) {
    // The cell ahead already has a monster when a row runs. Making one here matters for the row
    // that fills other cells with a monster of each kind.
    if (!cell.m_enemy) cell.SetEnemy(new ZQV_Enemy);
    return cell.m_enemy;
  };
  const auto item = [](TRV_DLay& cell) {
    if (cell.m_items.GetSize() == 0) cell.m_items.Add(new ZQV_Item(ZQV_ItemJewel, 0));
    return cell.m_items.GetItem(0);
  };
  const auto hint = [](TRV_DLay& cell) {
    if (!cell.m_hint) {
      // A new hint also turns its cell into a hint cell and names a jewel, so the extreme index
      // and grade are read as those of a jewel. A hint already there is used as it is.
      auto* h = new ZQV_Hint;
      h->m_itemKind = ZQV_ItemJewel;
      cell.SetHint(h);
      cell.SetCellKind(CellHint);
    }
    return cell.m_hint;
  };
  const RecordRow rows[] = {
      {"enemy damage", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_damage = i32(v); }},
      {"enemy tick", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_tick = i32(v); }},
      {"enemy budget", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_budget = i32(v); }},
      {"enemy flags", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_flags = i32(v); }},
      {"enemy heading",
       [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_position.m_heading = i32(v); }},
      {"enemy x", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_position.m_x = i32(v); }},
      {"enemy y", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { enemy(a)->m_position.m_y = i32(v); }},
      {"ambush goal",
       [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) {
         ZQV_Enemy* e = enemy(a);
         // Fixed at kind 0 so that the case does not hang on which monster the floor happened to
         // hold.
         e->m_monsterKind = 0;
         e->m_ambushGoal.Set(i32(v), i32(v), HeadingNorth);
       }},
      {"every monster kind's budget",
       [&](TRV_FieldFloor& f, TRV_DLay&, TRV_DLay&, std::int64_t v) {
         // Puts one monster on each cell from the first onward, stopping at the last kind or the
         // last cell, so a small floor tests fewer kinds. On a floor 5 wide, i = 7 stands at x =
         // 2, y = 1.
         for (int i = 0; i < MonsterKindCount && i < f.GetWidth() * f.GetHeight(); ++i) {
           auto* cell = static_cast<TRV_DLay*>(f.GetBlockAt(i)->m_lay);
           ZQV_Enemy* e = enemy(*cell);
           e->m_monsterKind = i;
           e->m_position.Set(i % f.GetWidth(), i / f.GetWidth(), HeadingNorth);
           e->m_budget = i32(v);
           e->m_tick = i32(v);
         }
       }},
      {"dig depth", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { h.m_digDepth = static_cast<DWORD>(v); }},
      {"loose bonus",
       [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { h.m_looseBonus = static_cast<DWORD>(v); }},
      {"bomb fuse", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { h.m_bombFuse = i32(v); }},
      {"buried spot", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { h.m_buriedSpot = i32(v); }},
      {"cell number and mark",
       [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) {
         h.m_number = i32(v);
         h.m_mark = i32(v);
       }},
      {"droppings stamps",
       [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) {
         h.SetCellKind(CellDroppings);
         // The stamps are 64-bit, but this table runs on the 32-bit values, so the two limits are
         // widened here: INT_MAX becomes INT64_MAX, INT_MIN becomes INT64_MIN, and -1 stays.
         h.m_droppingsStamp = v == INT_MAX ? INT64_MAX : v == INT_MIN ? INT64_MIN : v;
         h.m_buriedStamp = h.m_droppingsStamp;
       }},
      {"item depth", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { item(h)->m_burialDepth = i32(v); }},
      {"item grade", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { item(h)->m_grade = i32(v); }},
      {"item count", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { item(h)->m_count = i32(v); }},
      {"item flags", [&](TRV_FieldFloor&, TRV_DLay& h, TRV_DLay&, std::int64_t v) { item(h)->m_flags = i32(v); }},
      {"hint number", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { hint(a)->m_number = i32(v); }},
      {"hint item index",
       [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { hint(a)->m_itemIndex = i32(v); }},
      {"hint grade", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { hint(a)->m_grade = i32(v); }},
      {"hint place",
       [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) {
         hint(a)->m_x = i32(v);
         hint(a)->m_y = i32(v);
       }},
      {"hint floor", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { hint(a)->m_floor = i32(v); }},
      {"hint value", [&](TRV_FieldFloor&, TRV_DLay&, TRV_DLay& a, std::int64_t v) { hint(a)->m_value = i32(v); }},
  };
  for (const RecordRow& row : rows) {
    for (std::int64_t v : kInt32Extremes) {
      SCOPED_TRACE(std::string(row.field) + " = " + std::to_string(v));
      Restore();
      ChangeFloor([&](TRV_FieldFloor& floor) {
        TRV_DLay* here = CellAt(floor, 0, 0);
        TRV_DLay* ahead = CellAt(floor, 0, 1);  // south, the way the player faces
        if (ahead->m_enemy == nullptr) {
          auto* e = new ZQV_Enemy;
          // The record has to name the cell it lies in, hence the same wrapping as in CellAt.
          // Facing north, the monster looks at the player.
          e->m_position.Set(floor.WrapX(m_x), floor.WrapY(m_y + 1), HeadingNorth);
          ahead->SetEnemy(e);
        }
        // Comes after the monster is placed, or that step would find no record to keep and the
        // row's value could be lost under a good one.
        row.set(floor, *here, *ahead, v);
      });
      CGameView& view = Start();
      if (view.m_floor) {
        // Looks at the whole floor and not just the cell ahead, since one row spreads its monsters
        // over many cells.
        for (int i = 0; i < view.m_floor->GetWidth() * view.m_floor->GetHeight(); ++i) {
          const auto* cell = static_cast<const TRV_DLay*>(view.m_floor->GetBlockAt(i)->m_lay);
          if (!cell->m_enemy) continue;
          const ZQV_Enemy& e = *cell->m_enemy;
          EXPECT_TRUE(view.m_floor->IsInside(e.m_position.m_x, e.m_position.m_y)) << "a monster stands on its floor";
          const ZQV_MonsterKind& kind = GetMonsterKind(e.m_monsterKind);
          // Holds for what was loaded: a budget saved as -1 must have come up to at least 0, and
          // one saved as INT_MAX down to at most the actions of its kind.
          EXPECT_GE(e.m_budget, 0);
          EXPECT_LE(e.m_budget, kind.actions) << "no more actions than its kind has in a cycle";
        }
      }
      // Play comes after the checks, because turns move the monsters and spend their budgets.
      Play();
    }
  }
}

// The refiner's maze choice derives its candidates from the last maze and the fame read
// from the game file: every candidate is built, the beginner floor is among them and can
// be bought, whatever the record held.
TEST_F(ExtremeSavesTest, LastMazeRecordsWithExtremeValuesStillOfferEveryCandidate) {
  const auto i32 = [](std::int64_t v) { return static_cast<int>(v); };
  using Maze = ZQV_FloorCreator;
  const auto field = [&](int Maze::*member) {
    // Captures by copy, because member is a parameter of the outer lambda and is gone by the time
    // the setter runs.
    return [=](ZQV_Data& d, std::int64_t v) { d.m_lastMaze.*member = i32(v); };
  };
  const FieldRow rows[] = {
      {"width", false, field(&Maze::m_width)},
      {"height", false, field(&Maze::m_height)},
      {"width and height", false,
       [&](ZQV_Data& d, std::int64_t v) { d.m_lastMaze.m_width = d.m_lastMaze.m_height = i32(v); }},
      {"digger", false, field(&Maze::m_digger)},
      {"variety", false, field(&Maze::m_variety)},
      {"enemy class", false, field(&Maze::m_enemyClass)},
      {"enemy density", false, field(&Maze::m_enemyDensity)},
      {"class and density", false,
       [&](ZQV_Data& d, std::int64_t v) { d.m_lastMaze.m_enemyClass = d.m_lastMaze.m_enemyDensity = i32(v); }},
      {"floor number", false, field(&Maze::m_floorNumber)},
      {"return point", false, field(&Maze::m_returnPoint)},
      {"start", false,
       [&](ZQV_Data& d, std::int64_t v) { d.m_lastMaze.m_startX = d.m_lastMaze.m_startY = i32(v); }},
      {"goal", false, [&](ZQV_Data& d, std::int64_t v) { d.m_lastMaze.m_goalX = d.m_lastMaze.m_goalY = i32(v); }},
      {"reserved and extra", false,
       [&](ZQV_Data& d, std::int64_t v) { d.m_lastMaze.m_reserved = d.m_lastMaze.m_extra = i32(v); }},
      {"fame", false, [&](ZQV_Data& d, std::int64_t v) { d.m_fame = i32(v); }},
      {"every field and the fame", false,
       [&](ZQV_Data& d, std::int64_t v) {
         // The list works because these members are all int, so their pointers share one type. A
         // new int field of the maze record has to be added here by hand.
         for (int Maze::*member : {&Maze::m_width, &Maze::m_height, &Maze::m_digger, &Maze::m_reserved,
                                   &Maze::m_variety, &Maze::m_enemyClass, &Maze::m_enemyDensity,
                                   &Maze::m_floorNumber, &Maze::m_returnPoint, &Maze::m_extra, &Maze::m_startX,
                                   &Maze::m_startY, &Maze::m_goalX, &Maze::m_goalY}) {
           d.m_lastMaze.*member = i32(v);
         }
         d.m_fame = i32(v);
       }},
  };
  for (const FieldRow& row : rows) {
    // No row here is wide, so the 32-bit values are used without looking at the flag.
    for (std::int64_t v : kInt32Extremes) {
      SCOPED_TRACE(std::string(row.field) + " = " + std::to_string(v));
      Restore();
      {
        ZQV_Data data;
        ASSERT_EQ(data.LoadBase(), 1);
        row.set(data, v);
        ASSERT_EQ(data.SaveBase(), 1);
        delete data.m_floor;
        delete data.m_mapMemory;
      }
      CGameView& view = Start();
      ASSERT_NE(view.m_floor, nullptr) << "the game loads on its floor";
      // Read before the purchase, which is expected to raise it by one.
      const int deepest = view.m_data.m_deepestFloor;
      // listed stays at -1 if the dialog does not open, and then both the count and the candidate
      // checks below fail.
      int listed = -1, built = 0;
      // Runs inside RunRefiner while the dialog is open and writes to the locals above. The cast
      // to a reference throws if another kind of dialog appears.
      DialogAnswer buy([&](CDialog& d) {
        auto& choice = dynamic_cast<CMazeSelectDlg&>(d);
        listed = choice.m_list.GetCount();
        for (int i = 0; i < listed; ++i) built += choice.GetCandidateFloor(i) != nullptr;
        choice.m_list.UserSelect(BeginnerCandidate);
        choice.OnOK();
      });
      Quiet();
      view.RunRefiner();
      // BeginnerCandidate is an index into the list, so a list that contains it has at least one
      // row more than its value.
      EXPECT_GE(listed, BeginnerCandidate + 1) << "the beginner floor is offered";
      EXPECT_EQ(built, listed) << "every candidate has its floor";
      EXPECT_EQ(view.m_data.m_deepestFloor, deepest + 1) << "the beginner floor was bought";
      // The purchase replaces the last maze record with that of the floor bought, so the extreme
      // width from the file is gone.
      EXPECT_EQ(view.m_data.m_lastMaze.m_width, 5);
    }
  }
}

}  // namespace
