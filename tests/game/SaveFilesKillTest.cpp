// A process saving in a loop is killed at random moments: what is on disk always loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "TRVLib/TRV_FieldFloor.h"
#include "game/SaveTestSupport.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CrtRand.h"

namespace {

// Save k of the child: turn k in the game file, bomb fuse k in cell 0 of floor 0.
[[noreturn]] void SaveForever(int readyFd, LONGLONG first) {
  ZQV_Data data;
  data.m_gameId = 4321;
  data.m_currentFloor = 0;
  data.m_deepestFloor = 0;
  data.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 0));
  data.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 0));
  ZQV_FloorCreator creator;
  creator.m_width = creator.m_height = 5;
  std::unique_ptr<TRV_FieldFloor> floor(creator.CreateFloor(nullptr, &data.m_mapMemory));
  std::unique_ptr<TRV_RecordField> map(data.m_mapMemory);
  data.m_floor = floor.get();
  auto* cell = static_cast<TRV_DLay*>(floor->m_cells[0].m_lay);
  for (LONGLONG k = first;; ++k) {
    data.m_turn = k;
    cell->m_bombFuse = static_cast<int>(k);
    // Pad the floor so that a save takes long enough to be cut in the middle.
    for (int i = 0; i < 40; ++i) cell->m_items.Add(new ZQV_Item(ZQV_ItemJewel, i % JewelCount));
    if (data.SaveBase() != 1) _exit(2);
    cell->m_items.DeleteAll();
    if (k == first) {
      char byte = 1;
      if (::write(readyFd, &byte, 1) != 1) _exit(3);
    }
  }
}

class SaveKillTest : public SaveFolderTest {};

TEST_F(SaveKillTest, KilledSaveLeavesTheOldOrTheNewGame) {
  afx::CrtSrand(7);
  MakeDataFolder();
  LONGLONG first = 1;
  for (int round = 0; round < 25; ++round, first += 1000000) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(fds[1], first);
    }
    ::close(fds[1]);
    char byte = 0;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "round " << round << ": the first save completes";
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(rand() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child only stops when killed";

    ZQV_Data loaded;
    loaded.m_gameId = 4321;
    ASSERT_EQ(loaded.LoadBase(), 1) << "round " << round << ::testing::PrintToString(BoxTexts());
    std::unique_ptr<TRV_FieldFloor> floor(loaded.m_floor);
    std::unique_ptr<TRV_RecordField> map(loaded.m_mapMemory);
    const LONGLONG turn = loaded.m_turn;
    EXPECT_GE(turn, first) << "round " << round;
    const int fuse = static_cast<TRV_DLay*>(floor->m_cells[0].m_lay)->m_bombFuse;
    // The floor file is renamed just before the game file: it may be one save ahead.
    EXPECT_TRUE(fuse == turn || fuse == turn + 1) << "round " << round << ": turn " << turn << ", fuse " << fuse;
    EXPECT_EQ(static_cast<TRV_DLay*>(floor->m_cells[0].m_lay)->m_items.GetSize(), 40) << "round " << round;
  }
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
