// Failed loads and saves between town and the floors: a damaged or missing floor is built
// afresh and kept, a failed save changes nothing on disk or in the game, for the stairs,
// the maze entry, the added floor and the refiner.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <QImage>

#include "tests/frontend/GameViewKeysSupport.h"
#include "frontend/dialogs/CFloorSelectDlg.h"
#include "frontend/dialogs/CMazeSelectDlg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FloorFailureTest : public GameViewKeysTest {
 protected:
  // Free entry-level floors added in town, down to floor index n.
  void AddFloorsDownTo(int n) {
    CGameView& view = View();
    while (view.m_data.m_deepestFloor < n) {
      const int before = view.m_data.m_deepestFloor;
      view.CreateNextFloor();
      ASSERT_EQ(view.m_data.m_deepestFloor, before + 1) << ::testing::PrintToString(BoxTexts());
    }
    m_boxes->Clear();
  }
  // The player on floor index at its first cell of kind, as the stairs would put him.
  void StandOn(int index, int kind) {
    CGameView& view = View();
    TRV_RecordField* memory = nullptr;
    TRV_FieldFloor* floor = view.m_data.LoadFloor(index, &memory);
    ASSERT_NE(floor, nullptr) << "floor " << index;
    delete view.m_floor;
    delete view.m_mapMemory;
    view.m_floor = view.m_data.m_floor = floor;
    view.m_mapMemory = view.m_data.m_mapMemory = memory;
    view.m_data.m_currentFloor = index;
    ASSERT_TRUE(Find(kind)) << "floor " << index << " has a cell of kind " << kind;
    Quiet();
  }
  // Puts the player on the first cell of kind on the walking floor; false when none.
  bool Find(int kind) {
    CGameView& view = View();
    for (int i = 0; i < view.m_floor->GetWidth() * view.m_floor->GetHeight(); ++i) {
      if (static_cast<TRV_DLay*>(view.m_floor->m_cells[i].m_lay)->GetCellKind() != kind) continue;
      view.m_data.m_position.m_gridPos.m_x = i % view.m_floor->GetWidth();
      view.m_data.m_position.m_gridPos.m_y = i / view.m_floor->GetWidth();
      return true;
    }
    return false;
  }
  int KindHere() {
    const TRV_GridPos& pos = View().m_data.m_position.m_gridPos;
    return Cell(View().m_floor, pos.m_x, pos.m_y)->GetCellKind();
  }
  static std::string FloorFile(int index) { return "data/0/" + std::to_string(index + 1) + ".dat"; }
  // A floor file whose start marker is wrong: refused as damaged.
  static void Damage(int index) {
    Bytes bytes = ReadBytes(FloorFile(index));
    bytes[1] = 'W';
    WriteBytes(FloorFile(index), bytes);
  }
  // A folder standing at the temporary name that saving file gets in this process.
  static void Block(const std::string& file) {
    std::filesystem::create_directory(file + ".tmp-" + std::to_string(::getpid()));
  }
  static void Unblock(const std::string& file) {
    std::filesystem::remove(file + ".tmp-" + std::to_string(::getpid()));
  }
  // Runs the refiner on the player's cell, buying the first candidate.
  void BuyAtTheRefiner() {
    View().m_data.m_money = 100000000;
    DialogAnswer answer([](CDialog& d) {
      auto* choice = dynamic_cast<CMazeSelectDlg*>(&d);
      ASSERT_NE(choice, nullptr);
      choice->m_list.UserSelect(0);
      choice->OnOK();
    });
    View().ShowRefinerArrival();
    Key('Y');
  }
  void EnterAtReturnPoint(int floor) {
    DialogAnswer answer([floor](CDialog& d) {
      auto& choice = dynamic_cast<CFloorSelectDlg&>(d);
      choice.CheckRadioButton(CFloorSelectDlg::IDC_TO_UP_STAIRS, CFloorSelectDlg::IDC_TO_RETURN_POINT,
                              CFloorSelectDlg::IDC_TO_RETURN_POINT);
      for (int i = 0; i < choice.m_list.GetCount(); ++i) {
        if (static_cast<int>(choice.m_list.GetItemData(i)) == floor) choice.m_list.SetCurSel(i);
      }
      choice.OnOK();
    });
    View().m_townFacility = TownMenu;
    View().EnterMaze();
  }
  // The floor choice answered with the up stairs of the first floor.
  static void ChooseUpStairs(CDialog& d) {
    auto& choice = dynamic_cast<CFloorSelectDlg&>(d);
    choice.CheckRadioButton(CFloorSelectDlg::IDC_TO_UP_STAIRS, CFloorSelectDlg::IDC_TO_RETURN_POINT,
                            CFloorSelectDlg::IDC_TO_UP_STAIRS);
    choice.m_list.EnableWindow(FALSE);
    choice.OnOK();
  }
  void EnterByTheUpStairs() {
    DialogAnswer answer(ChooseUpStairs);
    View().m_townFacility = TownMenu;
    View().EnterMaze();
  }
  static CString RebuiltText(int index, const char* kept) {
    CString text;
    text.Format("地下%d階のデータが壊れていたため、この階を新しく作り直しました。\n壊れたデータは %s に保管しました。",
                index + 1, kept);
    return text;
  }
  static bool FloorLoads(ZQV_Data& data, int index) {
    TRV_RecordField* memory = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(data.LoadFloor(index, &memory));
    delete memory;
    return floor != nullptr;
  }
};

TEST_F(FloorFailureTest, ADamagedNextFloorOnTheStairsIsKeptAndBuiltAfresh) {
  CGameView& view = View();
  AddFloorsDownTo(2);
  const Bytes damagedBefore = [&] {
    Damage(2);
    return ReadBytes(FloorFile(2));
  }();
  StandOn(1, CellDownStairs);
  view.GoDownstairs();
  EXPECT_EQ(BoxTexts(), (std::vector<CString>{"データが壊れています", RebuiltText(2, "data/backup1/0/3.dat")}));
  ASSERT_EQ(view.m_data.m_currentFloor, 2) << "down on the floor built afresh";
  EXPECT_EQ(KindHere(), CellUpStairs);
  EXPECT_EQ(ReadBytes("data/backup1/0/3.dat"), damagedBefore) << "the damaged file, kept as it was";
  EXPECT_TRUE(Find(CellRefiner)) << "the deepest floor again ends at a refiner";
  EXPECT_TRUE(Find(CellReturnPoint)) << "floor 3 was a return point, and is one still";
  ZQV_Data saved;
  ASSERT_EQ(saved.LoadBase(), 1) << "the floor built afresh was saved with the stairs";
  delete saved.m_floor;
  delete saved.m_mapMemory;
  EXPECT_EQ(saved.m_currentFloor, 1);
  EXPECT_TRUE(FloorLoads(saved, 2));

  // Up the stairs to a damaged floor above: it leads down again.
  Damage(1);
  ASSERT_TRUE(Find(CellUpStairs));
  m_boxes->Clear();
  view.GoUpstairs();
  EXPECT_EQ(BoxTexts(), (std::vector<CString>{"データが壊れています", RebuiltText(1, "data/backup2/0/2.dat")}));
  ASSERT_EQ(view.m_data.m_currentFloor, 1);
  EXPECT_EQ(KindHere(), CellDownStairs) << "above the deepest floor, the way down";
  EXPECT_FALSE(Find(CellRefiner));
  m_boxes->Clear();
  ASSERT_TRUE(Find(CellDownStairs));
  view.GoDownstairs();
  EXPECT_EQ(view.m_data.m_currentFloor, 2);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FloorFailureTest, AMissingNextFloorIsBuiltAfreshWithoutABackup) {
  CGameView& view = View();
  AddFloorsDownTo(1);
  std::filesystem::remove(FloorFile(1));
  StandOn(0, CellDownStairs);
  view.GoDownstairs();
  EXPECT_EQ(BoxTexts(), std::vector<CString>{"地下2階のデータが見つからないため、この階を新しく作り直しました。"});
  EXPECT_EQ(view.m_data.m_currentFloor, 1);
  EXPECT_FALSE(std::filesystem::exists("data/backup1"));
}

TEST_F(FloorFailureTest, ADamagedDeepestFloorInAddFloorIsKeptAndTheNewFloorFollowsIt) {
  CGameView& view = View();
  AddFloorsDownTo(1);
  Damage(1);
  view.CreateNextFloor();
  EXPECT_EQ(BoxTexts(), (std::vector<CString>{"データが壊れています", RebuiltText(1, "data/backup1/0/2.dat")}));
  EXPECT_EQ(view.m_data.m_deepestFloor, 2) << "the floor is added all the same";
  EXPECT_TRUE(std::filesystem::exists("data/backup1/0/2.dat"));
  StandOn(1, CellDownStairs);  // the floor built afresh, its refiner now the way down
  m_boxes->Clear();
  view.GoDownstairs();
  EXPECT_EQ(view.m_data.m_currentFloor, 2);
  EXPECT_TRUE(Find(CellRefiner)) << "the refiner can be reached";
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FloorFailureTest, ADamagedDeepestFloorAtTheRefinerIsKeptAndTheFloorStillSold) {
  CGameView& view = View();
  AddFloorsDownTo(1);
  StandOn(0, CellDownStairs);
  // A refiner left on a floor above the deepest: the refiner loads the deepest floor.
  Cell(view.m_floor, view.m_data.m_position.m_gridPos.m_x, view.m_data.m_position.m_gridPos.m_y)
      ->SetCellKind(CellRefiner);
  Damage(1);
  BuyAtTheRefiner();
  EXPECT_EQ(BoxTexts(), (std::vector<CString>{"前回の戦利品はありません。", "データが壊れています",
                                              RebuiltText(1, "data/backup1/0/2.dat"),
                                              "足元に下への階段を設置しました。"}));
  EXPECT_EQ(view.m_data.m_deepestFloor, 2);
  ZQV_Data saved;
  ASSERT_EQ(saved.LoadBase(), 1);
  delete saved.m_floor;
  delete saved.m_mapMemory;
  EXPECT_EQ(saved.m_deepestFloor, 2);
  EXPECT_TRUE(FloorLoads(saved, 1)) << "the floor built afresh went to disk with the purchase";
  EXPECT_TRUE(FloorLoads(saved, 2));
}

// Entering the maze from town onto a floor whose file is damaged or missing: the floor is
// built afresh and saved, a damaged file kept as it was, and the player walks it.
TEST_F(FloorFailureTest, EnteringTheMazeOntoALostFloorBuildsItAfreshAndGoesIn) {
  struct Row {
    const char* what;
    int floor;   // the floor entered: 0 by the up stairs, else at its return point
    bool remove;  // the file gone, else damaged
    std::vector<CString> boxes;
    int kind;  // the cell the player lands on
  };
  const Row rows[] = {
      {"a damaged first floor", 0, false, {"データが壊れています", RebuiltText(0, "data/backup1/0/1.dat")}, CellUpStairs},
      {"a missing first floor", 0, true, {"地下1階のデータが見つからないため、この階を新しく作り直しました。"}, CellUpStairs},
      {"a damaged floor entered at its return point", 1, false,
       {"データが壊れています", RebuiltText(1, "data/backup1/0/2.dat")}, CellReturnPoint},
  };
  for (const Row& row : rows) {
    m_view.reset();
    std::filesystem::remove_all("data");
    CGameView& view = View();
    AddFloorsDownTo(1);
    const Bytes other = ReadBytes(FloorFile(1 - row.floor));
    if (row.remove) {
      std::filesystem::remove(FloorFile(row.floor));
    } else {
      Damage(row.floor);
    }
    const Bytes damaged = ReadBytes(FloorFile(row.floor));
    Quiet();
    m_boxes->Clear();

    if (row.floor == 0) {
      EnterByTheUpStairs();
    } else {
      EnterAtReturnPoint(row.floor);
    }
    EXPECT_EQ(BoxTexts(), row.boxes) << row.what;
    ASSERT_EQ(view.m_data.m_currentFloor, row.floor) << row.what << ": in the maze";
    ASSERT_NE(view.m_floor, nullptr) << row.what;
    EXPECT_EQ(KindHere(), row.kind) << row.what;
    EXPECT_EQ(view.m_floor->GetWidth(), 5) << row.what << ": the floor built afresh";
    EXPECT_NE(view.m_bgmName, "bgm\\town.ogg") << row.what;
    EXPECT_TRUE(Find(row.floor == 1 ? CellRefiner : CellDownStairs))
        << row.what << ": the deepest floor ends at a refiner, the one above it leads down";
    if (row.remove) {
      EXPECT_FALSE(std::filesystem::exists("data/backup1")) << row.what;
    } else {
      const std::string kept = "data/backup1/0/" + std::to_string(row.floor + 1) + ".dat";
      EXPECT_EQ(ReadBytes(kept), damaged) << row.what << ": the damaged file, kept as it was";
    }
    EXPECT_EQ(ReadBytes(FloorFile(1 - row.floor)), other) << row.what << ": the other floor untouched";
    ZQV_Data saved;
    ASSERT_EQ(saved.LoadBase(), 1) << row.what;
    EXPECT_TRUE(FloorLoads(saved, row.floor)) << row.what << ": the floor built afresh went to disk";
    m_boxes->Clear();
    Quiet();
    view.ReturnToTown();
    if (row.floor == 0) {
      EnterByTheUpStairs();
    } else {
      EnterAtReturnPoint(row.floor);
    }
    EXPECT_TRUE(BoxTexts().empty()) << row.what << ": the next entry loads it" << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(view.m_data.m_currentFloor, row.floor) << row.what;
  }
}

// Shows each box through the router installed before it, after painting the view as the
// box's own loop does when it opens over the window.
class PaintingBoxes : public IMessageBoxRouter {
 public:
  explicit PaintingBoxes(CWnd& view) : m_view(view), m_next(AfxSetMessageBoxRouter(this)) {}
  ~PaintingBoxes() override { AfxSetMessageBoxRouter(m_next); }
  PaintingBoxes(const PaintingBoxes&) = delete;
  PaintingBoxes& operator=(const PaintingBoxes&) = delete;
  int Show(void* owner, const CString& text, const CString& caption, UINT type) override {
    m_view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return m_next->Show(owner, text, caption, type);
  }

 private:
  CWnd& m_view;
  IMessageBoxRouter* m_next;
};

// A key that moves the player onto a floor built afresh: its boxes open while the old floor
// is still on screen, and when the key is done the screen and the title show the new floor.
TEST_F(FloorFailureTest, AfterTheBoxesOfAFloorBuiltAfreshTheScreenShowsThatFloor) {
  struct Row {
    const char* what;
    int from, kind;  // the floor index stood on (-1 town) and its cell
    int to;          // the floor damaged and walked onto
    std::vector<UINT> keys;
  };
  const Row rows[] = {
      {"down the stairs", 0, CellDownStairs, 1, {VK_SHIFT, 'Y'}},
      {"up the stairs", 1, CellUpStairs, 0, {VK_SHIFT, 'Y'}},
      {"into the maze from town", -1, 0, 0, {'0'}},
  };
  for (const Row& row : rows) {
    m_view.reset();
    std::filesystem::remove_all("data");
    CGameView& view = View();
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &m_frame,
                            AFX_IDW_PANE_FIRST));
    AddFloorsDownTo(1);
    if (row.from >= 0) StandOn(row.from, row.kind);
    Quiet();
    view.m_dirty = 1;
    view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);  // the old floor on screen
    Damage(row.to);
    m_boxes->Clear();
    {
      PaintingBoxes painting(view);
      DialogAnswer answer(ChooseUpStairs);
      for (UINT key : row.keys) Key(key);
    }
    ASSERT_EQ(view.m_data.m_currentFloor, row.to) << row.what;
    ASSERT_EQ(BoxTexts().size(), 2u) << row.what << ::testing::PrintToString(BoxTexts());
    const CString floorWord = "地下" + CString(std::to_string(row.to + 1).c_str()) + "階";
    EXPECT_NE(Title().Find(floorWord), -1) << row.what << ": " << Title();
    const QImage shown = view.Surface()->image.copy();
    view.m_dirty = 1;
    view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(shown == view.Surface()->image) << row.what << ": the screen is that of the floor walked onto";
  }
}

// Each failure path of the moves between town and the floors: the caller's message last,
// and the game, in memory and on disk, as it was before.
TEST_F(FloorFailureTest, AFailedLoadOrSaveLeavesThePlayerWhereHeWas) {
  struct Row {
    const char* what;
    int startFloor;                 // -1 town, else the floor stood on
    int startKind;                  // the cell stood on
    std::function<void()> prepare;  // the failure
    std::function<void(CGameView&)> act;
    CString lastBox;
    CString lastCaption;
  };
  const std::vector<Row> rows = {
      {"down the stairs, the save fails", 0, CellDownStairs, [] { Block("data/base.dat"); },
       [](CGameView& v) { v.GoDownstairs(); }, "データ保存に失敗しました。", "保存失敗"},
      {"up the stairs, the save fails", 1, CellUpStairs, [] { Block("data/base.dat"); },
       [](CGameView& v) { v.GoUpstairs(); }, "データ保存に失敗しました。", "保存失敗"},
      {"into the maze, the save fails", -1, 0, [] { Block("data/base.dat"); },
       [this](CGameView&) { EnterAtReturnPoint(1); }, "セーブに失敗しました。", "保存失敗"},
      {"add-floor, the deepest floor's save fails", -1, 0, [] { Block("data/0/2.dat"); },
       [](CGameView& v) { v.CreateNextFloor(); }, "セーブに失敗しました。", "保存失敗"},
      {"add-floor, the new floor's save fails", -1, 0, [] { Block("data/0/3.dat"); },
       [](CGameView& v) { v.CreateNextFloor(); }, "セーブに失敗しました。", "保存失敗"},
      {"add-floor, the game file's save fails", -1, 0, [] { Block("data/base.dat"); },
       [](CGameView& v) { v.CreateNextFloor(); }, "セーブに失敗しました。", "保存失敗"},
      {"the refiner, the new floor's save fails", 1, CellRefiner, [] { Block("data/0/3.dat"); },
       [this](CGameView&) { BuyAtTheRefiner(); }, "生成された迷路の保存に失敗しました。", "保存失敗"},
      {"the refiner, the deepest floor's save fails", 1, CellRefiner, [] { Block("data/0/2.dat"); },
       [this](CGameView&) { BuyAtTheRefiner(); }, "生成された迷路の保存に失敗しました。", "保存失敗"},
      {"the refiner, the game file's save fails", 1, CellRefiner, [] { Block("data/base.dat"); },
       [this](CGameView&) { BuyAtTheRefiner(); }, "データの保存に失敗しました。", "保存失敗"},
  };
  for (const Row& row : rows) {
    m_view.reset();
    std::filesystem::remove_all("data");
    CGameView& view = View();
    AddFloorsDownTo(1);
    if (row.startFloor >= 0) {
      StandOn(row.startFloor, row.startKind);
      ASSERT_EQ(view.m_data.SaveBase(), 1) << row.what;
    }
    const Bytes game = ReadBytes("data/base.dat");
    const Bytes floors[] = {ReadBytes(FloorFile(0)), ReadBytes(FloorFile(1))};
    const int deepest = view.m_data.m_deepestFloor;
    const INT_PTR returnFloors = view.m_data.m_returnFloors.GetSize();
    const int lastMazeNumber = view.m_data.m_lastMaze.m_floorNumber;
    const TRV_GridPos pos = view.m_data.m_position.m_gridPos;
    row.prepare();
    m_boxes->Clear();

    row.act(view);
    ASSERT_FALSE(m_boxes->Records().empty()) << row.what;
    EXPECT_EQ(m_boxes->Records().back().text, row.lastBox) << row.what << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(m_boxes->Records().back().caption, row.lastCaption) << row.what;
    EXPECT_EQ(view.m_data.m_currentFloor, row.startFloor) << row.what << ": still where he was";
    EXPECT_EQ(view.m_data.m_position.m_gridPos.m_x, pos.m_x) << row.what;
    EXPECT_EQ(view.m_data.m_position.m_gridPos.m_y, pos.m_y) << row.what;
    EXPECT_EQ(view.m_floor == nullptr, row.startFloor < 0) << row.what;
    if (row.startFloor >= 0) EXPECT_EQ(KindHere(), row.startKind) << row.what << ": the cell is as it was";
    EXPECT_EQ(view.m_data.m_deepestFloor, deepest) << row.what;
    EXPECT_EQ(view.m_data.m_returnFloors.GetSize(), returnFloors) << row.what;
    EXPECT_EQ(view.m_data.m_lastMaze.m_floorNumber, lastMazeNumber) << row.what;
    EXPECT_EQ(ReadBytes("data/base.dat"), game) << row.what << ": the game file untouched";
    EXPECT_EQ(ReadBytes(FloorFile(0)), floors[0]) << row.what;
    EXPECT_EQ(ReadBytes(FloorFile(1)), floors[1]) << row.what;
    EXPECT_FALSE(std::filesystem::exists(FloorFile(2))) << row.what << ": no floor beyond the deepest";
    std::filesystem::remove_all("data/backup1");
  }
}

TEST_F(FloorFailureTest, AfterAFailedAddFloorTheFloorBoughtNextIsNumberedRight) {
  CGameView& view = View();
  Block("data/base.dat");
  view.CreateNextFloor();
  ASSERT_EQ(view.m_data.m_deepestFloor, 0);
  Unblock("data/base.dat");
  StandOn(0, CellRefiner);
  m_boxes->Clear();
  BuyAtTheRefiner();
  ASSERT_EQ(view.m_data.m_deepestFloor, 1);
  EXPECT_EQ(BoxTexts().back(), "足元に下への階段を設置しました。");
  EXPECT_EQ(view.m_data.m_lastMaze.m_floorNumber, 1);
  EXPECT_TRUE(std::filesystem::exists(FloorFile(1)));
  m_boxes->Clear();
  ASSERT_TRUE(Find(CellDownStairs));
  view.GoDownstairs();
  EXPECT_EQ(view.m_data.m_currentFloor, 1) << "the floor bought is the one below";
  EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
  Quiet();
  view.ReturnToTown();
  m_boxes->Clear();
  view.CreateNextFloor();
  EXPECT_EQ(view.m_data.m_deepestFloor, 2) << "add-floor works on";
  EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
}

}  // namespace
