// The maze choice: the candidates it builds and lists, the purchase, and the endings without one.
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "DialogTestSupport.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "frontend/dialogs/CDescriptionDlg.h"
#include "frontend/dialogs/CMazeSelectDlg.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"

namespace {

// What the list showed, with the candidates' floors as built, before any purchase.
struct Listed {
  // The three vectors run in step: entry i of each describes row i of the list.
  std::vector<CString> lines;
  std::vector<int> data;
  // Borrowed from the dialog. A purchase deletes all but the bought floor, so after Run the other
  // addresses may be compared but not followed.
  std::vector<const TRV_FieldFloor*> floors;
  CString money;
  CString caption;
  int selection = 0;
};

// Dollars in the "$..." of a line.
LONGLONG LinePrice(const CString& line) {
  // atoll stops at the first character that is no digit, so "$0 帰還" gives 0. A line without a
  // dollar sign gives -1, which keeps it apart from a free one.
  const char* dollar = std::strchr(line.GetString(), '$');
  return dollar ? std::atoll(dollar + 1) : -1;
}

int CountKind(const TRV_FieldFloor& floor, int kind) {
  int n = 0;
  // The cells lie in one array of width times height. The dynamic_cast gives null for an empty
  // cell and for a lay of another class, so both are passed over.
  for (int i = 0; i < floor.GetWidth() * floor.GetHeight(); ++i)
    if (auto* lay = dynamic_cast<const TRV_DLay*>(floor.m_cells[i].m_lay); lay && lay->GetCellKind() == kind) ++n;
  return n;
}

// A game standing on the refiner of its deepest floor: floor 0, 5 x 5, built for it.
class MazeSelectDlgTest : public ::testing::Test {
 protected:
  // The listing test calls this again for each row and seed. It rebuilds the floor but not m_data,
  // of which only the fields named here are set afresh; a test that loops must set the others
  // itself.
  void SetUp() override {
    EnsureApp();
    theRandom.SetSeed(1);
    m_data.m_deepestFloor = m_data.m_currentFloor = 0;
    m_data.m_money = 15000;
    ZQV_FloorCreator& last = m_data.m_lastMaze;
    last.m_width = last.m_height = 5;
    last.m_startX = last.m_startY = 0;
    last.m_goalX = last.m_goalY = 4;
    last.m_returnPoint = 1;
    TRV_RecordField* map = nullptr;
    // CreateFloor hands back two objects, the floor as its result and the record field through the
    // pointer. The fixture owns both.
    m_floor.reset(last.CreateFloor(nullptr, &map));
    m_map.reset(map);
    ASSERT_NE(m_floor, nullptr);
  }

  // Opens the dialog with the generator at `seed`, notes the list, then runs `act`.
  INT_PTR Run(int seed, const std::function<void(CMazeSelectDlg&)>& act) {
    // Seeding comes after SetUp has used the generator and before the dialog exists, so a given
    // seed leads to the same candidates whatever was drawn earlier.
    theRandom.SetSeed(seed);
    // Held by the fixture rather than by this call, because the tests ask for the chosen candidate
    // and its floor after DoModal has returned.
    m_dlg = std::make_unique<CMazeSelectDlg>(&m_data, m_floor.get());
    m_listed = Listed();
    // The driver is called for every dialog that goes modal during the run, so a box opened from
    // within the maze dialog arrives here too and is passed on to m_nested.
    ModalDriverGuard driver([&](CDialog& d) {
      auto* dlg = dynamic_cast<CMazeSelectDlg*>(&d);
      if (!dlg) return m_nested(d);
      for (int i = 0; i < dlg->m_list.GetCount(); ++i) {
        m_listed.lines.push_back(dlg->m_list.LineText(i));
        m_listed.data.push_back(static_cast<int>(dlg->m_list.GetItemData(i)));
        // The floor is looked up by the row's item data, not by the row number, so it belongs to
        // the line noted beside it even if the list were in another order.
        m_listed.floors.push_back(dlg->GetCandidateFloor(static_cast<int>(dlg->m_list.GetItemData(i))));
      }
      m_listed.money = ControlText(*dlg, CMazeSelectDlg::IDC_MONEY);
      m_listed.selection = dlg->m_list.GetCurSel();
      dlg->GetWindowText(m_listed.caption);
      // Comes last, so that the list is noted before a purchase deletes floors, and so that act
      // can already read m_listed.
      act(*dlg);
    });
    return m_dlg->DoModal();
  }

  // Takes a row of the list, not a candidate index. Callers pass BeginnerCandidate as a row, which
  // holds because the list keeps the candidate order.
  static void Buy(CMazeSelectDlg& d, int line) {
    d.m_list.UserSelect(line);
    Press(d, IDOK);
  }

  ZQV_Data m_data;
  std::unique_ptr<TRV_FieldFloor> m_floor;
  std::unique_ptr<TRV_RecordField> m_map;
  std::unique_ptr<CMazeSelectDlg> m_dlg;
  Listed m_listed;
  // Closes any box a test did not expect to open; a test that wants to read such a box replaces
  // this before it calls Run.
  std::function<void(CDialog&)> m_nested = [](CDialog& d) { d.EndDialog(IDOK); };
};

TEST_F(MazeSelectDlgTest, ListsEveryCandidateInOrderWithItsSizeMarkAndPrice) {
  struct Row {
    // The last column is the number of lines expected for that depth and fame. It is never below
    // 4, as the beginner floor checked below stands in row 3.
    int deepest, fame, side, density, enemyClass, count;
  } rows[] = {
      {0, 0, 5, 0, 0, 4}, {9, 0, 8, 1, 1, 7}, {30, 3500, 12, 2, 3, 12}, {70, 30000, 12, 4, 4, 20},
  };
  for (const Row& row : rows) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "deepest " << row.deepest << " seed " << seed);
      // Opening the dialog turns the refiner of m_floor into stairs, so each pass needs a new
      // floor. The assignments below come afterwards because SetUp would overwrite the depth and
      // the sides. They change only the data: m_floor itself stays 5 x 5.
      SetUp();
      m_data.m_deepestFloor = row.deepest;
      m_data.m_fame = row.fame;
      m_data.m_lastMaze.m_width = m_data.m_lastMaze.m_height = row.side;
      m_data.m_lastMaze.m_enemyDensity = row.density;
      m_data.m_lastMaze.m_enemyClass = row.enemyClass;
      m_data.m_lastMaze.m_floorNumber = row.deepest;
      ASSERT_EQ(Run(seed, [](CMazeSelectDlg& d) { Buy(d, BeginnerCandidate); }), IDOK);

      ASSERT_EQ(m_listed.lines.size(), static_cast<size_t>(row.count));
      EXPECT_EQ(m_listed.caption, "迷路選択");
      EXPECT_EQ(m_listed.money, "$15000");
      EXPECT_EQ(m_listed.selection, LB_ERR) << "nothing selected at the start";
      EXPECT_TRUE(m_listed.lines[3].Find(" 4. 小規模 入門           $0 帰還") == 0) << m_listed.lines[3].GetString();
      for (int i = 0; i < row.count; ++i) {
        const CString& line = m_listed.lines[i];
        CString number;
        // Always four characters here, since the count stays below 100: " 4. " for the fourth
        // line, "20. " for the twentieth. That is why Left(4) is compared.
        number.Format("%2d. ", i + 1);
        EXPECT_EQ(line.Left(4), number) << line.GetString();
        EXPECT_EQ(m_listed.data[i], i) << "the list keeps the candidate order";
        const ZQV_FloorCreator& c = m_dlg->GetCandidate(i);
        EXPECT_LE(c.m_width, 12);
        EXPECT_LE(c.m_height, 12);
        EXPECT_EQ(c.m_floorNumber, row.deepest + 1);
        EXPECT_GE(LinePrice(line), 0) << line.GetString();
        const bool marked = line.Find(" 帰還") >= 0;
        EXPECT_EQ(marked, c.m_returnPoint == 1) << line.GetString();
        // The beginner floor carries the return mark and still costs $0, so the lower limit on the
        // price below would not hold for it.
        if (i == BeginnerCandidate) continue;
        // The limits are inclusive: 8 x 8 = 64 cells is still small, 11 x 11 = 121 still medium,
        // and 12 x 12 = 144 large.
        const int cells = c.m_width * c.m_height;
        EXPECT_GE(line.Find(cells <= 64 ? "小規模" : cells <= 121 ? "中規模" : "大規模"), 0) << line.GetString();
        if (c.m_returnPoint) {
          EXPECT_GE(LinePrice(line), 450) << "a return point is worth $500 less a tenth at most";
        }
      }
      EXPECT_EQ(CountKind(*m_floor, CellRefiner), 0) << "the refiner leads down once the dialog has opened";
      EXPECT_GE(CountKind(*m_floor, CellDownStairs), 1);
      EXPECT_EQ(m_data.m_money, 15000) << "the beginner floor is free";
    }
  }
}

TEST_F(MazeSelectDlgTest, BuyingTakesThePriceShownAndHandsOverOnlyTheChosenFloor) {
  m_data.m_deepestFloor = 12;
  // Enough for any line, so the purchase cannot fail for want of money whichever priced line comes
  // first.
  m_data.m_money = 1000000000;
  int line = -1;
  ASSERT_EQ(Run(21, [&](CMazeSelectDlg& d) {
              // Stops at the first line that costs something, because a free one would not show
              // whether money is taken.
              for (int i = 0; i < d.m_list.GetCount() && line < 0; ++i)
                if (LinePrice(d.m_list.LineText(i)) > 0) line = i;
              // A failed ASSERT leaves only this lambda, not the test; the ASSERT_EQ around Run
              // judges how the dialog ended.
              ASSERT_GE(line, 0);
              Buy(d, line);
            }),
            IDOK);
  const LONGLONG price = LinePrice(m_listed.lines[line]);
  EXPECT_EQ(m_data.m_money, 1000000000 - price);
  EXPECT_EQ(m_dlg->GetChosenIndex(), line);
  ASSERT_NE(m_dlg->GetChosenCreator(), nullptr);
  // The noted pointer may be followed here: the chosen floor is the one candidate not deleted, and
  // the dialog still holds it until TakeChosenFloor below.
  EXPECT_EQ(m_dlg->GetChosenCreator()->m_width, m_listed.floors[line]->GetWidth());
  for (int i = 0; i < m_dlg->GetCandidateCount(); ++i)
    if (i != line) {
      EXPECT_EQ(m_dlg->GetCandidateFloor(i), nullptr) << "candidate " << i << " deleted";
    }

  TRV_RecordField* map = nullptr;
  // From here on the test owns the floor and its record field, hence the two unique_ptrs.
  std::unique_ptr<TRV_FieldFloor> floor(m_dlg->TakeChosenFloor(&map));
  std::unique_ptr<TRV_RecordField> mapOwner(map);
  EXPECT_EQ(floor.get(), m_listed.floors[line]);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetWidth(), floor->GetWidth());
  EXPECT_EQ(CountKind(*floor, CellReturnPoint) > 0, m_dlg->GetChosenCreator()->m_returnPoint == 1);
  // A value other than null, never followed, so that the last check proves the second call writes
  // null instead of leaving the pointer alone.
  TRV_RecordField* again = reinterpret_cast<TRV_RecordField*>(1);
  EXPECT_EQ(m_dlg->TakeChosenFloor(&again), nullptr) << "handed over once";
  EXPECT_EQ(again, nullptr);
}

TEST_F(MazeSelectDlgTest, TooLittleMoneyKeepsTheDialogOpen) {
  m_data.m_money = 0;
  RecordingMessageBoxRouter boxes;
  ASSERT_EQ(Run(4, [&](CMazeSelectDlg& d) {
              int priced = -1;
              for (int i = 0; i < d.m_list.GetCount() && priced < 0; ++i)
                if (LinePrice(d.m_list.LineText(i)) > 0) priced = i;
              ASSERT_GE(priced, 0);
              Buy(d, priced);
              EXPECT_FALSE(d.HasEnded());
              ASSERT_EQ(boxes.Records().size(), 1u);
              EXPECT_EQ(boxes.Records()[0].text, "お金が足りません。");
              EXPECT_EQ(boxes.Records()[0].caption, "資金不足");
              EXPECT_EQ(boxes.Records()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
              EXPECT_EQ(boxes.Records()[0].owner, &d);
              EXPECT_EQ(d.GetChosenIndex(), -1);
              // The refusal left the dialog open with nothing chosen, so the free floor can still
              // be bought with no money, and that ends the run.
              Buy(d, BeginnerCandidate);
            }),
            IDOK);
  EXPECT_EQ(m_data.m_money, 0);
  EXPECT_EQ(m_dlg->GetChosenIndex(), BeginnerCandidate);
}

TEST_F(MazeSelectDlgTest, OnlyABoughtCandidateEndsTheDialogWhileOneIsAffordable) {
  ASSERT_EQ(Run(9, [](CMazeSelectDlg& d) {
              Press(d, IDOK);
              EXPECT_FALSE(d.HasEnded()) << "OK without a line";
              d.DialogKey(VK_ESCAPE);
              EXPECT_FALSE(d.HasEnded()) << "Escape";
              d.SendMessage(WM_CLOSE);
              EXPECT_FALSE(d.HasEnded()) << "the close box";
              EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
              EXPECT_FALSE(d.GetDlgItem(CMazeSelectDlg::IDC_LIST_OUTPUT)->IsWindowVisible());
              Press(d, CMazeSelectDlg::IDC_LIST_OUTPUT);
              EXPECT_FALSE(d.HasEnded());
              Buy(d, BeginnerCandidate);
            }),
            IDOK);
}

TEST_F(MazeSelectDlgTest, TheSelectedLineIsShownInFullBelowTheList) {
  CString below;
  Run(2, [&](CMazeSelectDlg& d) {
    d.m_list.UserSelect(2);
    // Has to be read before Buy, which selects another line and so changes the text below the
    // list.
    below = ControlText(d, CMazeSelectDlg::IDC_SELECTED_LINE);
    Buy(d, BeginnerCandidate);
  });
  EXPECT_EQ(below, m_listed.lines[2]);
}

TEST_F(MazeSelectDlgTest, TheHintButtonExplainsTheChoice) {
  TestStringTable table({{CMazeSelectDlg::HintTextId, "迷路は基本的に、高価なものほど見返りが多く設定されています。"}});
  CString caption, text;
  // Set before Run, since the hint box opens inside it: Press on the hint button opens the box,
  // the driver finds it is no maze dialog and calls this, and only when the box has closed does
  // Press return.
  m_nested = [&](CDialog& d) {
    ASSERT_NE(dynamic_cast<CDescriptionDlg*>(&d), nullptr);
    d.GetWindowText(caption);
    text = ControlText(d, CDescriptionDlg::IDC_DESCRIPTION_TEXT);
    Press(d, IDOK);
  };
  ASSERT_EQ(Run(3, [](CMazeSelectDlg& d) {
              Press(d, CMazeSelectDlg::IDC_HINT);
              EXPECT_FALSE(d.HasEnded());
              Buy(d, BeginnerCandidate);
            }),
            IDOK);
  EXPECT_EQ(caption, "迷路の選択の前に");
  EXPECT_EQ(text, "迷路は基本的に、高価なものほど見返りが多く設定されています。");
}

// A fame far below zero takes candidates away down to the free beginner floor, so the
// refiner always has a floor to sell and Escape never leaves it without one.
TEST_F(MazeSelectDlgTest, ALowFameStillOffersTheFreeBeginnerFloor) {
  m_data.m_fame = -10000;
  m_data.m_money = 0;
  // Starts as true so that the check after the run fails if the script never got as far as setting
  // it.
  bool ended = true;
  EXPECT_EQ(Run(1,
                [&](CMazeSelectDlg& d) {
                  d.DialogKey(VK_ESCAPE);
                  ended = d.HasEnded();
                  Buy(d, BeginnerCandidate);
                }),
            IDOK);
  EXPECT_FALSE(ended) << "Escape is refused while a floor can be bought";
  ASSERT_EQ(m_listed.lines.size(), static_cast<size_t>(BeginnerCandidate + 1));
  EXPECT_TRUE(m_listed.lines[BeginnerCandidate].Find(" 4. 小規模 入門           $0 帰還") == 0);
  EXPECT_EQ(m_dlg->GetChosenIndex(), BeginnerCandidate);
  EXPECT_EQ(m_data.m_money, 0);
}

TEST_F(MazeSelectDlgTest, ScreenshotWithQtPeers) {
  QtPeersInstalled qt;
  m_data.m_deepestFloor = 30;
  m_data.m_fame = 3500;
  m_data.m_money = 123456;
  m_data.m_lastMaze.m_width = m_data.m_lastMaze.m_height = 10;
  m_data.m_lastMaze.m_enemyDensity = 3;
  m_data.m_lastMaze.m_enemyClass = 2;
  theRandom.SetSeed(11);
  CMazeSelectDlg dlg(&m_data, m_floor.get());
  QImage shot;
  // No driver is installed here. The timer is queued before DoModal and fires in the dialog's own
  // event loop, so the dialog is on screen when it is grabbed.
  QTimer::singleShot(0, [&] {
    dlg.m_list.UserSelect(4);
    QWidget* w = dlg.Peer()->Widget();
    shot = w->grab().toImage();
    dlg.m_list.UserSelect(BeginnerCandidate);
    Press(dlg, IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), 600);
  EXPECT_EQ(shot.height(), 326 + 12) << "ends 12 below the buttons, as it begins 12 from the left";
  const QString path = QStringLiteral(GRAVELORN_BINARY_DIR "/maze_select_dialog.png");
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

}  // namespace
