// The new game: its values, a fresh start after a failed load, the old game kept aside, floor-file names.
#include <gtest/gtest.h>

#include <memory>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/FileErrorReport.h"
#include "game/SaveTestSupport.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"

namespace {

// Holds the floors a new game hands over.
struct NewGameFloors {
  // Members are initialised in the order they are declared, so floor runs NewGame() before map
  // reads the m_mapMemory it sets. Swapping the two declarations would make map take the pointer
  // from before the new game.
  explicit NewGameFloors(ZQV_Data& data) : floor(data.NewGame()), map(data.m_mapMemory) {}
  std::unique_ptr<TRV_FieldFloor> floor;
  std::unique_ptr<TRV_RecordField> map;
};

class NewGameTest : public SaveFolderTest {};

TEST_F(NewGameTest, StartsWithTheStartingKitOnFloorZero) {
  ZQV_Data data;
  NewGameFloors floors(data);
  ASSERT_NE(floors.floor, nullptr);
  // The data object keeps a plain pointer to the floor that NewGame returns, while NewGameFloors
  // owns and deletes it.
  EXPECT_EQ(data.m_floor, floors.floor.get());
  ASSERT_NE(data.m_mapMemory, nullptr);
  EXPECT_EQ(floors.floor->m_width, 5);
  EXPECT_EQ(floors.map->m_width, 5);
  EXPECT_TRUE(Exists("data")) << "the folder data is made";
  EXPECT_GE(data.m_gameId, 0);
  EXPECT_EQ(data.m_hitPoints, 30);
  EXPECT_EQ(data.m_money, 15000);
  EXPECT_EQ(data.m_lanternFuel, 600);
  EXPECT_EQ(data.m_spareFuel, 3);
  EXPECT_EQ(data.m_food, 3);
  EXPECT_EQ(data.m_herbs, 2);
  ASSERT_EQ(data.m_weapons.GetSize(), 1);
  EXPECT_EQ(data.m_weapons.GetItem(0)->GetName(), CString(WeaponTable[0].name));
  ASSERT_EQ(data.m_bows.GetSize(), 1);
  EXPECT_EQ(data.m_bows.GetItem(0)->m_kind, ZQV_ItemBow);
  EXPECT_EQ(data.m_displayMode, 3);
  EXPECT_EQ(data.m_guidance, 1);
  // Entries 0, 1, 2 and 14 start as known. If KnownEntries grows, the added entries are expected
  // to be 0, since the initialiser leaves them out.
  const int known[KnownEntries] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  for (int i = 0; i < KnownEntries; ++i) EXPECT_EQ(data.m_itemKnown[i], known[i]) << "known flag " << i;
  EXPECT_EQ(data.m_currentFloor, 0);
  EXPECT_EQ(data.m_deepestFloor, 0);
  EXPECT_EQ(data.m_position.m_gridPos.m_x, 0);
  EXPECT_EQ(data.m_position.m_gridPos.m_y, 0);
  EXPECT_EQ(data.m_position.m_gridPos.m_heading, HeadingSouth);
  EXPECT_EQ(data.m_lastMaze.m_goalX, 4);
  EXPECT_TRUE(BoxTexts().empty());
}

// After a game file that loaded but whose floor did not, nothing of the old game may
// shape the new one.
TEST_F(NewGameTest, NewGameAfterAFailedLoadKeepsNothingOfTheOldGame) {
  // Each field gets a value that a new game must not have, so a field that NewGame forgets to
  // reset fails its own check below.
  ZQV_Data data;
  data.m_returnFloors.Add(6);
  data.m_armour.m_kind = ZQV_ItemArmour;
  data.m_armour.m_index = 2;
  data.m_spareMaze.m_width = 9;
  data.m_lastMaze.m_floorNumber = 8;
  data.m_lastMaze.m_enemyClass = 4;
  data.m_lastMaze.m_enemyDensity = 4;
  data.m_lastMaze.m_variety = 1;
  data.m_lastMaze.m_returnPoint = 1;
  data.m_lastMaze.m_extra = 3;
  data.m_supplyCounts[SupplyCountRepairKits] = 2;
  data.m_notesShown[NoteFirstMaze] = 1;
  data.m_hints.Add(new ZQV_Hint);
  data.m_ownedJewels.Add(new ZQV_Item(ZQV_ItemJewel, 1));
  NewGameFloors floors(data);

  EXPECT_EQ(data.m_returnFloors.GetSize(), 0);
  EXPECT_EQ(data.m_armour.m_kind, ZQV_ItemNone);
  EXPECT_EQ(data.m_armour.m_index, 0);
  EXPECT_EQ(data.m_spareMaze.m_width, -1);
  EXPECT_EQ(data.m_lastMaze.m_floorNumber, 0);
  EXPECT_EQ(data.m_lastMaze.m_enemyClass, 0);
  EXPECT_EQ(data.m_lastMaze.m_enemyDensity, 0);
  EXPECT_EQ(data.m_lastMaze.m_variety, 0);
  EXPECT_EQ(data.m_lastMaze.m_returnPoint, 0);
  EXPECT_EQ(data.m_lastMaze.m_extra, 0);
  // The new floor must not take over the 8 left in m_lastMaze; its own number is -1 even though
  // m_lastMaze ends at 0.
  EXPECT_EQ(floors.floor->m_floorNumber, -1) << "floor 0 is built as floor 0";
  EXPECT_EQ(data.m_supplyCounts[SupplyCountRepairKits], 0);
  EXPECT_EQ(data.m_notesShown[NoteFirstMaze], 0);
  EXPECT_EQ(data.m_hints.GetSize(), 0);
  EXPECT_EQ(data.m_ownedJewels.GetSize(), 0);
}

TEST_F(NewGameTest, OldGameIsKeptAsideUnderBackupFoldersThatAreNeverReused) {
  // The second round shows that an existing backup1 makes the next one backup2 instead of being
  // overwritten.
  for (int round = 1; round <= 2; ++round) {
    ZQV_Data old;
    // In round 2 this NewGame finds no base.dat, as the last round moved it away. It must not make
    // a backup then, or the game saved below would not land in backup2.
    NewGameFloors floors(old);
    // 1001 and 1002 tell the two games apart when the first backup is loaded at the end.
    old.m_money = 1000 + round;
    ASSERT_EQ(old.SaveBase(), 1);
    // File names count from one and folders go by hundreds, so index 150 becomes 100/151.dat.
    // Floor 0, the current one, is written by SaveBase as 0/1.dat.
    ASSERT_EQ(old.SaveFloor(floors.floor.get(), floors.map.get(), 150), 1);

    ZQV_Data fresh;
    NewGameFloors freshFloors(fresh);
    const std::string backup = "data/backup" + std::to_string(round);
    EXPECT_FALSE(Exists("data/base.dat")) << "round " << round;
    EXPECT_FALSE(Exists("data/100")) << "round " << round;
    EXPECT_TRUE(Exists(backup + "/base.dat")) << "round " << round;
    EXPECT_TRUE(Exists(backup + "/0/1.dat")) << "round " << round;
    EXPECT_TRUE(Exists(backup + "/100/151.dat")) << "round " << round;
  }
  // The first backup still holds the first game.
  std::filesystem::current_path("data/backup1");
  // LoadBase looks for data/base.dat under the current folder, so the backup's files are moved
  // into a data folder of their own. Floor 0 goes along because LoadBase loads the current floor
  // too.
  std::filesystem::create_directory("data");
  std::filesystem::rename("base.dat", "data/base.dat");
  std::filesystem::rename("0", "data/0");
  ZQV_Data restored;
  EXPECT_EQ(restored.LoadBase(), 1);
  EXPECT_EQ(restored.m_money, 1001);
  // No NewGameFloors owns what LoadBase created, so both objects are deleted by hand.
  delete restored.m_floor;
  delete restored.m_mapMemory;
  // data/backup1 lies two levels down, so this returns to the folder the test started in.
  std::filesystem::current_path("../..");
}

struct NameCase {
  int index;
  const char* name;
  // Entries not given are null, and the loops below skip them.
  const char* folders[3];
};

TEST_F(NewGameTest, FloorFileNamesAndTheFoldersSavingMakes) {
  // The file number is index + 1, and its folder is that number rounded down to hundreds: index 99
  // gives 100\100.dat. From 10000 on, a folder of ten thousands comes above it: index 10099 gives
  // 10000\10100\10100.dat.
  const NameCase cases[] = {
      {0, "data\\0\\1.dat", {"data/0"}},
      {98, "data\\0\\99.dat", {"data/0"}},
      {99, "data\\100\\100.dat", {"data/100"}},
      {9998, "data\\9900\\9999.dat", {"data/9900"}},
      {9999, "data\\10000\\10000\\10000.dat", {"data/10000", "data/10000/10000"}},
      {10099, "data\\10000\\10100\\10100.dat", {"data/10000", "data/10000/10100"}},
  };
  ZQV_Data data;
  auto floor = std::make_unique<TRV_FieldFloor>();
  floor->SetSize(2, 1, -1);
  for (const auto& c : cases) {
    // Cases share folders (indexes 0 and 98 both use data/0), so one left by an earlier case would
    // break the checks that none was made.
    std::filesystem::remove_all("data");
    EXPECT_EQ(data.GetFloorFileName(c.index, FALSE), CString(c.name)) << c.index;
    for (const char* folder : c.folders) {
      if (folder) {
        EXPECT_FALSE(Exists(folder)) << c.index << ": a name alone makes no folder";
      }
    }
    TRV_RecordField* map = nullptr;
    EXPECT_EQ(data.LoadFloor(c.index, &map), nullptr) << c.index;
    for (const char* folder : c.folders) {
      if (folder) {
        EXPECT_FALSE(Exists(folder)) << c.index << ": loading makes no folder";
      }
    }
    ASSERT_EQ(data.SaveFloor(floor.get(), nullptr, c.index), 1) << c.index;
    std::string path = c.name;
    for (char& ch : path) ch = ch == '\\' ? '/' : ch;
    EXPECT_TRUE(Exists(path)) << c.index;
  }
  // Adding one to the largest int gives 2147483648, which an int cannot hold, so the file number
  // has to be computed in a wider or unsigned type.
  EXPECT_EQ(data.GetFloorFileName(2147483647, FALSE), CString("data\\2147480000\\2147483600\\2147483648.dat"))
      << "the largest index has a name";
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(NewGameTest, SaveWithoutTheDataFolderFailsWithTheFileMessage) {
  ZQV_Data data;
  // With TownFloor as the current floor SaveBase writes no floor file, so the game file alone is
  // tried here.
  data.m_currentFloor = TownFloor;
  EXPECT_EQ(data.SaveBase(), 0);
  ASSERT_EQ(m_boxes.Records().size(), 1u);
  EXPECT_EQ(m_boxes.Records()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_FALSE(Exists("data"));
}

// Files in the data folder apart from the game file and the floor folders.
std::vector<std::string> LeftOvers(const std::string& folder) {
  std::vector<std::string> names;
  // Lists every entry, folders and base.dat included, in no fixed order. The comparisons below
  // hold because they expect a single name.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A folder standing where a file must go makes the last step, the rename, fail.
TEST_F(NewGameTest, SaveWhoseRenameFailsReportsFailureAndLeavesNoTemporaryFile) {
  ZQV_Data data;
  NewGameFloors floors(data);
  data.m_currentFloor = TownFloor;
  // The inner folder keeps base.dat from being empty, so it cannot simply be replaced by a file.
  std::filesystem::create_directories("data/base.dat/keep");
  EXPECT_EQ(data.SaveBase(), 0);
  EXPECT_EQ(m_boxes.Records().size(), 1u);
  EXPECT_EQ(LeftOvers("data"), std::vector<std::string>{"base.dat"});
}

TEST_F(NewGameTest, FloorThatCannotBeWrittenLeavesTheOldGameFile) {
  ZQV_Data data;
  NewGameFloors floors(data);
  data.m_currentFloor = TownFloor;
  // A good game file has to exist first, so that the failed save below has something it could
  // spoil.
  ASSERT_EQ(data.SaveBase(), 1);
  const Bytes before = ReadBytes("data/base.dat");

  data.m_currentFloor = 0;
  // Changes what a rewritten base.dat would contain, so the byte comparison would notice one.
  data.m_money = 1;
  std::filesystem::create_directories("data/0/1.dat/keep");
  EXPECT_EQ(data.SaveBase(), 0);
  EXPECT_EQ(m_boxes.Records().size(), 1u);
  EXPECT_EQ(ReadBytes("data/base.dat"), before) << "the game file is written only after its floor";
  EXPECT_EQ(LeftOvers("data/0"), std::vector<std::string>{"1.dat"});
}

TEST_F(NewGameTest, FileErrorBoxesOfTheView) {
  int owner = 0;
  // The second argument picks the message: 1 for a failed save, 0 for a failed load. Only the
  // address of owner matters here.
  ReportFileError(&owner, 1);
  ReportFileError(&owner, 0);
  ASSERT_EQ(m_boxes.Records().size(), 2u);
  const auto& save = m_boxes.Records()[0];
  const auto& load = m_boxes.Records()[1];
  EXPECT_EQ(save.owner, &owner);
  EXPECT_EQ(save.text, CString("セーブに失敗しました。"));
  EXPECT_EQ(save.caption, CString("保存失敗"));
  EXPECT_EQ(save.type, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(load.text, CString("ロードに失敗しました。"));
  EXPECT_EQ(load.caption, CString("読込失敗"));
  EXPECT_EQ(load.type, static_cast<UINT>(MB_ICONEXCLAMATION));
}

}  // namespace
