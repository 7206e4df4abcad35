// The view's construction: the new game in an empty folder, a saved game loaded again, the
// start-up music, and a view that goes while a modeless dialog is still open.
#include "tests/frontend/GameViewTestSupport.h"
#include "frontend/shell/CMainFrame.h"
#include "game/ZQV_SaveSet.h"
#include "platform/wnd/CDialog.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {

// The first View() call builds the view, and with it the whole start-up runs. Being in town means
// that there is no floor, so the floor and map pointers must be null.
TEST_F(GameViewTest, AnEmptyFolderStartsANewGameInTownWithTheGuidance) {
  CGameView& view = View();
  // Asserted, not expected, because the next line indexes the first record.
  ASSERT_EQ(m_boxes->Records().size(), 1u);
  const auto& box = m_boxes->Records()[0];
  EXPECT_EQ(box.text, "新しくゲームを開始します");
  EXPECT_EQ(box.caption, "初期化");
  EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(box.owner, nullptr);

  EXPECT_TRUE(std::filesystem::exists("data/base.dat"));
  EXPECT_TRUE(std::filesystem::exists("data/0/1.dat")) << "the first floor is saved at once";
  EXPECT_EQ(view.m_data.m_currentFloor, TownFloor);
  EXPECT_EQ(view.m_floor, nullptr);
  EXPECT_EQ(view.m_data.m_floor, nullptr);
  EXPECT_EQ(view.m_data.m_mapMemory, nullptr);

  CString welcome, steps, suppress;
  // The expected texts are read from the string table, so the test fixes which strings are queued
  // and in what order, not their wording.
  welcome.LoadString(246);
  steps.LoadString(247);
  suppress.LoadString(254);
  ASSERT_EQ(view.m_messageQueue.GetSize(), 3);
  EXPECT_EQ(view.m_messageQueue[0], welcome);
  EXPECT_EQ(view.m_messageQueue[1], steps);
  EXPECT_EQ(view.m_messageQueue[2], suppress);
  EXPECT_EQ(view.m_data.m_notesShown[NoteOpeningGuidance], 1);
  EXPECT_EQ(view.m_bgmName, "bgm\\town.ogg");
  EXPECT_EQ(view.m_fontFace, "ＭＳ ゴシック");
  EXPECT_EQ(view.m_listPage, -1);
  EXPECT_EQ(view.m_shownHint, -1);
}

TEST_F(GameViewTest, ASavedGameIsLoadedWithoutQuestionsOrGuidance) {
  // An amount that differs from the 15000 of a new game, so that a start which fell back to a new
  // game would be noticed.
  View().m_data.m_money = 4321;
  View().m_data.SaveBase();
  // With the view gone, the next View() call constructs another one, which starts from the files
  // just saved. The boxes are cleared so that only those of the second start count.
  m_view.reset();
  m_boxes->Clear();

  CGameView& again = View();
  EXPECT_TRUE(m_boxes->Records().empty());
  EXPECT_EQ(again.m_data.m_money, 4321);
  EXPECT_EQ(again.m_messageQueue.GetSize(), 0);
  EXPECT_EQ(again.m_bgmName, "bgm\\town.ogg");
}

TEST_F(GameViewTest, AGameSavedOnAFloorComesBackOnItWithItsSurroundingsRecorded) {
  CGameView& view = View();
  TRV_FieldFloor* floor = LoadFirstFloor(view);
  ASSERT_NE(floor, nullptr);
  ASSERT_EQ(view.m_data.SaveBase(), 1);
  m_view.reset();

  CGameView& again = View();
  ASSERT_NE(again.m_floor, nullptr);
  // The view and its data must hold the same objects, not equal copies, since a change made
  // through one has to show in the other.
  EXPECT_EQ(again.m_floor, again.m_data.m_floor);
  EXPECT_EQ(again.m_mapMemory, again.m_data.m_mapMemory);
  const TRV_GridPos& pos = again.m_data.m_position.m_gridPos;
  // m_lay is reached through a base pointer; the cast gives null for another kind of lay, which is
  // asserted before either kind word is read.
  const auto* seen = dynamic_cast<const TRV_DLay*>(again.m_mapMemory->GetBlock(pos.m_x, pos.m_y)->m_lay);
  const auto* real = dynamic_cast<const TRV_DLay*>(again.m_floor->GetBlock(pos.m_x, pos.m_y)->m_lay);
  ASSERT_NE(seen, nullptr);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(seen->m_kindWord, real->m_kindWord) << "the player's cell is recorded on loading";
  EXPECT_NE(again.m_bgmName, "bgm\\town.ogg");
}

// Overwrites four bytes in place, lowest byte first: 12345 is 0x3039 and becomes 39 30 00 00.
// Opening for both reading and writing keeps the rest of the file, where writing alone would
// truncate it. The cast to unsigned keeps the shift from copying a sign bit.
void PutIntAt(const char* file, std::size_t offset, int value) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>(static_cast<unsigned>(value) >> (8 * i)));
}

// Offsets in the game file: after "Begin of ZQV" (13 bytes) and the version come the 24 ints.
constexpr std::size_t kCurrentFloorAt = 17 + 2 * 4;
// The current floor is the third int, at 17 + 8 = 25, and the deepest floor the nineteenth, at 17
// + 72 = 89.
constexpr std::size_t kDeepestFloorAt = 17 + 18 * 4;

using Bytes = std::vector<char>;

// A file that cannot be opened gives an empty vector, so a kept file that is absent fails the
// comparison with its saved bytes.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Kinds of the cells of floor, in row order.
std::vector<int> KindsOf(const TRV_FieldFloor& floor) {
  std::vector<int> kinds;
  // The cell at x, y has index y * width + x. The cast is unchecked and relies on the cells of a
  // floor holding TRV_DLay objects.
  for (int i = 0; i < floor.GetWidth() * floor.GetHeight(); ++i) {
    kinds.push_back(static_cast<const TRV_DLay*>(floor.m_cells[i].m_lay)->GetCellKind());
  }
  return kinds;
}
bool Has(const std::vector<int>& kinds, int kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// A start-up load that fails: only a game file that cannot be read costs the game; a lost
// current floor is kept and built afresh, and the game goes on on it.
TEST_F(GameViewTest, AStartThatCannotLoadKeepsWhatFailedAndPlaysOnWhatItCan) {
  const std::string game = "data/base.dat", floor1 = "data/0/1.dat", floor2 = "data/0/2.dat";
  // Four bytes at offset 1 fall inside the 13-byte start marker, and the file keeps its length.
  const auto wrongStart = [](const std::string& file) { PutIntAt(file.c_str(), 1, 0x57575757); };
  // One way to damage a saved game and all that the next start must make of it: the exact boxes in
  // order, where play goes on, and which bytes survive where.
  struct Row {
    const char* what;
    int standOn;  // the floor index the game was saved on
    // Run after the game is saved and its view destroyed. The lambdas capture the paths and
    // wrongStart by reference, which is sound because those locals outlive the rows.
    std::function<void()> damage;
    std::vector<CString> boxes;
    int playsOn;  // the floor index played on after the start, -1 town (a new game)
    // Files kept, each with the bytes it must hold: "damaged" the file as damaged, else the
    // file of that name as saved.
    std::vector<std::pair<std::string, std::string>> kept;
    bool refiner, returnPoint;  // what the floor played on has
  };
  // The rows fall into three outcomes. An unreadable game file moves the whole game to
  // data/backup1 and starts a new one. A missing floor is built again with nothing to keep. A
  // damaged floor is first kept under data/backup1 and then built again.
  const std::vector<Row> rows = {
      {"a game file with a wrong start marker", 0, [&] { wrongStart(game); },
       {"データが壊れています", "以前のゲームのデータは data/backup1 に保管しました。", "新しくゲームを開始します"},
       TownFloor,
       {{"data/backup1/base.dat", "damaged"}, {"data/backup1/0/1.dat", floor1}, {"data/backup1/0/2.dat", floor2}},
       false, false},
      {"a game file whose current floor lies beyond its deepest", 0,
       [] { PutIntAt("data/base.dat", kCurrentFloorAt, 1999999999); },
       {"データが壊れています", "以前のゲームのデータは data/backup1 に保管しました。", "新しくゲームを開始します"},
       TownFloor,
       {{"data/backup1/base.dat", "damaged"}, {"data/backup1/0/1.dat", floor1}, {"data/backup1/0/2.dat", floor2}},
       false, false},
      {"a missing current floor that is the deepest, far below the floors there are", 0,
       [] {
         // Both ints are raised together, so the current floor does not lie beyond the deepest and
         // the game file is accepted; only the floor file is missing. The row before raises the
         // current floor alone and loses the game. The box names the floor counted from 1, so
         // index 1999999999 reads 2000000000.
         PutIntAt("data/base.dat", kCurrentFloorAt, 1999999999);
         PutIntAt("data/base.dat", kDeepestFloorAt, 1999999999);
       },
       {"地下2000000000階のデータが見つからないため、この階を新しく作り直しました。"}, 1999999999,
       {{floor1, floor1}, {floor2, floor2}}, true, false},
      {"a damaged current floor", 0, [&] { wrongStart(floor1); },
       {"データが壊れています",
        "地下1階のデータが壊れていたため、この階を新しく作り直しました。\n壊れたデータは data/backup1/0/1.dat "
        "に保管しました。"},
       0, {{"data/backup1/0/1.dat", "damaged"}, {floor2, floor2}}, false, false},
      {"a current floor of another game", 0, [&] { PutIntAt(floor1.c_str(), 17, 12345); },
       {"データが壊れています",
        "地下1階のデータが壊れていたため、この階を新しく作り直しました。\n壊れたデータは data/backup1/0/1.dat "
        "に保管しました。"},
       0, {{"data/backup1/0/1.dat", "damaged"}, {floor2, floor2}}, false, false},
      {"a missing current floor", 0, [&] { std::filesystem::remove(floor1); },
       {"地下1階のデータが見つからないため、この階を新しく作り直しました。"}, 0, {{floor2, floor2}}, false, false},
      {"a damaged current floor that is the deepest", 1, [&] { wrongStart(floor2); },
       {"データが壊れています",
        "地下2階のデータが壊れていたため、この階を新しく作り直しました。\n壊れたデータは data/backup1/0/2.dat "
        "に保管しました。"},
       1, {{"data/backup1/0/2.dat", "damaged"}, {floor1, floor1}}, true, true},
  };
  for (const Row& row : rows) {
    // Removes the backups of the row before as well, so that backup1 is the first free name again.
    std::filesystem::remove_all("data");
    {
      CGameView& first = View();  // a new game with a floor added in town, saved on one of its floors
      // The new game has floor index 0 in 1.dat; this adds index 1 in 2.dat, which makes the
      // deepest floor 1.
      first.CreateNextFloor();
      ASSERT_EQ(first.m_data.m_deepestFloor, 1) << row.what;
      TRV_RecordField* memory = nullptr;
      TRV_FieldFloor* floor = first.m_data.LoadFloor(row.standOn, &memory);
      ASSERT_NE(floor, nullptr) << row.what;
      // Puts the game on the floor by hand: the view and its data get the same floor and map
      // memory, and the index must agree with them before saving.
      first.m_floor = first.m_data.m_floor = floor;
      first.m_mapMemory = first.m_data.m_mapMemory = memory;
      first.m_data.m_currentFloor = row.standOn;
      first.m_data.m_position.m_gridPos.m_x = 2;
      first.m_data.m_position.m_gridPos.m_y = 3;
      first.m_data.m_money = 777;
      ASSERT_EQ(first.m_data.SaveBase(), 1) << row.what;
      m_view.reset();
    }
    // Damage found by a later start: the save journal, which would write the files again,
    // was settled by the start before it.
    ASSERT_TRUE(ZQV_SaveSet::RecoverInterruptedSave());
    // The bytes are taken after the journal is settled and before the damage, so they are what an
    // untouched file must still hold.
    std::map<std::string, Bytes> saved;
    for (const std::string& file : {game, floor1, floor2}) saved[file] = ReadBytes(file);
    row.damage();
    // A row changes at most one of the three files, and this keeps its damaged bytes. Where the
    // damage removes the file instead, it stays empty, and no kept entry of that row asks for it.
    Bytes damaged;
    for (const std::string& file : {game, floor1, floor2}) {
      if (std::filesystem::exists(file) && ReadBytes(file) != saved[file]) damaged = ReadBytes(file);
    }
    m_boxes->Clear();

    CGameView& again = View();
    std::vector<CString> boxes;
    for (const auto& box : m_boxes->Records()) boxes.push_back(box.text);
    EXPECT_EQ(boxes, row.boxes) << row.what;
    // The second name is a key, not the place looked at: data/backup1/0/1.dat paired with floor1
    // must hold what data/0/1.dat held when saved.
    for (const auto& [file, bytes] : row.kept) {
      EXPECT_EQ(ReadBytes(file), bytes == "damaged" ? damaged : saved[bytes]) << row.what << ": " << file;
    }
    EXPECT_FALSE(std::filesystem::exists("data/backup2")) << row.what << ": kept once";
    // Asserted because the checks below differ for town, which has no floor, and for a floor,
    // whose pointer they follow.
    ASSERT_EQ(again.m_data.m_currentFloor, row.playsOn) << row.what;
    if (row.playsOn == TownFloor) {
      EXPECT_EQ(again.m_data.m_money, 15000) << row.what << ": a new game";
      EXPECT_EQ(again.m_floor, nullptr) << row.what;
    } else {
      EXPECT_EQ(again.m_data.m_money, 777) << row.what << ": the same game";
      ASSERT_NE(again.m_floor, nullptr) << row.what;
      EXPECT_EQ(again.m_floor, again.m_data.m_floor) << row.what;
      EXPECT_EQ(again.m_floor->GetWidth(), 5) << row.what << ": built afresh";
      const std::vector<int> kinds = KindsOf(*again.m_floor);
      const TRV_GridPos& pos = again.m_data.m_position.m_gridPos;
      // The player's position must fit the floor built afresh, whatever position was saved with
      // the lost one.
      EXPECT_EQ(kinds[pos.m_y * again.m_floor->GetWidth() + pos.m_x], CellUpStairs) << row.what << ": on its start";
      EXPECT_EQ(Has(kinds, CellRefiner), row.refiner) << row.what;
      // The deepest floor has the refiner in place of stairs down. Index 0 with index 1 below it
      // therefore needs the stairs, while index 1 as the deepest must have none.
      EXPECT_EQ(Has(kinds, CellDownStairs), !row.refiner) << row.what << ": the floor below is reached";
      EXPECT_EQ(Has(kinds, CellReturnPoint), row.returnPoint) << row.what;
    }
    // A third start shows that the second left a complete game on disk: it must report nothing and
    // come back to the same floor.
    m_view.reset();
    m_boxes->Clear();
    CGameView& third = View();
    EXPECT_TRUE(m_boxes->Records().empty()) << row.what << ": what the start played on was saved"
                                            << ::testing::PrintToString(m_boxes->Records().size());
    EXPECT_EQ(third.m_data.m_currentFloor, row.playsOn) << row.what;
    m_view.reset();
  }
}

// A modeless dialog that looks at the game state as it goes.
class WatchingDialog : public CDialog {
 public:
  WatchingDialog(CGameView* view, bool* sawViewAlive) : m_view(view), m_sawViewAlive(sawViewAlive) {}
  // Looks at the view before the base class handles the message. The result goes out through a
  // pointer because the dialog has deleted itself by the time the test checks it.
  void OnDestroy() override {
    *m_sawViewAlive = m_view->GetSafeHwnd() != nullptr && m_view->m_data.m_lanternFuel >= 0;
    CDialog::OnDestroy();
  }
  // Runs last, once the window is gone, so the object may delete itself here; it must be created
  // with new.
  void PostNcDestroy() override { delete this; }

 private:
  CGameView* m_view;
  bool* m_sawViewAlive;
};

TEST_F(GameViewTest, ModelessDialogsCloseBeforeTheViewAndItsDataGo) {
  DialogTemplate modeless;
  modeless.caption = "ヒント一覧";
  modeless.width = 100;
  modeless.height = 80;
  RegisterDialogTemplate(9001, modeless);

  auto* frame = new CMainFrame;
  ASSERT_TRUE(frame->LoadFrame(128));
  // Starts as false, so the test also fails if the dialog is never told to close.
  bool sawViewAlive = false;
  auto* dialog = new WatchingDialog(&frame->View(), &sawViewAlive);
  ASSERT_TRUE(dialog->Create(9001, &frame->View()));
  frame->DestroyWindow();  // the frame deletes itself, and the view with it
  EXPECT_TRUE(sawViewAlive);
}

}  // namespace
