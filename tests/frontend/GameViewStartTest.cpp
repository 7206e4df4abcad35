// The view's construction: the new game in an empty folder, a saved game loaded again, the
// start-up music, and a view that goes while a modeless dialog is still open.
#include "GameViewTestSupport.h"
#include "frontend/CMainFrame.h"
#include "game/ZQV_SaveSet.h"
#include "platform/wnd/CDialog.h"

#include <fstream>

namespace {

// Builds the view on an empty folder, a saved game or a damaged one, and checks what it loads,
// asks and writes. View() makes the view on first use and m_view.reset() destroys it, so a reset
// followed by View() acts as a restart of the program. The files under data in the test's own
// working folder are what passes from one view to the next. m_boxes records the message boxes of
// all views in a test, so it is cleared where only the later ones count. The last test takes its
// view from a main frame instead.
TEST_F(GameViewTest, AnEmptyFolderStartsANewGameInTownWithTheGuidance) {
  CGameView& view = View();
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
  // 4321 differs from the 15000 a new game starts with, so finding it again proves that the file
  // was read.
  View().m_data.m_money = 4321;
  View().m_data.SaveBase();
  m_view.reset();
  m_boxes->Clear();

  CGameView& again = View();
  EXPECT_TRUE(m_boxes->Records().empty());
  EXPECT_EQ(again.m_data.m_money, 4321);
  EXPECT_EQ(again.m_messageQueue.GetSize(), 0);
  EXPECT_EQ(again.m_bgmName, "bgm\\town.ogg");
}

TEST_F(GameViewTest, AGameSavedOnAFloorComesBackOnItWithItsSurroundingsRecorded) {
  // The first view writes the new game's files; LoadFirstFloor then makes floor 0 the current one
  // before the save.
  CGameView& view = View();
  TRV_FieldFloor* floor = LoadFirstFloor(view);
  ASSERT_NE(floor, nullptr);
  ASSERT_EQ(view.m_data.SaveBase(), 1);
  m_view.reset();

  CGameView& again = View();
  ASSERT_NE(again.m_floor, nullptr);
  EXPECT_EQ(again.m_floor, again.m_data.m_floor);
  EXPECT_EQ(again.m_mapMemory, again.m_data.m_mapMemory);
  const TRV_GridPos& pos = again.m_data.m_position.m_gridPos;
  // The casts give null for a cell of another type, which the two assertions catch before the
  // kinds are compared.
  const auto* seen = dynamic_cast<const TRV_DLay*>(again.m_mapMemory->GetBlock(pos.m_x, pos.m_y)->m_lay);
  const auto* real = dynamic_cast<const TRV_DLay*>(again.m_floor->GetBlock(pos.m_x, pos.m_y)->m_lay);
  ASSERT_NE(seen, nullptr);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(seen->m_kindWord, real->m_kindWord) << "the player's cell is recorded on loading";
  EXPECT_NE(again.m_bgmName, "bgm\\town.ogg");
}

// Overwrites four bytes in place, lowest byte first, and leaves the rest of the file as it was.
// 1999999999 is 0x773593FF and is written as FF 93 35 77. Opening for both reading and writing
// needs the file to exist.
void PutIntAt(const char* file, std::size_t offset, int value) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>(static_cast<unsigned>(value) >> (8 * i)));
}

// Offsets in the game file: after "Begin of ZQV" (13 bytes) and the version come the 24 ints.
constexpr std::size_t kCurrentFloorAt = 17 + 2 * 4;
// The 13 marker bytes and 4 version bytes put the first int at 17, so int 2 lies at 25 and int 18
// at 17 + 72 = 89.
constexpr std::size_t kDeepestFloorAt = 17 + 18 * 4;

TEST_F(GameViewTest, AGameThatFailsToLoadIsKeptAndThePlayerToldWhere) {
  struct Row {
    const char* what;
    void (*damage)();
    std::vector<CString> boxes;
  } rows[] = {
      {"a wrong start marker", [] { PutIntAt("data/base.dat", 1, 0x57575757); },
       {"データが壊れています", "以前のゲームのデータは data\\backup1 に保管しました。", "新しくゲームを開始します"}},
      {"the current floor's file gone", [] { std::filesystem::remove("data/0/1.dat"); },
       {"地下1階のデータが見つかりません。\n以前のゲームのデータは data\\backup1 に保管しました。",
        "新しくゲームを開始します"}},
      {"a current floor far beyond the floors there are",
       [] {
         // Both floor numbers change together, so the current floor is not past the deepest. The
         // message counts floors from 1, which turns index 1999999999 into 2000000000.
         PutIntAt("data/base.dat", kCurrentFloorAt, 1999999999);
         PutIntAt("data/base.dat", kDeepestFloorAt, 1999999999);
       },
       {"地下2000000000階のデータが見つかりません。\n以前のゲームのデータは data\\backup1 に保管しました。",
        "新しくゲームを開始します"}},
  };
  for (const Row& row : rows) {
    // Every row starts without files. A backup left by the row before would spoil the check that
    // backup1 is the only one.
    std::filesystem::remove_all("data");
    {
      CGameView& first = View();  // a new game, then saved on its first floor
      TRV_RecordField* memory = nullptr;
      TRV_FieldFloor* floor = first.m_data.LoadFloor(0, &memory);
      ASSERT_NE(floor, nullptr) << row.what;
      first.m_floor = first.m_data.m_floor = floor;
      first.m_mapMemory = first.m_data.m_mapMemory = memory;
      first.m_data.m_currentFloor = 0;
      first.m_data.m_money = 777;
      ASSERT_EQ(first.m_data.SaveBase(), 1) << row.what;
      // The block ends here because first now refers to a destroyed view.
      m_view.reset();
    }
    // Damage found by a later start: the save journal, which would write the files again,
    // was settled by the start before it.
    ASSERT_TRUE(ZQV_SaveSet::RecoverInterruptedSave());
    row.damage();
    m_boxes->Clear();

    CGameView& again = View();
    std::vector<CString> boxes;
    for (const auto& box : m_boxes->Records()) boxes.push_back(box.text);
    EXPECT_EQ(boxes, row.boxes) << row.what;
    EXPECT_EQ(again.m_data.m_currentFloor, TownFloor) << row.what << ": a new game in town";
    // The new game's money, not the 777 that was saved before the damage.
    EXPECT_EQ(again.m_data.m_money, 15000) << row.what;
    EXPECT_TRUE(std::filesystem::exists("data/backup1/base.dat")) << row.what;
    EXPECT_FALSE(std::filesystem::exists("data/backup2")) << row.what << ": kept once";
    m_view.reset();
    // Reads the files without a view, so the result depends only on what the last one left on
    // disk.
    ZQV_Data saved;
    EXPECT_EQ(saved.LoadBase(), 1) << row.what << ": the new game is on disk";
  }
}

// A modeless dialog that looks at the game state as it goes.
class WatchingDialog : public CDialog {
 public:
  WatchingDialog(CGameView* view, bool* sawViewAlive) : m_view(view), m_sawViewAlive(sawViewAlive) {}
  // Looks at the view before the base class handles the message. The handle shows that its window
  // still exists, and the fuel is read from the view's own data.
  void OnDestroy() override {
    *m_sawViewAlive = m_view->GetSafeHwnd() != nullptr && m_view->m_data.m_lanternFuel >= 0;
    CDialog::OnDestroy();
  }
  // The dialog is made with new and frees itself once its window is gone, so the test must not
  // delete it.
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
  // Starts false, so the test also fails when the dialog's OnDestroy never runs.
  bool sawViewAlive = false;
  auto* dialog = new WatchingDialog(&frame->View(), &sawViewAlive);
  ASSERT_TRUE(dialog->Create(9001, &frame->View()));
  frame->DestroyWindow();  // the frame deletes itself, and the view with it
  EXPECT_TRUE(sawViewAlive);
}

}  // namespace
